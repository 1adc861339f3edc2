#include "tutorial/prompts/UserPromptManager.h"

#include "progression/story/StoryManager.h"

namespace Vornel::Lab {

namespace {
// The stories sit below the prompts and push them back through this.
[[maybe_unused]] const bool storiesLinked = (Story::StoryManager::delayUserPrompts = [] {
    if (UserPromptManager::Exist()) UserPromptManager::instance->UpdatePromptTimes(false);
}, true);
}  // namespace

void UserPromptManager::UpdatePromptTimes(bool updateOtherQueuedEvents) { (void)updateOtherQueuedEvents; }

}  // namespace Vornel::Lab
