/*
 * Steps through a story's lines in one text box, with the speaker taken from side A of the
 * dialogue renderer. BuildStory copies the lines and shows the first itself; later calls of
 * ShowNextDialougue advance currentStoryCount until the lines run out, then either finish the
 * story or leave it open.
 */
#include "progression/story/OnScreenSoloStoryBuilder.h"

#include "foundation/log/ConsoleLog.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "presentation/audio/QevAudioManager.h"
#include "gameui/InteractionBlocker.h"
#include "staff/character/StaffDialogueRenderer.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Story {

void OnScreenSoloStoryBuilder::BuildStory(const StoryData& data, Staff::StaffDialogueRenderer* renderer) {
    BaseStoryController::BuildStory(data, renderer);
    Staff::StaffMemberDataAsset* speaker = renderer != nullptr ? renderer->CharacterA() : nullptr;
    if (portrait) portrait->SetActive(speaker != nullptr);
    if (portraitImage) portraitImage->texture = renderer != nullptr ? renderer->RenderTextureCharacterA() : nullptr;
    if (portraitName) portraitName->text = SpeakerName(speaker);
    if (renderer != nullptr && talkingAnimation) renderer->PlayCharacterAAnimation(talkingAnimation->linkedEnum);
    storyElements = data.storyText;
    if (storyElements.empty()) Qev::ConsoleLog::PrintError("No story data being sent when building an on screen story");
    canCloseNaturally = !data.forceRemainOpen;
    if (data.shouldBlockInteraction && InteractionBlocker::Exist()) InteractionBlocker::instance->Block();
    ShowNextDialougue();
    // The first line is already up. Progress is allowed only after the minimum time, and not if
    // the story began finishing meanwhile.
    Qev::SceneBehaviourExtensions::Invoke(this, [this] { canStoryProgress = !IsFinishing(); }, minimumTimeAfterStoryStarts);
}

// currentStoryCount is the number of lines shown so far. With two lines, BuildStory's call makes
// it 1, the first tap makes it 2 and runs AllShown at once, and the next tap finishes the story
// or, if it must stay open, runs AllShown again.
void OnScreenSoloStoryBuilder::ShowNextDialougue() {
    if (currentStoryCount < static_cast<int>(storyElements.size())) {
        if (boxText) boxText->text = storyElements[currentStoryCount];
        ++currentStoryCount;
        if (messageSfx && Qev::QevAudioManager::Exist()) Qev::QevAudioManager::instance->PlaySFX(*messageSfx);
        if (currentStoryCount < static_cast<int>(storyElements.size())) return;
        AllShown();
        return;
    }
    if (canCloseNaturally) {
        FinishStory();
        return;
    }
    AllShown();
}

void OnScreenSoloStoryBuilder::AllShown() {
    if (InteractionBlocker::Exist()) InteractionBlocker::instance->Unblock();
    if (flashingButton) flashingButton->SetActive(false);
}

void OnScreenSoloStoryBuilder::OnContinueButtonPressed() {
    if (animator) animator->SetTrigger("MoveOut");
}

}  // namespace Vornel::Story
