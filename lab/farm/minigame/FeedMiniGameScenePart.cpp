// The feed mini-game's part of the lab scene: the game over the culture-dish screen, in the UI
// canvas's menu layer, and its button on the dish screen beside CLEAN DISH.
#include <string>

#include "base/scenes/LabSceneParts.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/Slider.h"
#include "foundation/variables/FloatVariable.h"
#include "gameui/GameUiKit.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/Theme.h"
#include "gameui/menus/ClosedAtStart.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/minigame/FeedMiniGame.h"
#include "lab/farm/ui/CultureDishScreen.h"
#include "gameui/drag/DishActionUI.h"
#include "lab/farm/ui/CultureDishSwapManager.h"

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = Vornel::UI::GameUiKit;
using Vornel::UI::TextStyle;
using namespace Vornel::Farm;
namespace Theme = Vornel::UI::Theme;

// Used for the anchors and the pivot alike, so a position is an offset from the parent's middle.
// The plunger depends on it: its pull limit is written in the same units as its anchored position
// but compared with its local x.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// The bar: its track, and the scoring zone the difficulty sizes within it.
constexpr float kBarWidth = 700.0f;
constexpr float kBorder = 10.0f;
constexpr float kPullBack = -260.0f;

// Leaves raycastTarget at its default and returns the image, so the caller turns it off for
// decoration and keeps it on a part that must take a press.
Engine::Image* Face(Node& node, const char* art, Engine::Color color, Engine::Image::Type type = Engine::Image::Type::Sliced) {
    auto* image = node.AddComponent<Engine::Image>();
    image->sprite = Kit::Art(art);
    image->type = type;
    image->color = color;
    return image;
}

// The image takes no raycasts, so a shape lying over the plunger does not swallow the press meant
// for it.
Node& Box(Node& parent, const std::string& name, glm::vec2 at, glm::vec2 size, const char* art, Engine::Color color) {
    Node& node = Kit::Rect(parent, name, kCentre, kCentre, kCentre, at, size).GetNode();
    Face(node, art, color)->raycastTarget = false;
    return node;
}

// The syringe, needle to the right: the barrel with the medium it draws in, and the plunger that is
// pulled back to the left.
SyringePullBack* BuildSyringe(Node& parent, Node*& syringeNode) {
    Node& syringe = Kit::Rect(parent, "Syringe", kCentre, kCentre, kCentre, {0.0f, -190.0f}, {900.0f, 200.0f}).GetNode();
    syringeNode = &syringe;
    Box(syringe, "Needle", {380.0f, 0.0f}, {120.0f, 14.0f}, Theme::Art::kPill, Theme::kMutedText);
    Box(syringe, "Tip", {318.0f, 0.0f}, {40.0f, 50.0f}, Theme::Art::kButton, Theme::kBorder);
    Box(syringe, "BarrelRim", {90.0f, 0.0f}, {492.0f, 132.0f}, Theme::Art::kButton, Theme::kBorder);
    Box(syringe, "Barrel", {90.0f, 0.0f}, {480.0f, 120.0f}, Theme::Art::kButton, Theme::kPanelAlt);
    // Authored at its full width: SyringePullBack reads the 460 and the x of 90 as the filled
    // state before it collapses the bar, so resizing it here also changes what a pull scales.
    RectTransform& feed = Kit::Rect(syringe, "Medium", kCentre, kCentre, kCentre, {90.0f, 0.0f}, {460.0f, 96.0f});
    Face(feed.GetNode(), Theme::Art::kButton, Theme::kFeed)->raycastTarget = false;
    // The marks fall at x -90, -10, 70, 150 and 230, within the barrel's span of -150 to 330.
    for (int i = 0; i < 5; ++i)
        Box(syringe, "Mark" + std::to_string(i), {-90.0f + 80.0f * static_cast<float>(i), 40.0f}, {6.0f, 30.0f}, Theme::Art::kPill,
            Theme::kBorder);
    // The plunger: its head, the finger's place, and a rod into the barrel.
    Node& plunger = Kit::Rect(syringe, "Plunger", kCentre, kCentre, kCentre, {0.0f, 0.0f}, {120.0f, 180.0f}).GetNode();
    // Runs 360 units right from the plunger's middle. At rest it ends at -190 + 360 = 170; fully
    // pulled it ends at -450 + 360 = -90, still 60 units inside the barrel's left edge at -150.
    Box(plunger, "Rod", {180.0f, 0.0f}, {360.0f, 30.0f}, Theme::Art::kPill, Theme::kInk);
    Node& head = Kit::Rect(plunger, "Head", kCentre, kCentre, kCentre, {-10.0f, 0.0f}, {40.0f, 170.0f}).GetNode();
    Face(head, Theme::Art::kPill, Theme::kInk)->raycastTarget = false;
    // The whole plunger takes the press: a generous target for a thumb.
    Face(plunger, Theme::Art::kCircle, Theme::WithAlpha(Theme::kPanel, 0.0f), Engine::Image::Type::Simple);
    // Placed before the component is added, because SyringePullBack takes the position it finds as
    // the rest that Reset returns to.
    RectTransform::Of(plunger).SetAnchoredPosition({-190.0f, 0.0f});
    return plunger.AddComponentWith<SyringePullBack>([&](SyringePullBack& s) {
        // A local x, not a distance: the plunger stops at -190 - 260 = -450.
        s.maxPullBack = -190.0f + kPullBack;
        s.feedTransform = &feed;
    });
}

