#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "foundation/variables/ComparisonType.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/actions/GeneratedAction.h"
#include "progression/dilemmas/DilemmaChoiceData.h"
#include "progression/quests/ExcelDataAsset.h"
#include "progression/rewards/QuestRewardData.h"
#include "progression/story/StoryDataDataAsset.h"
#include "staff/roster/CareerLevel.h"

namespace Vornel::Dilemmas {

// One dilemma ("D_", under the dilemma folder) or main-story scene ("S_"): a story that sets up a
// situation, up to three answers, a follow-up story per answer, what each answer brings and what
// comes whatever the answer. Random dilemmas are picked by career range and the lab's variables;
// main-story scenes come in groups per career level, a scene with autoPlayNextStory joining the
// group of the one before it.
class DilemmaDataAssetBase : public Util::ExcelDataAsset {
public:
    static inline const std::string DILEMMA_PREFIX = "D_";
    static inline const std::string STORY_PREFIX = "S_";
    static inline const std::string DILLEMIA_FOLDER = "Data\\StoryAndDilemmas\\Dilemmas\\";
    static inline const std::string MAIN_STORY_FOLDER = "Data\\StoryAndDilemmas\\MainStory\\";
    static inline const std::string STORY_SUB_FOLDER = "\\Story\\";
    static inline const std::string DILEMMA_SUB_FOLDER = "\\Dilemma\\";

    // A condition on a shared variable; all of a dilemma's must hold for it to be picked.
    struct LinkedVariableRequirement : Engine::Serializable {
        bool Holds() const;
        void VisitFields(Engine::FieldVisitor& v) override;

        Qev::Variables::ComparisonType::Comparison linkedStatType = Qev::Variables::ComparisonType::Comparison::Equal;
        float valueToHitForLinkedStat = 0.0f;
        Engine::Ref<Qev::Variables::FloatVariable> linkedVariable{};
    };

    DilemmaDataAssetBase() = default;
    ~DilemmaDataAssetBase() override = default;

    // The first dilemma of the dilemma folder with that ID; none when there is none.
    static DilemmaDataAssetBase* FindByID(int id);

    void VisitFields(Engine::FieldVisitor& v) override;

    bool isLockedByDefult = false;
    bool isMainStory = false;
    bool hasDilemmaAttached = true;
    bool autoPlayNextStory = false;
    bool canRepeat = false;
    CareerLevel minCareerLevel = CareerLevel::NOT_SET;
    CareerLevel maxCareerLevel = CareerLevel::NOT_SET;
    bool hasLinkedVariable = false;
    std::vector<LinkedVariableRequirement> requirements{};
    Engine::Ref<GeneratedAction> preDilemmaAction{};
    bool hasPreDilemmaStory = true;
    Engine::Ref<Story::StoryDataDataAsset> preDilemmaStorySO{};
    int howManyOutComes = -1;
    DilemmaChoiceData dilemmaChoiceData{};
    bool hasPostDilemmaStory = true;
    Engine::Ref<Story::StoryDataDataAsset> postDilemma_Option1_StorySO{};
    Engine::Ref<Story::StoryDataDataAsset> postDilemma_Option2_StorySO{};
    Engine::Ref<Story::StoryDataDataAsset> postDilemma_Option3_StorySO{};
    Quests::QuestRewardData outcome_1{};
    Quests::QuestRewardData outcome_2{};
    Quests::QuestRewardData outcome_3{};
    Quests::QuestRewardData sharedOutcome{};
};

// The spreadsheet row a dilemma was made from, one field per column; nothing in play reads it.
struct DilemmaExcellData {
    int id = 0;
    bool isMainStory = false;
    bool isLockedByDefault = false;
    bool canRepeat = false;
    bool autoPlayNextStory = false;
    std::string minCareerLevel{};
    std::string maxCareerLevel{};
    bool isLinkedToQuest = false;
    std::string preDilemmaTrigger{};
    bool hasLinkedVariable = false;
    std::vector<std::string> linkedStatType{};
    std::vector<float> valueToHitForLinkedStat{};
    std::vector<std::string> linkedVariable{};
    std::string preStoryType{};
    bool preStoryUsePI = false;
    std::string preStoryBG{};
    std::vector<std::string> preStoryText{};
    std::string dilemmaChoiceType{};
    std::string dilemmaChoiceDescription{};
    std::string dilemmaChoiceOptionOne{};
    std::string dilemmaChoiceOptionTwo{};
    std::string dilemmaChoiceOptionThree{};
    std::string postDilemmaStoryOneType{};
    bool postDilemmaOneUsePI = false;
    std::string postDilemmaStoryOneBG{};
    std::vector<std::string> postDilemmaStoryOneText{};
    std::vector<std::string> postDilemmaOutcomeOne{};
    std::string postDilemmaStoryTwoType{};
    bool postDilemmaTwoUsePI = false;
    std::string postDilemmaStoryTwoBG{};
    std::vector<std::string> postDilemmaStoryTwoText{};
    std::vector<std::string> postDilemmaOutcomeTwo{};
    std::string postDilemmaStoryThreeType{};
    bool postDilemmaThreeUsePI = false;
    std::string postDilemmaStoryThreeBG{};
    std::vector<std::string> postDilemmaStoryThreeText{};
    std::vector<std::string> postDilemmaOutcomeThree{};
    std::vector<std::string> postDilemmaSharedOutcomes{};
};

}  // namespace Vornel::Dilemmas
