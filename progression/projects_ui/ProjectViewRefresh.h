#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Vornel::Lab::ResearchProjects {

// Project views redraw on the quest manager's offer and progress events, but only while shown:
// a hidden view is filled afresh when it is shown again, so the lab's ticks cost it nothing.
class ProjectViewRefresh {
public:
    ProjectViewRefresh() = delete;

    // Nothing without a quest manager; the subscriptions end with the view.
    static void FollowQuests(Engine::Component& view, std::function<void()> redraw);
};

}  // namespace Vornel::Lab::ResearchProjects
