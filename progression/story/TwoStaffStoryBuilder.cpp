/*
 * Turns a story's lines into hidden speech bubbles and reveals them one at a time. BuildStory
 * fills bubbleList and talkingOrder in step, so one index serves both, then schedules OnStoryReady
 * after a short delay. From there ShowNextDialougue walks the lists with dialogueCounter, growing
 * the content area and switching the portraits' talking animation as it goes. When the counter
 * reaches totalDialogueNumber, OnLastBubble gives scrolling back and brings up the objects kept
 * for the end.
 */
#include "progression/story/TwoStaffStoryBuilder.h"

#include <cctype>

#include "engine/core/World.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "staff/character/StaffDialogueRenderer.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Story {

namespace {

// An empty line counts as blank too, since the loop then finds nothing to reject. The unsigned
// char matters: std::isspace is undefined for negative values, which bytes above 127 can give as
// plain char.
bool IsBlank(const std::string& line) {
    for (unsigned char c : line)
        if (!std::isspace(c)) return false;
    return true;
}

// Takes null, so the result of a Find can be passed straight in.
void SetActive(Engine::Node* node, bool active) {
    if (node != nullptr) node->SetActive(active);
}

}  // namespace

// A null renderer hides both portraits, but the bubbles are still built.
void TwoStaffStoryBuilder::BuildStory(const StoryData& data, Staff::StaffDialogueRenderer* renderer) {
    BaseStoryController::BuildStory(data, renderer);
    Staff::StaffMemberDataAsset* left = renderer != nullptr ? renderer->CharacterA() : nullptr;
    Staff::StaffMemberDataAsset* right = renderer != nullptr ? renderer->CharacterB() : nullptr;
    ShowPortrait(portraitA, portraitAImage, portraitAName, left, renderer ? renderer->RenderTextureCharacterA() : nullptr);
    ShowPortrait(portraitB, portraitBImage, portraitBName, right, renderer ? renderer->RenderTextureCharacterB() : nullptr);

    // Starts at the number of lines and drops by one for each line that yields no bubble. It must
    // match the bubbles really made, or ShowNextDialougue would not recognise the last one.
    int count = static_cast<int>(data.storyText.size());
    for (std::size_t position = 0; position < data.storyText.size(); ++position) {
        const std::string& line = data.storyText[position];
        if (IsBlank(line)) {
            --count;
            continue;
        }
        // The side comes from the place in the authored list, not from the bubbles made so far.
        // With "Hi", "", "Bye", the last line has position 2 and stays on the left, though it is
        // only the second bubble.
        const bool onTheRight = position % 2 == 1 && data.storyType != StoryType::Solo;
        Engine::Node* bubble = MakeBubble(line, onTheRight, SpeakerName(onTheRight ? right : left));
        if (bubble == nullptr) {
            --count;
            continue;
        }
        bubble->SetActive(false);
        bubbleList.emplace_back(bubble);
        talkingOrder.push_back(onTheRight ? CharcterTalking::Right : CharcterTalking::Left);
    }
    totalDialogueNumber = count;
    if (contentPane) {
        contentRect = &Engine::RectTransform::Of(*contentPane);
        // The height starts from zero because ShowNextDialougue adds bubbleHeight for each bubble
        // shown: 400, 800, 1200 with the default.
        contentRect->SetSizeDelta({0.0f, 0.0f});
    }
    loadedData = data;
    // Nothing to show: the story is over before it starts.
    if (totalDialogueNumber <= 0) {
        Qev::SceneBehaviourExtensions::Invoke(this, [this] { FinishStory(); }, 0.0f);
        return;
    }
    Qev::SceneBehaviourExtensions::Invoke(this, [this] { OnStoryReady(); }, DELAY_BEFORE_FIRST_LINE);
}

void TwoStaffStoryBuilder::OnStoryReady() {
    // The story may have begun to finish during the delay before the first line.
    if (IsFinishing()) return;
    ShowNextDialougue();
    canStoryProgress = true;
    if (scrollArea) scrollArea->SetEnabled(false);
}

