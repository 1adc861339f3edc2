#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "progression/story/StoryData.h"

namespace Vornel::Staff {
class StaffDialogueRenderer;
class StaffMemberDataAsset;
}

namespace Vornel::Story {

// The on-screen object that shows one story. The story manager makes it from the template for the
// story's kind and hands it the played copy and the portrait renderer; a touch anywhere on the
// screen shows the next line once the view is ready (a held touch one line per clickRate), and
// the view tells the manager when the player has finished it. The manager then has it destroyed
// destoryAfterStoryTime later, after its close animation.
//
// In a run nobody watches (Engine::UnattendedRun) a view that would wait for the player finishes
// by itself on its first frame.
class BaseStoryController : public Engine::Component {
public:
    using Callback = std::function<void()>;

    BaseStoryController() = default;
    ~BaseStoryController() override = default;

    virtual void ShowNextDialougue() = 0;
    // The base only keeps the renderer.
    virtual void BuildStory(const StoryData& data, Staff::StaffDialogueRenderer* renderer);
    // Starts the close animation.
    virtual void OnContinueButtonPressed() = 0;

    // Closes the story once: its close animation, then the story manager restores the screen.
    void FinishStory();
    // After destoryAfterStoryTime: alsoDestory (when given) and this view go, and afterDestroy runs.
    void DestroyStory(Engine::Node* alsoDestory, Callback afterDestroy);
    bool IsFinishing() const { return finished_; }

    bool canStoryProgress = false;
    // Game seconds.
    double nextClick = 0.0;
    float clickRate = 0.25f;
    float destoryAfterStoryTime = 1.0f;
    Engine::Ref<Staff::StaffDialogueRenderer> dialogRender{};
    Engine::Ref<Engine::Animator> animator{};

protected:
    void OnStarted() override;
    void OnFrame() override;
    // Whether the view waits for the player to close it; the on-screen box told to stay open waits
    // for its caller instead.
    virtual bool WaitsForThePlayer() const { return true; }
    // A speaker's forename as the views show it: upper case, as every player-facing text; empty
    // for nobody.
    static std::string SpeakerName(const Staff::StaffMemberDataAsset* who);

private:
    bool finished_ = false;
};

}  // namespace Vornel::Story
