// The lab's hint prompts: the six kinds switched on with their waits and stories, and the stem
// cells a stuck player is given.
#include <string>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "base/scenes/LabSceneParts.h"
#include "lab/farm/BaseCellData.h"
#include "lab/variables/SharedVariablesManager.h"
#include "tutorial/prompts/UserPromptManager.h"

namespace {

using Vornel::Lab::UserPromptManager;
using Vornel::Story::StoryDataDataAsset;
using Range = Qev::Variables::RangedFloat;

const std::string kFolder = "Tutorial/Prompts/";

// The kind is the folder's name, so "Feed" reads from "Tutorial/Prompts/Feed". A kind whose list
// stays empty still keeps its timing in UserPromptManager but plays nothing.
UserPromptManager::Stories StoriesOf(const std::string& kind) {
    UserPromptManager::Stories stories;
    for (StoryDataDataAsset* story : Engine::Assets::LoadAll<StoryDataDataAsset>(kFolder + kind)) stories.emplace_back(story);
    return stories;
}

// The name ends the asset path: "SPLITTING" loads "Farm/Unlocks/VAR_HAS_UNLOCKED_SPLITTING".
// DoCellsNeedAction counts an empty reference as still locked.
Qev::Variables::BoolVariable* Unlock(const std::string& name) {
    return Engine::Assets::Load<Qev::Variables::BoolVariable>("Farm/Unlocks/VAR_HAS_UNLOCKED_" + name);
}

void AddPrompts(const Vornel::LabSceneParts::Context& context) {
    context.world.CreateNode("UserPromptManager")->AddComponentWith<UserPromptManager>([](UserPromptManager& p) {
        p.doNotDestoryOnLoad = false;
        // Off by default in the class; without it DayUpdate returns before the first check.
        p.promptsEnabled = true;
        p.researchProjectPromptsEnabled = true;
        // In game days: a situation first seen at day 4.0 comes due between 4.3 and 4.6.
        p.timeToWaitBeforePromptingResearchProjects = Range(0.3f, 0.6f);
        p.researchProjectPrompts = StoriesOf("ResearchProject");
        p.feedCellsPromptsEnabled = true;
        p.timeToWaitBeforePromptingFeed = Range(0.1f, 0.25f);
        p.feedPrompts = StoriesOf("Feed");
        p.unhappyCellsPromptsEnabled = true;
        p.timeToWaitBeforePromptingHappiness = Range(0.2f, 0.4f);
        p.happinessPrompts = StoriesOf("Unhappy");
        // Needs the shared variables to exist when this part is built. Left empty, the reference
        // makes AreCellsUnhappy answer false, however low the happiness is.
        if (Vornel::SharedVariablesManager::Exist()) p.cellHappiness = Vornel::SharedVariablesManager::instance->CellHappiness();
        p.deadCellPromptsEnabled = true;
        p.timeToWaitBeforePromptingDeadCells = Range(0.2f, 0.4f);
        p.deadCellPrompts = StoriesOf("DeadCells");
        p.cellActionsPromptsEnabled = true;
        p.hasUnlockedSplitting = Unlock("SPLITTING");
        p.hasUnlockedDifferentiation = Unlock("DIFFERENTIATE");
        p.timeToWaitBeforePromptingDishAction = Range(0.3f, 0.5f);
        p.dishActionPrompts = StoriesOf("DishAction");
        p.userStuckPromptsEnabled = true;
        p.timeToWaitBeforePromptingUserStuck = Range(0.05f, 0.15f);
        p.userStuckPrompts = StoriesOf("Stuck");
        p.stemCellType = Vornel::Farm::BaseCellData::GetByEnum(Vornel::Farm::BaseCellDataEnum::CELL_Stem);
        // The class default is 0, with which the rescue after the stuck hint would ask for no
        // cells.
        p.numberOfCellsToAdd = 20;
    });
}

// With the tutorial, whose end wakes it.
const Vornel::LabScenePart promptsPart(710, "UserPrompts", AddPrompts);

}  // namespace
