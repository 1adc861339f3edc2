// The story's part of the lab scene: the story manager, whose views draw on the lab's UI canvas, and
// the main story with its tuning; and their lines in a headless day report.
#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "lab/actions/GeneratedAction.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "gameui/GameUiTemplates.h"
#include "progression/story/MainStoryManager.h"
#include "progression/story/MainStoryManagerParameters.h"
#include "progression/story/StoryManager.h"
#include "progression/story/StoryTemplates.h"
#include "base/scenes/LabSceneParts.h"
#include "staff/roster/PlayerStaffMember.h"

namespace {

using Vornel::LabSceneParts;
using Vornel::Story::MainStoryManager;
using Vornel::Story::StoryManager;
using Vornel::Story::StoryTemplates;

// Stories started since the last day's report.
int storiesToday = 0;

void AddStoryManager(const LabSceneParts::Context& context) {
    storiesToday = 0;
    context.world.CreateNode("StoryManager")->AddComponentWith<StoryManager>([](StoryManager& stories) {
        stories.doNotDestoryOnLoad = false;
        stories.viewLayerPath = std::string(Vornel::UI::GameUiTemplates::kGameUiCanvas) + "/" +
                                Vornel::UI::GameUiTemplates::kMenuLayer;
        StoryTemplates::UseTheGameViews(stories);
        stories.closeMenuAction = Engine::Assets::Load<Vornel::GeneratedAction>(Vornel::GeneratedAction::DATA_LOCATION +
                                                                              Vornel::GeneratedAction::PREFIX + "CLOSE_MENU");
        stories.Keep(stories.OnStoryStart.Add([] { ++storiesToday; }));
    });
}

void AddMainStory(const LabSceneParts::Context& context) {
    Engine::Node* node = context.world.CreateNode("MainStoryManager");
    auto* parameters = node->AddComponent<Vornel::Story::MainStoryManagerParameters>();
    node->AddComponentWith<MainStoryManager>([&](MainStoryManager& story) {
        story.doNotDestoryOnLoad = false;
        story.needSaving = true;
        story.saveManager = context.saveManager;
        story.storyParameters = parameters;
    });
}

// "career PHDStudent, main story 2 of 4 groups, 1 waiting" and "stories played 3": the player's
// level (the main story's while there is no player character), how far the main story has got in
// the level it queues, and the stories that started during the day.
void ReportStories(std::vector<std::string>& lines) {
    if (MainStoryManager::Exist()) {
        const MainStoryManager& story = *MainStoryManager::instance;
        CareerLevel level = Vornel::Staff::PlayerStaffMember::GetPlayerCareerLevel();
        const bool player = level != CareerLevel::NOT_SET;
        if (!player) level = story.StoryCareerLevel();
        lines.push_back(fmt::format("{} {}, main story {} of {} groups, {} waiting", player ? "career" : "story level",
                                    CareerLevelName(level), story.storyToPlayNext, story.GroupsOf(story.StoryCareerLevel()),
                                    story.storyQueue.size()));
    }
    if (StoryManager::Exist()) lines.push_back(fmt::format("stories played {}", storiesToday));
    storiesToday = 0;
}

// After the UI canvas the views draw on, the farm and the staff whose people speak in them.
const Vornel::LabScenePart storyPart(600, "Stories", AddStoryManager);
const Vornel::LabScenePart mainStoryPart(610, "MainStory", AddMainStory);
const Vornel::LabDayReport storyReport(600, ReportStories);

}  // namespace
