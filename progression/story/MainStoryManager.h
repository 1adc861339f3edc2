#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "foundation/saveload/SaveableSingleton.h"
#include "foundation/variables/FloatVariable.h"
#include "progression/story/MainStoryManagerParameters.h"
#include "staff/roster/CareerLevel.h"

namespace Vornel::Dilemmas {
class DilemmaDataAssetBase;
}
namespace Vornel::Staff {
class PlayerStaffMember;
}

namespace Vornel::Story {

// The main story that carries the player from undergraduate to professor. Its scenes (the "S_"
// assets of the main-story folder) come in groups per career level; a group is queued when the
// grant earned over the whole game ("TOTAL_GRANT") passes a threshold that rises by a gap after each
// group, or when too long has passed without one. Queued groups play through the dilemma screen at
// a short random interval when no dilemma or menu holds the screen; after a level's last group a
// career-up marker in the queue raises the player's career when its turn comes or the group ends.
// The queue, the threshold and the level being queued are saved.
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
    // The scenes of one group, in ID order.
    struct StoryElement {
        std::vector<Engine::Ref<Dilemmas::DilemmaDataAssetBase>> storyElement{};
    };
    // The groups of one career level.
    struct CareerStoryElement {
        std::vector<StoryElement> careerElement{};
    };

    MainStoryManager() = default;
    ~MainStoryManager() override = default;

    // Progress of the last group played within its career level; the career HUD shows it.
    float CareerStageProgress() const { return careerStageProgress; }
    // How far the player is through the groups of their career level, 0 to 1; their experience.
    float CareerLevelProgression() const;
    CareerLevel StoryCareerLevel() const { return storyCareerLevel; }
    // "TOTAL_GRANT"; none without the shared variables.
    Qev::Variables::FloatVariable* TotalExperience() const;
    int Level() const;
    float LevelProgression() const;
    // Groups of that career level; 0 for a level without any.
    int GroupsOf(CareerLevel level) const;

    // The threshold check on the grant earned so far; run on its every change.
    void CheckIfTriggerNextStory();
    // Queues the next group now, threshold or not; false when nothing was queued.
    bool TryQueueStory();
    void DEBUG_PlayNextStory();
    void QueueEntireMainStory();
    void IncrementCareer();
    void IncrementCareer(bool unlockNewDish);
    // Moves a next group due less than `time` days ahead to now + time.
    void AddTimeToQueuedEvent(float time);
    void AddMinTime();
    void AddGrants();
    // False while a dilemma of the random schedule or a menu of the menu bar holds the screen.
    bool CanPlayStory() const;
    MainStoryManagerParameters* StoryParameters();

    void VisitFields(Engine::FieldVisitor& v) override;

    std::vector<CareerStoryElement> mainStory{};
    int storyToPlayNext = 0;
    CareerLevel storyCareerLevel = CareerLevel::NOT_SET;
    float careerStageProgress = 0.0f;
    float nextExperinceLevelStoryPlayedAt = 0.0f;
    bool hasBeenInitlized = false;
    std::vector<QueuedStory> storyQueue{};
    float timeToPlayNextStoryAt = -1.0f;
    float lastStoryPlayedAt = -1.0f;
    Engine::Event<> onCareerLevelChange{};
    Engine::Event<> onXPChange{};
    Engine::Event<> onCareerProgressChange{};
    Engine::Event<> onStoryComplete{};
    Engine::Ref<MainStoryManagerParameters> storyParameters{};
    bool isStoryQueued = false;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void LoadMainStory();
    // The level whose groups are queued: the player's when first asked for.
    CareerLevel ResolveStoryCareerLevel();
    void Queue(int careerStage, int story);
    bool MoveToNextCareerStage();
    bool PlayFromQueue();
    void ScheduleNext();
    void TimeUpdate();
    void OnStoryCompete();
    bool NothingLeftToQueue();
    float TotalGrant() const;
    float RandomWait();
    static Staff::PlayerStaffMember* Player();
    static bool IsPlayerAway();

    Engine::Subscription checkAtStartOfDay_{};
};

}  // namespace Vornel::Story
