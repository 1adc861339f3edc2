#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "foundation/variables/BoolVariable.h"
#include "progression/quests/BaseQuestRequirements.h"
#include "progression/quests/ExcelDataAsset.h"
#include "progression/quests/QuestExcellData.h"
#include "progression/quests/QuestType.h"
#include "progression/rewards/QuestRewardData.h"

namespace Vornel::Quests {

// A research project ("Q_" + name, under Data/Quests/QuestList/): what it asks of the lab, how long
// the player has, what must hold before it is offered, and what it pays on acceptance, on
// completion and on failure. Our project files are written as spreadsheet rows (excellRow), which
// the definition reads into its own fields when it loads.
class BaseQuestData : public Util::ExcelDataAsset {
public:
    static inline const std::string PREFIX = "Q_";

    // Holds when the flag exists and equals target; a prerequisite without a flag never holds.
    struct QuestPreRequisite : Engine::Serializable {
        QuestPreRequisite() = default;
        QuestPreRequisite(bool target, Qev::Variables::BoolVariable* preRequisite)
            : target(target), preRequisite(preRequisite) {}
        bool Holds() const;
        void VisitFields(Engine::FieldVisitor& v) override;

        bool target = false;
        Engine::Ref<Qev::Variables::BoolVariable> preRequisite{};
    };

    BaseQuestData() = default;
    ~BaseQuestData() override = default;

    // The first definition under Data/Quests/QuestList/ with that ID; none when no file has it.
    static BaseQuestData* FindByID(int ID);

    bool MetPrerequisites() const;
    // Rebuilds the display lists of the completion and failure bundles.
    void ValidateReward();

    void VisitFields(Engine::FieldVisitor& v) override;
    // A definition given as a row takes its fields from it.
    void OnAfterRead() override;

    std::string title{};
    std::string description = "Description given to the user for this quest";
    // Read for random templates only: every normal project starts offerable.
    bool lockedByDefault = true;
    // Offered once the player's career level reaches it (Undergraduate 0 to Professor 4).
    int difficulty = 0;
    // Days from acceptance; -1 for no limit.
    float timeLimitToCompleteQuest = 5.0f;
    Engine::Ref<QuestType> questType{};
    std::vector<BaseQuestRequirements> requirements{};
    std::vector<QuestPreRequisite> preRequisites{};
    QuestRewardData onAcceptRewards{};
    QuestRewardData completeRewards{};
    QuestRewardData failRewards{};
    bool canBeAborted = true;
    // Set by the template's constructor, never by a file.
    bool isRandomlyGenerated = false;
    // Authored trigger names; nothing reads them.
    std::vector<std::string> preTutorialTrigger{};
    std::vector<std::string> postTutorialTrigger{};
    std::vector<std::string> storyTrigger{};
    QuestExcellData excellRow{};
};

}  // namespace Vornel::Quests
