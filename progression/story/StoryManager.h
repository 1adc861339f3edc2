#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/singleton/Singleton.h"
#include "lab/actions/GeneratedAction.h"
#include "progression/story/StoryData.h"

namespace Vornel::Staff {
class StaffDialogueRenderer;
class StaffMemberDataAsset;
}  // namespace Vornel::Staff

namespace Vornel::Story {

class BaseStoryController;

// The one way every story is played, one at a time. A story asked for while another plays, or with
// a delay (in game days), waits in a queue keyed by game time; queued stories start on day-clock
// ticks outside the night, or right after the story before them has gone.
//
// Playing works on a copy: the person who speaks with the player is filled in, then the name
// placeholders, then the view for the story's kind is made under the manager's node with a portrait
// renderer for the two speakers. An ordinary story also greys the screen (which pauses the day
// clock), closes open menus, moves the camera to its background, slides the HUD border away and
// muffles the music; when its view has gone all that is undone, the caller is called back and the
// next due story plays. Nothing here is saved.
class StoryManager : public Qev::Singleton<StoryManager> {
public:
    using Callback = std::function<void()>;

    // One waiting story.
    struct QueuedStory {
        StoryData storyData{};
        bool isDilemmaStory = false;
        Callback onCompelete{};
        // Game days, from which it may play.
        float playAfter = 0.0f;
    };

    static inline const std::string REPLACE_NAME = "<NAME>";
    static inline const std::string REPLACE_USER_NAME = "<USER_NAME>";
    static inline const std::string REPLACE_USER_LAST_NAME = "<USER_LAST_NAME>";
    static inline const std::string REPLACE_NPC_NAME = "<NPC_NAME>";
    // How long a waiting story gives the view before it to go, in real seconds.
    static constexpr float QUEUE_WAIT_LIMIT = 3.0f;

    // Pushes the player prompts back with the queued stories: set once at start-up by the prompts,
    // which sit above the stories (a plain pointer, so never initialised later).
    static inline void (*delayUserPrompts)() = nullptr;

    StoryManager() = default;
    ~StoryManager() override = default;

    // Plays the story now, or queues it until now + delay when a delay is given or another story
    // plays. A dilemma story leaves the grey, camera and HUD to the dilemma screen. The callback
    // runs once the story's view is gone.
    void InitStory(const StoryData& data, bool isDilemma, Callback methodToCallOnComplete, float delay);

    bool IsStoryBeingPlayed() const { return isStoryBeingPlayed; }
    // No story plays and no dilemma of the random schedule is on screen.
    bool CanStartDialogue() const;
    bool CanStartDilemmaDialogue() const { return !isStoryBeingPlayed; }
    // Keeps the main story's, the dilemmas' and the prompts' next times clear of a story about to
    // start.
    void AddTimeToQueuedEvents();
    // Finishes the story on screen now, then runs onComplete; with none on screen onComplete runs
    // at once, so a caller waiting on it is never left waiting.
    void CallTheFinishOnCurrentStory(Callback onComplete);
    // The view's word that the player has finished it.
    void StoryNaturallyFinished(bool forceDestroy);
    static void GoToBG(BGType bgType);
    // Plays the story as soon as the view before it has gone; a view that stays longer than
    // QUEUE_WAIT_LIMIT is reported and the story is queued instead.
    Engine::Routine QueueNextStory(StoryData story, bool isDilemma, Callback methodToCallOnComplete);

    // Template names (editor-set).
    std::string soloStoryBuilder{};
    std::string twoStaffStoryBuilder{};
    std::string journalStoryBuilder{};
    std::string newsStoryBuilder{};
    std::string onScreenSoloStoryBuilder{};
    std::string staffDialogueRendererTemplate{};

    Engine::Ref<Staff::StaffDialogueRenderer> staffDialogueRenderer{};
    Callback onFinishedAction{};
    Engine::Ref<BaseStoryController> builder{};
    bool storyQueueIsActive = false;
    bool isLastStoryControlledByDilemma = false;
    StoryType lastStoryType = StoryType::NOT_SET;
    Engine::Ref<GeneratedAction> closeMenuAction{};
    bool isStoryBeingPlayed = false;
    Engine::Event<> OnStoryStart{};
    std::vector<QueuedStory> queuedStories{};
    // Scene wiring: the UI layer, by path, that the manager's node (and so every view) moves under
    // at creation; the views then draw on that canvas. Empty: the node stays where it is.
    std::string viewLayerPath{};

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void PlayStoryNow(const StoryData& data, bool isDilemma, Callback methodToCallOnComplete);
    const std::string& TemplateFor(StoryType type) const;
    static void ChooseTheSpeaker(StoryData& story);
    static void ReplacePlaceholders(StoryData& story);
    void MakePortraits(StoryData& story);
    void FinishStep(Callback methodToCallOnComplete);
    void StoryDestroyed();
    void CheckQueue();
    void DayUpdate();
    // The grey, camera, HUD and music of a story that takes the screen.
    void TakeTheScreen(BGType background);

    // The current story greyed the screen, so its end clears it whatever its kind.
    bool lastStoryGreyed_ = false;
};

}  // namespace Vornel::Story
