#pragma once

#include <string>
#include <vector>

#include "progression/quests/BaseQuestData.h"
#include "progression/quests/RandomQuestExcellData.h"
#include "progression/quests/RandomQuestRequirment.h"
#include "progression/rewards/RandomRewardQuestReward.h"

namespace Vornel::Quests {

// A random project template ("RQ_" + name, under Data/Quests/RandomQuests/): a project definition
// with alternatives. Each offer draws one title, one description and one requirement alternative;
// reward entry i goes with requirement alternative i. The time limit, prerequisites, accept and
// fail bundles are the template's own for every project made from it. The generator operations
// fill the template's own title, description, requirements and bundles from the alternatives (an
// authoring step; play never calls them).
class RandomQuestData : public BaseQuestData {
public:
    static inline const std::string PREFIX = "RQ_";

    RandomQuestData() { isRandomlyGenerated = true; }
    ~RandomQuestData() override = default;

    static RandomQuestData* FindRandomQuestID(int ID);

    // The completion bundle of requirement alternative i: its own entry, else the first entry
    // (a template short of entries is reported when it loads), else none.
    QuestRewardData* CompleteRewardsFor(int requirement);
    // The alternative's requirement; none for an index outside the list.
    BaseQuestRequirements* RequirementFor(int requirement);

    virtual void GeneratedQuest();
    virtual void GenerateQuestTitle();
    virtual void GenerateQuestDescription(bool force);
    virtual void GenereateQuestRewards(int requirementNumber);
    virtual void GenereateRequirements(int& requirement);

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnAfterRead() override;

    std::vector<std::string> titleChoices{};
    std::vector<std::string> descriptionChoices{};
    std::vector<RandomRewardQuestReward> randomRewardComplete{};
    std::vector<RandomRewardQuestReward> randomRewardFail{};
    std::vector<RandomQuestRequirment> randomRequirement{};
    RandomQuestExcellData randomExcellRow{};

private:
    // Fills the placeholders from the template's first requirement; false without one.
    bool FillPlaceholders(std::string& text) const;
};

}  // namespace Vornel::Quests
