#pragma once

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Vornel::UI {

// The game's popups, screen fade and UI canvas as object templates, so scenes and data make them
// by name (World::Instantiate). GameUICanvas is the whole set a scene needs: the grey fade, a
// layer for menus above it, one for flying rewards, and the popup manager, the popup facade and
// their popups on top, with a last layer for rewards that fly out of a popup.
class GameUiTemplates {
public:
    static constexpr const char* kGameUiCanvas = "GameUICanvas";
    static constexpr const char* kScreenFade = "ScreenFade";
    static constexpr const char* kPopupText = "PopupText";
    static constexpr const char* kPopupOptionButton = "PopupOptionButton";
    static constexpr const char* kPopupScrollViewSelect = "PopupScrollViewSelect";
    static constexpr const char* kAreYouSurePopup = "AreYouSurePopup";
    static constexpr const char* kScorePopup = "ScorePopup";
    static constexpr const char* kDialoguePopup = "DialoguePopup";

    // Where menus and other modal screens go in the canvas: above the fade, below the popups.
    static constexpr const char* kMenuLayer = "Menus";
    // Flying reward icons: over the menus, under the popups; those that fly out of a popup go on
    // the layer above the popups.
    static constexpr const char* kRewardLayer = "Rewards";
    static constexpr const char* kPopupLayer = "Popups";
    static constexpr const char* kAboveRewardsLayer = "AboveRewards";
    // Draws over the scene's other canvases (the HUD's), which the fade then greys.
    static constexpr int kCanvasSortingOrder = 10;
    // Characters per speech bubble and the lines they are sized over.
    static constexpr float kBubbleCharacters = 140.0f;
    static constexpr int kBubbleLines = 5;

    GameUiTemplates() = delete;

    static void BuildGameUiCanvas(Engine::Node& root);
    static void BuildScreenFade(Engine::Node& root);
    static void BuildPopupText(Engine::Node& root);
    static void BuildPopupOptionButton(Engine::Node& root);
    static void BuildPopupScrollViewSelect(Engine::Node& root);
    static void BuildAreYouSurePopup(Engine::Node& root);
    static void BuildScorePopup(Engine::Node& root);
    static void BuildDialoguePopup(Engine::Node& root);
};

}  // namespace Vornel::UI
