#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "foundation/saveload/SaveableSingleton.h"
#include "staff/roster/CareerLevel.h"

namespace Vornel::Story {

// The main story that carries the player from undergraduate to professor. Its scenes come in
// groups per career level; a group is queued when the grant earned over the whole game passes a
// threshold that rises after each group, or when too long has passed without one. Queued groups
// play at a short random interval when nothing else holds the screen; after a level's last group a
// marker in the queue raises the player's career.
//
// No group is queued or played yet and the career does not rise here: the saved record and the
// progress read-outs are in place, at a new game's values.
class MainStoryManager : public Qev::SaveableSingleton<MainStoryManager> {
public:
    static inline const std::string ANAYLTICS_HEADER = "Story";

    // One queued group of a career level, or a career-up marker (careerStage and story negative).
    struct QueuedStory : Engine::Serializable {
        QueuedStory() = default;
        QueuedStory(int stage, int storyIndex, float progression)
            : careerStage(stage), story(storyIndex), careerStageProgression(progression) {}
        void VisitFields(Engine::FieldVisitor& v) override;
        bool IsCareerMarker() const { return careerStage < 0 || story < 0; }

        int careerStage = -1;
        int story = -1;
        float careerStageProgression = 0.0f;
    };

    MainStoryManager() = default;
    ~MainStoryManager() override = default;

    // Progress of the last group played within its career level; the career HUD shows it.
    float CareerStageProgress() const { return careerStageProgress; }
    // How far the player is through the groups of their career level, 0 to 1; their experience.
    float CareerLevelProgression() const;
    CareerLevel StoryCareerLevel() const { return storyCareerLevel; }

    // The threshold check on the grant earned so far; run on its every change.
    void CheckIfTriggerNextStory();
    // Queues the next group now, threshold or not.
    bool TryQueueStory();
    void DEBUG_PlayNextStory();
    void QueueEntireMainStory();
    void IncrementCareer();
    void IncrementCareer(bool unlockNewDish);
    // Moves a next group due less than `time` days ahead to now + time.
    void AddTimeToQueuedEvent(float time);

    void VisitFields(Engine::FieldVisitor& v) override;

    int storyToPlayNext = 0;
    CareerLevel storyCareerLevel = CareerLevel::NOT_SET;
    float careerStageProgress = 0.0f;
    float nextExperinceLevelStoryPlayedAt = 0.0f;
    bool hasBeenInitlized = false;
    std::vector<QueuedStory> storyQueue{};
    float timeToPlayNextStoryAt = -1.0f;
    float lastStoryPlayedAt = -1.0f;
    bool isStoryQueued = false;

    Engine::Event<> onCareerLevelChange{};
    Engine::Event<> onXPChange{};
    Engine::Event<> onCareerProgressChange{};
    Engine::Event<> onStoryComplete{};
};

}  // namespace Vornel::Story
