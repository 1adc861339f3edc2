#include "tutorial/prompts/UserPromptManager.h"

namespace Vornel::Lab {

void UserPromptManager::UpdatePromptTimes(bool updateOtherQueuedEvents) { (void)updateOtherQueuedEvents; }

}  // namespace Vornel::Lab
