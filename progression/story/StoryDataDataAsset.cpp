/*
 * Plays an authored story through the story manager without delay or completion callback; if
 * another story is playing, it is queued behind that one.
 */
#include "progression/story/StoryDataDataAsset.h"

#include "engine/data/Assets.h"
#include "progression/story/StoryManager.h"

namespace Vornel::Story {

ENGINE_REGISTER_ASSET(StoryDataDataAsset);

void StoryDataDataAsset::PlayStory() {
    if (StoryManager::Exist()) StoryManager::instance->InitStory(storyData, false, {}, 0.0f);
}

void StoryDataDataAsset::VisitFields(Engine::FieldVisitor& v) { v("storyData", storyData); }

}  // namespace Vornel::Story
