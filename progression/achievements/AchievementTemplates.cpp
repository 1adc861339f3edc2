/*
 * Builds three object templates in code: each builder gets an empty root, hangs nodes and
 * components under it and wires them to each other by pointer. The registrars at the end tie each
 * builder to its template name, under which the scene instantiates it. The node names are part of
 * the contract, since the scene finds the count, the badge list and the popup's texts by path.
 * Texts and pictures set here are starting values that the achievement components replace at run
 * time.
 */
#include "progression/achievements/AchievementTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "gameui/AnimationEvents.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "gameui/menus/ClosedAtStart.h"
#include "gameui/menus/MenuTemplates.h"
#include "progression/achievements/AchievementButton.h"
#include "progression/achievements/AchievementCard.h"
#include "progression/achievements/AchivementDataAsset.h"
#include "progression/achievements/AchivementPopupManager.h"

namespace Vornel::Achivements {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = UI::GameUiKit;
using UI::TextStyle;
namespace Theme = UI::Theme;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr const char* kTrophy = "Achivements/Art/Trophy";
constexpr const char* kPopupAnim = "Achivements/Anim/AchievementPopup";
// The badge's other round parts are sized from this: the middle disc is 300 - 76 = 224 across and
// the star 300 - 60 = 240.
constexpr float kRing = 300.0f;
// From the top of a cell, the ring takes 20 to 320 and the name 370 to 430, which leaves 40 below
// it.
constexpr float kRowHeight = 470.0f;

// Adds a stretchable background that takes no part in raycasts, so it cannot catch a press or a
// drag meant for something else.
Engine::Image* Sliced(Node& node, const char* art, Engine::Color color) {
    auto* image = node.AddComponent<Engine::Image>();
    image->sprite = Kit::Art(art);
    image->type = Engine::Image::Type::Sliced;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// Loads the whole list just to count it. The menu does this once, while it is built, so the total
// in its text stays as it was then.
int AchievementCount() {
    return static_cast<int>(Engine::Assets::LoadAll<AchivementDataAsset>(AchivementDataAsset::DATA_LOCATION).size());
}

}  // namespace

void AchievementTemplates::BuildAchievementsMenu(Node& root) {
    UI::MenuTemplates::Frame frame = UI::MenuTemplates::BuildFrame(root, {"Achievements", {}, {984.0f, 1600.0f}, {0.0f, -40.0f}});
    auto* menu = root.AddComponent<UI::PopUpMenuEditorController>();
    UI::MenuTemplates::Wire(*menu, frame);
    // Everything below hangs from this page. The names "Summary", "Count", "Badges" and "Content"
    // must match kCountPath and kButtonContentPath, or the scene finds no node to wire.
    Node& page = *frame.pages[0];

    // How many are done, beside the trophy.
    RectTransform& summary = Kit::Rect(page, "Summary", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 150.0f});
    RectTransform& badge = Kit::Badge(summary.GetNode(), "Trophy", kTrophy, Theme::kGrant, {0.0f, 0.0f}, 132.0f);
    // Moves the badge to the left edge: 66 is half of its 132, so with a centred pivot its left
    // side lies kGap from the edge.
    badge.Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {Theme::kGap + 66.0f, 0.0f}, {132.0f, 132.0f});
    Engine::Text* count = Kit::Label(summary.GetNode(), "Count", "0", TextStyle::Display, Theme::kInk, TextAlignment::MiddleRight);
    count->fontStyle = Engine::FontStyle::Bold;
    count->wrap = false;
    // The pivot is on the right at 262, so the number grows to the left, while the "of" text
    // starts at 282. The gap of 20 stays the same whether the count is 9 or 10.
    count->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, {1.0f, 0.5f}, {262.0f, 4.0f}, {120.0f, 96.0f});
    Engine::Text* outOf = Kit::Label(summary.GetNode(), "OutOf", "of " + std::to_string(AchievementCount()) + " complete",
                                     TextStyle::Heading, Theme::kMutedText, TextAlignment::MiddleLeft);
    outOf->wrap = false;
    outOf->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {282.0f, 0.0f}, {600.0f, 70.0f});

    // What the tapped badge asks for.
    RectTransform& card = Kit::Rect(page, "Card", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -174.0f}, {0.0f, 250.0f});
    Sliced(card.GetNode(), Theme::Art::kPanel, Theme::kPanelAlt);
    Engine::Text* title = Kit::Label(card.GetNode(), "Title", "Tap a badge", TextStyle::Heading, Theme::kInk,
                                     TextAlignment::MiddleLeft);
    title->fontStyle = Engine::FontStyle::Bold;
    title->wrap = false;
    // With wrapping off, a long title shrinks from the heading size towards the body size instead
    // of taking a second line.
    title->bestFit = true;
    title->minSize = Theme::kBodySize;
    title->maxSize = Theme::kHeadingSize;
    title->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -Theme::kPadding}, {-2.0f * Theme::kPadding - 16.0f, 64.0f});
    Engine::Text* description = Kit::Label(card.GetNode(), "Description",
                                           "Each ring fills as you get closer. A finished one earns its star.",
                                           TextStyle::Body, Theme::kMutedText, TextAlignment::UpperLeft);
    description->lineSpacing = 1.1f;
    // The anchors span the card, so the size is relative to it: 250 - 136 leaves a height of 114,
    // from 112 to 226 below the card's top.
    description->GetRectTransform().Set({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -112.0f},
                                        {-2.0f * Theme::kPadding - 16.0f, -136.0f});
    // The card component points at labels of this menu, so it must not be kept when the scene
    // changes.
    card.GetNode().AddComponentWith<AchievementCard>([&](AchievementCard& c) {
        c.doNotDestoryOnLoad = false;
        c.title = title;
        c.description = description;
    });

    // Two rows of badges, a column every 450 units, dragged sideways.
    RectTransform& view = Kit::Fill(page, "Badges", 0.0f, 0.0f, 0.0f, 174.0f + 250.0f + Theme::kGap);
    view.GetNode().AddComponent<Engine::RectMask2D>();
    // Invisible, but it gives the view a surface to drag on between the badges.
    view.GetNode().AddComponent<Engine::Image>()->color = Engine::Color::Clear();
    RectTransform& content = Kit::Rect(view.GetNode(), "Content", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f},
                                       {AchivementPopupManager::ContentWidth(0), 2.0f * kRowHeight});
    auto* grid = content.GetNode().AddComponent<Engine::GridLayoutGroup>();
    grid->cellSize = {AchivementPopupManager::kColumnWidth, kRowHeight};
    // Cells run down before they run across: the first two badges make the first column, and the
    // third starts the next one at the top.
    grid->startAxis = Engine::GridLayoutGroup::StartAxis::Vertical;
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 2;
    auto* scroll = view.GetNode().AddComponent<Engine::ScrollRect>();
    scroll->content = &content;
    scroll->viewport = &view;
    scroll->vertical = false;
    root.AddComponent<UI::ClosedAtStart>();
}

