#pragma once

#include <string>

#include "engine/core/Object.h"
#include "progression/quests/ExcelDataAsset.h"
#include "progression/story/StoryDataDataAsset.h"
#include "staff/roster/CareerLevel.h"

namespace Vornel::Dilemmas {

// One dilemma ("D_") or main-story scene ("S_"): a story that sets up a situation, up to three
// answers, a follow-up story per answer and what each answer brings. Main-story scenes come in
// groups per career level; a scene with autoPlayNextStory joins the group of the one before it.
//
// For now only the flags, career levels and stories; the answers and their outcomes come with
// the dilemma screen.
class DilemmaDataAssetBase : public Util::ExcelDataAsset {
public:
    static inline const std::string DILEMMA_PREFIX = "D_";
    static inline const std::string STORY_PREFIX = "S_";
    static inline const std::string DILLEMIA_FOLDER = "Data\\StoryAndDilemmas\\Dilemmas\\";
    static inline const std::string MAIN_STORY_FOLDER = "Data\\StoryAndDilemmas\\MainStory\\";
    static inline const std::string STORY_SUB_FOLDER = "\\Story\\";
    static inline const std::string DILEMMA_SUB_FOLDER = "\\Dilemma\\";

    DilemmaDataAssetBase() = default;
    ~DilemmaDataAssetBase() override = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    bool isLockedByDefult = false;
    bool isMainStory = false;
    bool hasDilemmaAttached = true;
    bool autoPlayNextStory = false;
    bool canRepeat = false;
    CareerLevel minCareerLevel = CareerLevel::NOT_SET;
    CareerLevel maxCareerLevel = CareerLevel::NOT_SET;
    bool hasLinkedVariable = false;
    bool hasPreDilemmaStory = true;
    Engine::Ref<Story::StoryDataDataAsset> preDilemmaStorySO{};
    int howManyOutComes = -1;
    bool hasPostDilemmaStory = true;
    Engine::Ref<Story::StoryDataDataAsset> postDilemma_Option1_StorySO{};
    Engine::Ref<Story::StoryDataDataAsset> postDilemma_Option2_StorySO{};
    Engine::Ref<Story::StoryDataDataAsset> postDilemma_Option3_StorySO{};
};

}  // namespace Vornel::Dilemmas
