#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

// The game's look in one place: palette, type scale, spacing and the art every screen is built
// from, at the 1080 x 1920 portrait reference. A change of style is a change here.
namespace Vornel::UI::Theme {

constexpr Engine::Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}
constexpr Engine::Color WithAlpha(Engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// --- palette
inline constexpr Engine::Color kInk = Hex(0x1F2A44);
inline constexpr Engine::Color kMutedText = Hex(0x6B7791);
inline constexpr Engine::Color kPanel = Hex(0xFFFFFF);
inline constexpr Engine::Color kPanelAlt = Hex(0xF3F6FB);
inline constexpr Engine::Color kBorder = Hex(0xD5DCE8);
// The grey fade over the lab.
inline constexpr Engine::Color kScrim = Hex(0x0B1220, 0.55f);
// The lighter block behind a popup: over a greyed screen the two add up without going black.
inline constexpr Engine::Color kPopupBlock = Hex(0x0B1220, 0.35f);
inline constexpr Engine::Color kPrimary = Hex(0x19A7A0);
inline constexpr Engine::Color kPrimaryPressed = Hex(0x11807A);
inline constexpr Engine::Color kPrimarySoft = Hex(0xDDF3F1);
inline constexpr Engine::Color kAccent = Hex(0xFF6B5B);
inline constexpr Engine::Color kAccentSoft = Hex(0xFFE6E2);
inline constexpr Engine::Color kGrant = Hex(0xF5B82E);
inline constexpr Engine::Color kReputation = Hex(0x7A5CFA);
inline constexpr Engine::Color kFeed = Hex(0x5CC46A);
inline constexpr Engine::Color kDanger = Hex(0xE5484D);
inline constexpr Engine::Color kDangerPressed = Hex(0xBA3338);
// A secondary button pressed: the white one shade down.
inline constexpr Engine::Color kSecondaryPressed = Hex(0xE4EAF2);
inline constexpr Engine::Color kLabFloor = Hex(0xDCE9F5);
inline constexpr Engine::Color kLabWall = Hex(0xB8CFE6);
inline constexpr Engine::Color kNight = Hex(0x1B2550);
inline constexpr Engine::Color kShadow = Hex(0x0B1220);

// --- type (canvas units at the reference resolution)
inline constexpr const char* kFont = "DejaVuSans";
inline constexpr int kDisplaySize = 72;
inline constexpr int kTitleSize = 56;
inline constexpr int kHeadingSize = 44;
inline constexpr int kBodySize = 36;
inline constexpr int kLabelSize = 30;
inline constexpr int kCaptionSize = 26;

// --- spacing
inline constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};
inline constexpr float kUnit = 8.0f;
inline constexpr float kPadding = 32.0f;
inline constexpr float kGap = 24.0f;
inline constexpr float kScreenMargin = 48.0f;
inline constexpr float kPanelRadius = 28.0f;
inline constexpr float kButtonRadius = 20.0f;
inline constexpr float kMinTapHeight = 120.0f;
inline constexpr float kButtonHeight = 128.0f;
inline constexpr float kIconSize = 96.0f;
// The soft shadow spreads this far round a panel and drops this far below it.
inline constexpr float kShadowSpread = 16.0f;
inline constexpr float kShadowDrop = 12.0f;
// Popups leave this much of the screen's width either side.
inline constexpr float kPopupWidth = 880.0f;

// --- motion (seconds)
inline constexpr float kPopupScaleTime = 0.3f;
inline constexpr float kPopupFadeTime = 0.2f;
inline constexpr float kBubbleSlideTime = 0.25f;

// --- art, by resource path under Data/
namespace Art {
// Nine-sliced sprites (data assets with borders).
inline constexpr const char* kPanel = "UI/Art/Panel";
inline constexpr const char* kPanelShadow = "UI/Art/PanelShadow";
inline constexpr const char* kButton = "UI/Art/Button";
inline constexpr const char* kButtonOutline = "UI/Art/ButtonOutline";
inline constexpr const char* kPill = "UI/Art/Pill";
// Plain pictures.
inline constexpr const char* kCircle = "UI/Art/Circle";
inline constexpr const char* kBubbleTailLeft = "UI/Art/BubbleTailLeft";
inline constexpr const char* kBubbleTailRight = "UI/Art/BubbleTailRight";
inline constexpr const char* kIconClose = "UI/Art/IconClose";
inline constexpr const char* kIconFlask = "UI/Art/IconFlask";
inline constexpr const char* kIconGrant = "UI/Art/IconGrant";
inline constexpr const char* kIconReputation = "UI/Art/IconReputation";
inline constexpr const char* kIconFeed = "UI/Art/IconFeed";
inline constexpr const char* kIconCells = "UI/Art/IconCells";
inline constexpr const char* kIconNext = "UI/Art/IconNext";
inline constexpr const char* kScoreGood = "UI/Art/ScoreGood";
inline constexpr const char* kScoreBad = "UI/Art/ScoreBad";
}  // namespace Art

namespace Anim {
inline constexpr const char* kPopupBlock = "UI/Anim/PopupBlock";
inline constexpr const char* kMenuPanel = "UI/Anim/MenuPanel";
}  // namespace Anim

}  // namespace Vornel::UI::Theme