void AchievementTemplates::BuildAchievementButton(Node& root) {
    RectTransform::Of(root).Set(kCentre, kCentre, kCentre, {0.0f, 0.0f}, {AchivementPopupManager::kColumnWidth, kRowHeight});
    // The clear image covers the whole cell and is what gets pressed, so a tap beside the ring
    // counts too. The ring's own pictures are taken out of raycasts for the same reason.
    auto* hit = root.AddComponent<Engine::Image>();
    hit->color = Engine::Color::Clear();
    auto* button = root.AddComponent<Engine::Button>();
    button->targetGraphic = hit;
    // The target graphic is invisible, so a tint on press would have nothing to show on.
    button->transition = Engine::Selectable::Transition::None;

    RectTransform& ring = Kit::Rect(root, "Ring", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -20.0f}, {kRing, kRing});
    Engine::Image* track = Kit::Icon(ring.GetNode(), "Track", "UI/Art/Ring", {0.0f, 0.0f}, kRing);
    track->color = Theme::kBorder;
    track->raycastTarget = false;
    // The same art at the same size as the track, so the coloured part lies exactly over the grey
    // one as it fills.
    Engine::Image* progress = Kit::Icon(ring.GetNode(), "Progress", "UI/Art/Ring", {0.0f, 0.0f}, kRing);
    progress->color = Theme::kFeed;
    progress->type = Engine::Image::Type::Filled;
    progress->fillMethod = Engine::Image::FillMethod::Radial360;
    progress->fillOrigin = 2;
    progress->fillAmount = 0.0f;
    progress->raycastTarget = false;
    // Until it is done: the category on a soft disc.
    Engine::Image* middle = Kit::Icon(ring.GetNode(), "Middle", Theme::Art::kCircle, {0.0f, 0.0f}, kRing - 76.0f);
    middle->color = Theme::kMutedText;
    middle->raycastTarget = false;
    // This icon stays for an achievement without a category, as Init replaces it only when the
    // asset has a type.
    Engine::Image* type = Kit::Icon(middle->GetNode(), "Type", Theme::Art::kIconCells, {0.0f, 0.0f}, 120.0f);
    type->raycastTarget = false;
    Engine::Image* star = Kit::Icon(ring.GetNode(), "Star", "Achivements/Art/StarEasy", {0.0f, 0.0f}, kRing - 60.0f);
    star->raycastTarget = false;
    // Hidden until OnAchievementUpdate finds the achievement complete; Init also swaps the sprite
    // for the one of its difficulty.
    star->GetNode().SetActive(false);

    Engine::Text* name = Kit::Label(root, "Name", "", TextStyle::Body, Theme::kInk);
    name->fontStyle = Engine::FontStyle::Bold;
    name->wrap = false;
    name->bestFit = true;
    name->minSize = Theme::kCaptionSize;
    name->maxSize = Theme::kBodySize;
    name->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {410.0f, 60.0f});
    root.AddComponentWith<AchievementButton>([&](AchievementButton& b) {
        b.titleText = name;
        b.greenCircle = progress;
        // The node is handed over rather than the image, so that hiding it takes the category
        // icon, its child, along.
        b.midCircleItem = &middle->GetNode();
        b.starImage = star;
        b.typeImage = type;
        b.button = button;
    });
}

