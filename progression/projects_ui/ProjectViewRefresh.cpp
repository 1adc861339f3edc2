/*
 * Ties one redraw to two quest manager events, testing visibility at each event.
 */
#include "progression/projects_ui/ProjectViewRefresh.h"

#include "engine/core/Node.h"
#include "progression/quests/QuestManager.h"

namespace Vornel::Lab::ResearchProjects {

void ProjectViewRefresh::FollowQuests(Engine::Component& view, std::function<void()> redraw) {
    if (!Quests::QuestManager::Exist()) return;
    Quests::QuestManager& manager = *Quests::QuestManager::instance;
    // The view is captured by reference, so these subscriptions must not outlive it; the redraw is
    // copied.
    const auto shownOnly = [&view, redraw] {
        if (view.GetNode().IsActiveInHierarchy()) redraw();
    };
    view.Keep(manager.onQuestListUpdate.Add(shownOnly));
    view.Keep(manager.onQuestUpdate.Add(shownOnly));
}

}  // namespace Vornel::Lab::ResearchProjects
