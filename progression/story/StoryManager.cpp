#include "progression/story/StoryManager.h"

#include <utility>

#include "foundation/log/ConsoleLog.h"

namespace Vornel::Story {

void StoryManager::InitStory(const StoryData& data, bool isDilemma, Callback methodToCallOnComplete, float delay) {
    (void)isDilemma;
    (void)delay;
    if (data.storyType == StoryType::NOT_SET) Qev::ConsoleLog::PrintError("Not story Type set");
    if (OnStoryStart.HasListeners()) OnStoryStart.Raise();
    if (methodToCallOnComplete) methodToCallOnComplete();
}

}  // namespace Vornel::Story