void AchievementTemplates::BuildAchievementPopup(Node& root) {
    RectTransform::Of(root).Stretch();
    auto* group = root.AddComponent<Engine::CanvasGroup>();
    // It tells, it never stands in the way.
    group->blocksRaycasts = false;
    group->interactable = false;
    Kit::Panel card = Kit::MakePanel(root, kPopupCardPath, {940.0f, 250.0f});
    // The pivot is at the card's bottom and the anchor at the top of the screen, so at rest the
    // card sits wholly above the edge, 40 clear of it, until the animation brings it down.
    card.root->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {940.0f, 250.0f});
    card.body->raycastTarget = false;
    Node& body = card.body->GetNode();
    RectTransform& badge = Kit::Badge(body, "Trophy", kTrophy, Theme::kGrant, {0.0f, 0.0f}, 170.0f);
    badge.Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {Theme::kPadding + 85.0f, 0.0f}, {170.0f, 170.0f});
    // Where the texts begin: past the padding, the 170 wide badge and one gap. Their widths take
    // off left and the padding again, so they end one padding short of the right side.
    const float left = Theme::kPadding + 170.0f + Theme::kGap;
    Engine::Text* caption = Kit::Label(body, "Caption", "ACHIEVEMENT UNLOCKED", TextStyle::Caption, Theme::kAccent,
                                       TextAlignment::MiddleLeft);
    caption->fontStyle = Engine::FontStyle::Bold;
    caption->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {left, -28.0f}, {-left - Theme::kPadding, 40.0f});
    // Title and description start empty; the scene finds both by name under "Body" and hands them
    // to the popup manager. Downwards, the caption takes 28 to 68, the title 70 to 130, and the
    // description starts at 136.
    Engine::Text* title = Kit::Label(body, "Title", "", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleLeft);
    title->fontStyle = Engine::FontStyle::Bold;
    title->wrap = false;
    title->bestFit = true;
    title->minSize = Theme::kBodySize;
    title->maxSize = Theme::kHeadingSize;
    title->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {left, -70.0f}, {-left - Theme::kPadding, 60.0f});
    Engine::Text* description = Kit::Label(body, "Description", "", TextStyle::Label, Theme::kMutedText, TextAlignment::UpperLeft);
    description->lineSpacing = 1.1f;
    description->GetRectTransform().Set({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {left, -136.0f}, {-left - Theme::kPadding, -156.0f});

    auto* animator = root.AddComponentWith<Engine::Animator>([](Engine::Animator& a) {
        // It shows over menus and stories, which pause the game.
        a.updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
        a.SetController(Engine::Assets::Load<Engine::AnimatorController>(kPopupAnim));
    });
    (void)animator;
    // Sits on the root beside the animator, because the scene fetches both components from that
    // node.
    root.AddComponent<UI::AnimationEvents>();
}

namespace {
// Constructed during static initialization, before any scene asks for a template by name. A new
// template needs its own registrar here.
const Engine::TemplateRegistrar registerMenu(AchievementTemplates::kAchievementsMenu, AchievementTemplates::BuildAchievementsMenu);
const Engine::TemplateRegistrar registerButton(AchievementTemplates::kAchievementButton, AchievementTemplates::BuildAchievementButton);
const Engine::TemplateRegistrar registerPopup(AchievementTemplates::kAchievementPopup, AchievementTemplates::BuildAchievementPopup);
}  // namespace

}  // namespace Vornel::Achivements
