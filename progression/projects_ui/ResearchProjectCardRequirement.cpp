/*
 * Fetches the chip image from the slot's own node at creation.
 */
#include "progression/projects_ui/ResearchProjectCardRequirement.h"

namespace Vornel::Lab::ResearchProjects {

void ResearchProjectCardRequirement::OnCreated() { background = GetComponent<Engine::Image>(); }

}  // namespace Vornel::Lab::ResearchProjects