// Shows the bubble at dialogueCounter, then advances the counter. Calls after the last bubble do
// nothing, and so do calls on an empty list.
void TwoStaffStoryBuilder::ShowNextDialougue() {
    if (hasBeenCompleted || dialogueCounter >= static_cast<int>(bubbleList.size())) return;
    currentHeight += bubbleHeight;
    if (contentRect) contentRect->SetSizeDelta({0.0f, static_cast<float>(currentHeight)});
    if (dialogueCounter > 0)
        if (Engine::Node* previous = bubbleList[dialogueCounter - 1].Get())
            SetActive(previous->Find(BUBBLE_NEXT_PATH), false);
    SetActive(bubbleList[dialogueCounter].Get(), true);
    const bool right = talkingOrder[dialogueCounter] != CharcterTalking::Left && loadedData.storyType != StoryType::Solo;
    if (staffAnim) staffAnim->SetTrigger(right ? "Right" : "Left");
    PlayTalking(!right);
    ++dialogueCounter;
    // The counter has already moved on, so with three bubbles the third call raises it to 3 and
    // ends the dialogue.
    if (dialogueCounter == totalDialogueNumber) {
        hasBeenCompleted = true;
        OnLastBubble();
    }
}

// Both animations are set on every call, so the one who spoke before returns to idle as the other
// starts.
void TwoStaffStoryBuilder::PlayTalking(bool leftTalks) {
    if (!dialogRender || !talkingAnimation || !idleAnimation) return;
    dialogRender->PlayCharacterAAnimation(leftTalks ? talkingAnimation->linkedEnum : idleAnimation->linkedEnum);
    dialogRender->PlayCharacterBAnimation(leftTalks ? idleAnimation->linkedEnum : talkingAnimation->linkedEnum);
}

void TwoStaffStoryBuilder::OnLastBubble() {
    if (dialogRender && idleAnimation) {
        dialogRender->PlayCharacterAAnimation(idleAnimation->linkedEnum);
        dialogRender->PlayCharacterBAnimation(idleAnimation->linkedEnum);
    }
    if (scrollArea) scrollArea->SetEnabled(true);
    // The continue button takes over from the last bubble's "go on" mark.
    if (Engine::Node* last = bubbleList.back().Get()) SetActive(last->Find(BUBBLE_NEXT_PATH), false);
    for (auto& node : objectsToActivatePostStory) SetActive(node.Get(), true);
}

void TwoStaffStoryBuilder::OnContinueButtonPressed() {
    if (staffAnim) staffAnim->SetTrigger("Out");
    if (chatAnim) chatAnim->SetTrigger("Out");
}

void TwoStaffStoryBuilder::ShowPortrait(Engine::Node* card, Engine::RawImage* image, Engine::Text* name,
                                        Staff::StaffMemberDataAsset* who, Engine::RenderTexture* texture) const {
    SetActive(card, who != nullptr);
    if (image != nullptr) image->texture = texture;
    if (name != nullptr) name->text = SpeakerName(who);
}

Engine::Node* TwoStaffStoryBuilder::MakeBubble(const std::string& line, bool right, const std::string& speaker) {
    if (!contentPane) return nullptr;
    Engine::Node* bubble = GetWorld().Instantiate(right ? rightSpeechBubbleTemplate : leftSpeechBubbleTemplate, contentPane);
    if (bubble == nullptr) return nullptr;
    if (Engine::Node* text = bubble->Find(BUBBLE_TEXT_PATH))
        if (auto* label = text->GetComponent<Engine::Text>()) label->text = line;
    if (Engine::Node* name = bubble->Find(BUBBLE_NAME_PATH))
        if (auto* label = name->GetComponent<Engine::Text>()) label->text = speaker;
    // A speaker without a name gets no empty plate over the bubble.
    SetActive(bubble->Find(BUBBLE_PLATE_PATH), !speaker.empty());
    return bubble;
}

}  // namespace Vornel::Story
