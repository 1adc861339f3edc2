/*
 * Plays a list of dialogue lines as one routine, with the bubbles' font size settled beforehand.
 * SetupMaxDiaglogSize fills both labels with a dummy text of the largest size, and OnFrame later
 * freezes the size fitted to it. ShowPopup starts DisplayDialogues, which picks a side for each
 * line, moves the bubbles out and in, and leaves the typing to DisplayDialogue. previousEvent and
 * previousDialogueObjects hand the last speaker and side to the next line; nothing here clears
 * them, so they carry over into the next ShowPopup too.
 */
#include "gameui/DialoguePopup.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/TextLayout.h"
#include "foundation/log/ConsoleLog.h"
#include "gameui/PressInput.h"

namespace Vornel::UI {

namespace {
// Two lines without a staff member count as the same speaker.
bool SameSpeaker(const DialoguePopup::DialogueEvent& a, const DialoguePopup::DialogueEvent& b) {
    return a.staffMember.Get() == b.staffMember.Get();
}
}  // namespace

void DialoguePopup::OnCreated() { SetupMaxDiaglogSize(); }

void DialoguePopup::SetupMaxDiaglogSize() {
    for (DialogueObjects* side : {&leftDialogue, &rightDialogue})
        if (Qev::BaseTransition* t = side->transition.Get()) t->GetNode().SetActive(true);
    // One character more than the even share: 140 characters on 2 lines give 71 per line. A
    // maxLines of 0 would divide by zero, so it leaves the sizing text empty instead.
    const float perLine = maxLines != 0 ? std::floor(maxCharCount / static_cast<float>(maxLines)) + 1.0f : 0.0f;
    const std::string line = perLine > 0.0f ? std::string(static_cast<std::size_t>(perLine), '#') : std::string();
    std::string sizing;
    for (int i = 0; i < maxLines; ++i) sizing += line + "\n";
    for (DialogueObjects* side : {&leftDialogue, &rightDialogue})
        if (Engine::Text* label = side->dialogueText.Get()) {
            label->text = sizing;
            label->bestFit = true;
        }
}

void DialoguePopup::OnFrame() {
    // One frame is let pass so the sizing text can be laid out before its fitted size is read.
    if (firstUpdate) {
        firstUpdate = false;
        return;
    }
    if (setAutoScaleSize) return;
    for (DialogueObjects* side : {&leftDialogue, &rightDialogue})
        if (Engine::Text* label = side->dialogueText.Get()) {
            label->fontSize = label->ResolvedFontSize();
            label->bestFit = false;
        }
    setAutoScaleSize = true;
}

void DialoguePopup::ShowPopup(const DialogueEvent& dialogueEvent) { ShowPopup(std::vector<DialogueEvent>{dialogueEvent}); }

void DialoguePopup::ShowPopup(const std::vector<DialogueEvent>& dialogueEvents) {
    // A speed of 0 would never type a character: it types one a frame instead.
    timePerCharacter = defaultDialoguePlaybackSpeed > 0.0f ? 1.0f / defaultDialoguePlaybackSpeed : 0.0f;
    TransitionPopup(true);
    // An earlier conversation still running would go on typing into the same labels.
    dialogueRoutine_.Stop();
    dialogueRoutine_ = StartRoutine(DisplayDialogues(dialogueEvents));
}

bool DialoguePopup::IsLeft(const DialogueObjects& side) const {
    // Sides are passed around as copies, so their addresses could not tell them apart.
    return side.image.Raw() == leftDialogue.image.Raw();
}

Engine::Routine DialoguePopup::WaitTransition(Engine::Ref<Qev::BaseTransition> transition) {
    if (Qev::BaseTransition* t = transition.Get()) co_await Engine::WaitSeconds(t->TransitionTime());
}

void DialoguePopup::ShowSpeaker(const DialogueObjects& side, const DialogueEvent& event) {
    const Staff::StaffMemberDataAsset* member = event.staffMember.Get();
    if (Engine::Node* plate = side.namePlate.Get()) plate->SetActive(member != nullptr);
    if (Engine::Text* plateText = side.namePlateText.Get()) plateText->text = member ? member->FullName() : std::string();
    if (member)
        if (Engine::Text* label = side.dialogueText.Get()) label->text = member->Forename() + ":";
}

// Takes its own copy of the list, as the routine outlives the call that started it.
Engine::Routine DialoguePopup::DisplayDialogues(std::vector<DialogueEvent> dialogueEvents) {
    for (const DialogueEvent& event : dialogueEvents) {
        if (static_cast<float>(Engine::TextLayout::CharacterCount(event.dialogue)) > maxCharCount) Qev::ConsoleLog::PrintWarning(kTooLongWarning);
        DialogueObjects side = event.allignment ? rightDialogue : leftDialogue;
        // The event's own flag decides only while there is no previous line. With speakers A, A, B
        // and the first line on the left, B goes right whatever its flag says.
        if (previousEvent && previousDialogueObjects && previousDialogueObjects->image) {
            if (SameSpeaker(event, *previousEvent))
                side = *previousDialogueObjects;
            else
                side = IsLeft(*previousDialogueObjects) ? rightDialogue : leftDialogue;
            if (Qev::BaseTransition* t = previousDialogueObjects->transition.Get()) t->Exit(false);
            co_await WaitTransition(previousDialogueObjects->transition);
        }
        if (Qev::BaseTransition* t = side.transition.Get()) t->Enter();
        ShowSpeaker(side, event);
        co_await WaitTransition(side.transition);
        co_await DisplayDialogue(event, side);
        previousEvent = event;
        previousDialogueObjects = side;
    }
    if (previousEvent && previousDialogueObjects) {
        if (Qev::BaseTransition* t = previousDialogueObjects->transition.Get()) t->Exit(false);
        co_await WaitTransition(previousDialogueObjects->transition);
    }
    // Closed meanwhile by someone else: that close was the one.
    if (popupOpen) ClosePopup();
}

Engine::Routine DialoguePopup::DisplayDialogue(DialogueEvent dialogueEvent, DialogueObjects dialogueObjects) {
    const std::string& text = dialogueEvent.dialogue;
    std::string shown;
    if (const Staff::StaffMemberDataAsset* member = dialogueEvent.staffMember.Get()) shown = member->Forename() + ": ";
    shown.reserve(shown.size() + text.size());
    if (Engine::Text* label = dialogueObjects.dialogueText.Get()) label->text = shown;
    std::size_t at = 0;
    float timer = 0.0f;
    while (at < text.size()) {
        // At 0.125 s a character and 60 frames a second, a character appears every 8 frames, or
        // every 4 while a press is held with a multiplier of 2.
        timer += Engine::Time::DeltaTime() * (PressInput::PressHeld() ? pressMultiplier : 1.0f);
        if (timer >= timePerCharacter) {
            // The position counts bytes, so a character of several bytes is added whole.
            const std::size_t bytes = Engine::TextLayout::CharacterBytes(text, at);
            shown.append(text, at, bytes);
            at += bytes;
            if (Engine::Text* label = dialogueObjects.dialogueText.Get()) label->text = shown;
            timer = 0.0f;
        }
        co_await Engine::NextFrame();
    }
    do {
        co_await Engine::NextFrame();
    } while (!PressInput::PressBegan());
}

}  // namespace Vornel::UI
