#pragma once

#include "engine/core/Node.h"

namespace Vornel::Story {

class StoryManager;

// The story views and the portrait renderer as object templates, in the game's look: the two-person
// dialogue (also the solo one) with its bubbles, the newspaper and the journal pages, the on-screen
// box, and the off-screen pair of characters whose cameras draw the portraits.
class StoryTemplates {
public:
    static constexpr const char* kTwoStaffView = "TwoStaffStoryView";
    static constexpr const char* kSoloView = "SoloStoryView";
    static constexpr const char* kNewsView = "NewsStoryView";
    static constexpr const char* kJournalView = "JournalStoryView";
    static constexpr const char* kOnScreenSoloView = "OnScreenSoloStoryView";
    static constexpr const char* kLeftBubble = "StoryBubbleLeft";
    static constexpr const char* kRightBubble = "StoryBubbleRight";
    static constexpr const char* kDialogueRenderer = "StaffDialogueRenderer";

    // Where the off-screen portrait characters stand, far from the lab.
    static constexpr float kPortraitStageX = 1000.0f;
    // Portrait pictures, in pixels (and canvas units on the cards).
    static constexpr int kPortraitWidth = 408;
    static constexpr int kPortraitHeight = 520;
    // Height each bubble adds to the dialogue.
    static constexpr int kBubbleHeight = 340;

    StoryTemplates() = delete;

    // Names these templates in the manager's fields, as the lab scene has it.
    static void UseTheGameViews(StoryManager& manager);

    static void BuildDialogueView(Engine::Node& root);
    static void BuildLeftBubble(Engine::Node& root);
    static void BuildRightBubble(Engine::Node& root);
    static void BuildNewsView(Engine::Node& root);
    static void BuildJournalView(Engine::Node& root);
    static void BuildOnScreenSoloView(Engine::Node& root);
    static void BuildDialogueRenderer(Engine::Node& root);
};

}  // namespace Vornel::Story
