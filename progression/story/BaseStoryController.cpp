/*
 * Drives a story view from touches to its removal. Each frame either ends the story in an
 * unattended run or lets a touch ask the derived view for the next line. Finishing is one-way and
 * reports to the story manager; destruction is a separate, delayed step.
 */
#include "progression/story/BaseStoryController.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/UnattendedRun.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/AdsClient.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "foundation/util/StringExtension.h"
#include "progression/story/StoryManager.h"
#include "staff/character/StaffDialogueRenderer.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Story {

void BaseStoryController::BuildStory(const StoryData& data, Staff::StaffDialogueRenderer* renderer) {
    (void)data;
    dialogRender = renderer;
}

std::string BaseStoryController::SpeakerName(const Staff::StaffMemberDataAsset* who) {
    if (who == nullptr) return {};
    return Qev::Extensions::StringExtension::ToUpper(who->Forename());
}

void BaseStoryController::OnStarted() {
    // A reference that is already set is kept; otherwise the view's own node is searched before
    // its children.
    if (!animator) animator = GetNode().GetComponent<Engine::Animator>();
    if (!animator) animator = GetNode().GetComponentInChildren<Engine::Animator>(true);
}

void BaseStoryController::OnFrame() {
    if (finished_) return;
    if (Engine::UnattendedRun::IsMarked(GetWorld())) {
        if (WaitsForThePlayer()) FinishStory();
        return;
    }
    if (!canStoryProgress || Engine::Input::TouchCount() == 0) return;
    // The finger on an advert over the story is closing the advert.
    if (Engine::AdsClient::Get().IsShowing()) return;
    const double now = Engine::Time::GameTime();
    if (now <= nextClick) return;
    // A touch at 10.0 with a clickRate of 0.25 blocks further ones up to and including 10.25,
    // which also paces a held finger.
    nextClick = now + clickRate;
    ShowNextDialougue();
}

void BaseStoryController::FinishStory() {
    if (finished_) return;
    // Set before the calls below, so a call back into FinishStory returns at once and the manager
    // is told once.
    finished_ = true;
    canStoryProgress = false;
    OnContinueButtonPressed();
    if (StoryManager::Exist()) StoryManager::instance->StoryNaturallyFinished(false);
}

void BaseStoryController::DestroyStory(Engine::Node* alsoDestory, Callback afterDestroy) {
    if (alsoDestory != nullptr) {
        // Held as a reference and tested again after the delay, because the node may be gone by
        // then.
        Engine::Ref<Engine::Node> other = alsoDestory;
        Qev::SceneBehaviourExtensions::Invoke(
            this,
            [other] {
                if (other) other->GetWorld().Destroy(other.Get());
            },
            destoryAfterStoryTime);
    }
    Qev::SceneBehaviourExtensions::Invoke(
        this,
        [this, afterDestroy = std::move(afterDestroy)] {
            GetWorld().Destroy(&GetNode());
            if (afterDestroy) afterDestroy();
        },
        destoryAfterStoryTime);
}

}  // namespace Vornel::Story