void AddFeedMiniGame(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    const std::string layer = std::string(Vornel::UI::GameUiTemplates::kGameUiCanvas) + "/" + Vornel::UI::GameUiTemplates::kMenuLayer;
    Node* menus = world.Find(layer);
    Node* farmNode = world.Find("FarmManager");
    Node* dishScreen = world.Find(layer + "/" + CultureDishScreen::kNodeName);
    // A scene lacking the menu layer, the farm or the dish screen gets no game; nothing has been
    // built by this point.
    if (menus == nullptr || farmNode == nullptr || dishScreen == nullptr) return;
    auto* farm = farmNode->GetComponent<FarmManager>();

    // Held until the tree is built and its references are set. A return added between here and
    // ReleaseActivation would leave the world held.
    world.HoldActivation();
    Node& root = *menus->AddChild("FeedMiniGame");
    RectTransform::Of(root).Stretch();
    Kit::Scrim(root, "Scrim", Theme::kScrim, true);
    Kit::Panel panel = Kit::MakePanel(root, "Panel", {940.0f, 1160.0f}, {0.0f, 0.0f});
    Node& body = panel.body->GetNode();
    Kit::MakeTitleBar(body, "Feed the cells", false);
    Engine::Text* how = Kit::Label(body, "HowTo",
                                   "Hold the plunger to start the marker. Pull it back to slow the marker down, and let go "
                                   "when it is in the green!",
                                   TextStyle::Body, Theme::kMutedText);
    how->GetRectTransform().Set(kCentre, kCentre, kCentre, {0.0f, 330.0f}, {820.0f, 150.0f});
    how->lineSpacing = 1.15f;

    RectTransform& bar = Kit::Rect(body, "Bar", kCentre, kCentre, kCentre, {0.0f, 140.0f}, {kBarWidth, 90.0f});
    Face(bar.GetNode(), Theme::Art::kPill, Theme::kAccentSoft)->raycastTarget = false;
    RectTransform& zone = Kit::Fill(bar.GetNode(), "Zone");
    Face(zone.GetNode(), Theme::Art::kPill, Theme::kFeed)->raycastTarget = false;
    Box(bar.GetNode(), "Centre", {0.0f, 0.0f}, {8.0f, 90.0f}, Theme::Art::kPill, Theme::kPanel);
    // Inset by 20 units at the left and right, so the 30-unit marker, centred on either end, still
    // lies inside the bar.
    RectTransform& area = Kit::Fill(bar.GetNode(), "HandleArea", 20.0f, 0.0f, 20.0f, 0.0f);
    RectTransform& handle = Kit::Rect(area.GetNode(), "Marker", kCentre, kCentre, kCentre, {0.0f, 0.0f}, {30.0f, 140.0f});
    Face(handle.GetNode(), Theme::Art::kPill, Theme::kInk)->raycastTarget = false;
    auto* slider = bar.GetNode().AddComponentWith<Engine::Slider>([&](Engine::Slider& s) {
        s.handleRect = &handle;
        s.interactable = false;
    });
    // A symmetric range puts the bar's centre at 0, so the marker's distance from it is the
    // absolute value, from 0 to 1, the same span SetDifficulty clamps to.
    slider->SetMinValue(-1.0f);
    slider->SetMaxValue(1.0f);
    auto* background = bar.GetNode().AddComponentWith<PositionFeedBackground>([&](PositionFeedBackground& b) {
        b.greenZone = &zone;
        // Area and border add up to the bar's width. At difficulty 0.5 the inset is (0.5 x 690 +
        // 10) / 2 = 177.5 a side, which leaves a zone of 345; at 0 the zone is 690 wide.
        b.areaWidth = kBarWidth - kBorder;
        b.borderWidth = kBorder;
    });

    Node* syringeNode = nullptr;
    SyringePullBack* grip = BuildSyringe(body, syringeNode);
    auto* cancel = Kit::MakeButton(body, "Cancel", "NOT NOW", Vornel::UI::ButtonStyle::Secondary, {400.0f, Theme::kButtonHeight},
                                   {0.0f, -470.0f});
    // Read once, while the scene is built. Without the asset the game keeps its own default of
    // 0.5.
    const auto* difficulty = Engine::Assets::Load<Qev::Variables::FloatVariable>("Data/Farm/MiniGame/FeedGameDifficulty");
    auto* game = root.AddComponentWith<FeedMiniGame>([&](FeedMiniGame& g) {
        g.cancelButton = cancel;
        g.syringeGrip = grip;
        g.slider = slider;
        g.gameDifficultyBackground = background;
        // The farm's node can exist without the component, so the pointer is tested here as well.
        g.dishUpgrade = farm != nullptr ? farm->currentCultureDishUpgrade : nullptr;
        g.farmManager = farm;
        g.syringeObject = syringeNode;
        if (difficulty != nullptr) g.SetDifficulty(difficulty->Value());
    });
    // The game keeps the subscription, since the handler captures a bare pointer to it.
    game->Keep(cancel->onClick.Add([game] { game->Cancel(); }));
    root.AddComponent<Vornel::UI::ClosedAtStart>();
    world.ReleaseActivation();

    // On the dish screen, beside CLEAN DISH: the game for the dish on show, while feeding is open.
    // In the screen's lower part, which slides away with CLEAN DISH while a split is drawn.
    Node* content = dishScreen->Find("Panel/Content/Lower");
    // The game is already built and activation released, so leaving here costs just the button.
    if (content == nullptr) return;
    auto* button = Kit::MakeButton(*content, "FeedGame", "FEED GAME", Vornel::UI::ButtonStyle::Secondary, {230.0f, Theme::kMinTapHeight},
                                   {175.0f, CultureDishScreen::kCleanY});
    if (button->textComponent) button->textComponent->fontSize = Theme::kLabelSize;
    // The button sits in the dish screen's tree, not the game's, so the handler holds a reference
    // it can test on a click.
    Engine::Ref<FeedMiniGame> feedGame = game;
    game->Keep(button->onClick.Add([feedGame] {
        if (!feedGame) return;
        // Feeding by hand and by the game open together.
        if (CultureDishSwapManager::Exist() && CultureDishSwapManager::instance->feedButton &&
            !CultureDishSwapManager::instance->feedButton->IsUnlocked())
            return;
        feedGame->Activate();
    }));
}

// After the culture-dish screen, which takes the game's button.
const Vornel::LabScenePart feedGamePart(225, "FeedMiniGame", AddFeedMiniGame);

}  // namespace
