#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/story/BaseStoryController.h"
#include "progression/story/CharcterTalking.h"
#include "staff/character/StaffAnimationTrigger.h"

namespace Vornel::Story {

// Speech bubbles of two speakers over their portraits: the left speaker is portrait A, the right
// one portrait B. A line at an even position is the left speaker's, at an odd one the right
// speaker's (every line is the left's in a Solo story); a blank line makes no bubble but keeps its
// place. Each tap shows the next bubble under the last, the speaker's portrait steps forward, and
// after the last one the continue button comes up and the bubbles can be scrolled back.
class TwoStaffStoryBuilder : public BaseStoryController {
public:
    // Before the first bubble, in game seconds.
    static constexpr float DELAY_BEFORE_FIRST_LINE = 0.75f;

    TwoStaffStoryBuilder() = default;
    ~TwoStaffStoryBuilder() override = default;

    void BuildStory(const StoryData& data, Staff::StaffDialogueRenderer* renderer) override;
    void ShowNextDialougue() override;
    void OnContinueButtonPressed() override;

    Engine::Ref<Engine::Node> contentPane{};
    Engine::Ref<Engine::RectTransform> contentRect{};
    Engine::Ref<Engine::ScrollRect> scrollArea{};
    // Registered template names.
    std::string leftSpeechBubbleTemplate{};
    std::string rightSpeechBubbleTemplate{};
    std::vector<Engine::Ref<Engine::Node>> bubbleList{};
    int bubbleHeight = 400;
    int currentHeight = 0;
    int totalDialogueNumber = -1;
    int dialogueCounter = 0;
    bool hasBeenCompleted = false;
    Engine::Ref<Engine::Animator> staffAnim{};
    Engine::Ref<Engine::Animator> chatAnim{};
    std::vector<CharcterTalking> talkingOrder{};
    std::vector<Engine::Ref<Engine::Node>> objectsToActivatePostStory{};
    StoryData loadedData{};
    Engine::Ref<Staff::StaffAnimationTrigger> talkingAnimation{};
    Engine::Ref<Staff::StaffAnimationTrigger> idleAnimation{};

    // Scene wiring of the portraits: each shows its slot's render texture and name.
    Engine::Ref<Engine::Node> portraitA{};
    Engine::Ref<Engine::Node> portraitB{};
    Engine::Ref<Engine::RawImage> portraitAImage{};
    Engine::Ref<Engine::RawImage> portraitBImage{};
    Engine::Ref<Engine::Text> portraitAName{};
    Engine::Ref<Engine::Text> portraitBName{};

    // Where a bubble template keeps its text, its name plate and its "go on" mark.
    static inline const std::string BUBBLE_TEXT_PATH = "Speech/Bubble/Body/Text";
    static inline const std::string BUBBLE_NAME_PATH = "Speech/NamePlate/Name";
    static inline const std::string BUBBLE_PLATE_PATH = "Speech/NamePlate";
    static inline const std::string BUBBLE_NEXT_PATH = "Speech/Bubble/Body/Next";

private:
    void OnStoryReady();
    void OnLastBubble();
    void PlayTalking(bool leftTalks);
    void ShowPortrait(Engine::Node* card, Engine::RawImage* image, Engine::Text* name,
                      Staff::StaffMemberDataAsset* who, Engine::RenderTexture* texture) const;
    Engine::Node* MakeBubble(const std::string& line, bool right, const std::string& speaker);
};

}  // namespace Vornel::Story
