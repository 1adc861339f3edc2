#include "progression/story/MainStoryManager.h"

namespace Vornel::Story {

void MainStoryManager::QueuedStory::VisitFields(Engine::FieldVisitor& v) {
    v("careerStage", careerStage);
    v("story", story);
    v("careerStageProgression", careerStageProgression);
}

float MainStoryManager::CareerLevelProgression() const { return 0.0f; }

void MainStoryManager::CheckIfTriggerNextStory() {}

bool MainStoryManager::TryQueueStory() { return false; }

void MainStoryManager::DEBUG_PlayNextStory() { TryQueueStory(); }

void MainStoryManager::QueueEntireMainStory() {}

void MainStoryManager::IncrementCareer() { IncrementCareer(true); }

void MainStoryManager::IncrementCareer(bool unlockNewDish) { (void)unlockNewDish; }

void MainStoryManager::AddTimeToQueuedEvent(float time) { (void)time; }

void MainStoryManager::VisitFields(Engine::FieldVisitor& v) {
    SaveableSingleton<MainStoryManager>::VisitFields(v);
    v("storyToPlayNext", storyToPlayNext);
    v("storyCareerLevel", storyCareerLevel);
    v("careerStageProgress", careerStageProgress);
    v("nextExperinceLevelStoryPlayedAt", nextExperinceLevelStoryPlayedAt);
    v("hasBeenInitlized", hasBeenInitlized);
    v("storyQueue", storyQueue);
    v("timeToPlayNextStoryAt", timeToPlayNextStoryAt);
    v("lastStoryPlayedAt", lastStoryPlayedAt);
    v("isStoryQueued", isStoryQueued);
}

}  // namespace Vornel::Story
