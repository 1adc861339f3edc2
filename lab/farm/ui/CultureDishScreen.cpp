/*
 * Builds the node tree of the dish screen in code and connects it to the farm. Small helpers add
 * one kind of part each and hand back pointers or append to a list; Build calls them from back to
 * front, because later children draw over earlier ones. At the end it passes the collected parts
 * to the swap manager and the farm, which work on them from then on. Order inside Build therefore
 * matters twice: for what covers what, and because later wiring reads fields set earlier. The
 * linked menus and the farm's current upgrade have to be in place before the call.
 */
#include "lab/farm/ui/CultureDishScreen.h"

#include <cmath>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIParticleSystem.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/actions/CleanDishUI.h"
#include "lab/farm/actions/DifferentateDishUI.h"
#include "lab/farm/actions/FeedDishUI.h"
#include "lab/farm/actions/FreezeDishUI.h"
#include "lab/farm/actions/SplitDishUI.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "lab/farm/ui/CurrentCultureDishUI.h"
#include "lab/farm/ui/SideCultureDishUI.h"
#include "lab/farm/ui/SupplierLinkUI.h"
#include "lab/farm/visuals/CultureDishCellVisualController.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "gameui/drag/DishActionController.h"
#include "lab/farm/ui/CellSelectUI.h"
#include "gameui/menus/ClosedAtStart.h"
#include "gameui/menus/MenuTemplates.h"
#include "staff/ui/StaffSelectUI.h"
#include "gameui/menus/SupplierUIMenu.h"
#include "presentation/widgets/LerpToSlider.h"
#include "presentation/widgets/SlidingNumberText.h"
#include "presentation/widgets/SlidingNumberTextWithVar.h"

namespace Vornel::Farm {

namespace {

using Engine::Color;
using Engine::Image;
using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = UI::GameUiKit;
using UI::TextStyle;
namespace Theme = UI::Theme;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Both the number of pictures made and the divisor in CellPlace, so a change here also moves every
// place in the spiral.
constexpr int kCellPictures = 20;
// The outermost place lies about 225 from the centre; with half a picture, 52, added, the pool
// reaches about 277 and stays inside the dish's radius of 310.
constexpr float kCellSize = 104.0f;
constexpr float kTile = 124.0f;
constexpr float kSlotSize = 170.0f;
constexpr float kBarWidth = 430.0f;
constexpr float kBarHeight = 30.0f;

constexpr const char* kArt = "Farm/UI/Art/";
constexpr const char* kAnim = "Farm/UI/Anim/";
const Color kNotReady = Theme::Hex(0xC9D1DD);
const Color kDeadFill = Theme::Hex(0xAEB7C4);

// For the farm's own pictures: Art("IconLock") gives "Farm/UI/Art/IconLock". The names in
// Theme::Art are passed to the helpers as they are, without this prefix.
std::string Art(const char* name) { return std::string(kArt) + name; }

template <class T>
T* Asset(const std::string& path) {
    return Engine::Assets::Load<T>(path);
}

Image* Picture(Node& parent, const std::string& name, const std::string& art, glm::vec2 position, float size) {
    return Kit::Icon(parent, name, art, position, size);
}

// Sliced drawing keeps the rounded ends in shape at very different sizes, from a 430 by 30 bar to
// a 900 by 112 chip. The image is returned because callers still adjust it: they turn its raycast
// off, and the bar overlay replaces the draw type.
Image* SlicedFace(Node& node, const char* art, Color color) {
    auto* image = node.AddComponent<Image>();
    image->sprite = Kit::Art(art);
    image->type = Image::Type::Sliced;
    image->color = color;
    return image;
}

// A round button of the header: white disc, icon in ink.
Engine::Button* RoundButton(Node& parent, const std::string& name, const std::string& icon, glm::vec2 position) {
    RectTransform& rect = Kit::Rect(parent, name, kCentre, kCentre, kCentre, position, {Theme::kMinTapHeight, Theme::kMinTapHeight});
    auto* disc = rect.GetNode().AddComponent<Image>();
    disc->sprite = Kit::Art(Theme::Art::kCircle);
    auto* button = rect.GetNode().AddComponent<Engine::Button>();
    button->targetGraphic = disc;
    Kit::Tint(*button, Theme::kPanel, Theme::kSecondaryPressed);
    Picture(rect.GetNode(), "Icon", icon, {0.0f, 0.0f}, 72.0f)->color = Theme::kInk;
    return button;
}

// A white pill of the info row.
Node& Chip(Node& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = Kit::Rect(parent, name, kCentre, kCentre, kCentre, position, size);
    SlicedFace(rect.GetNode(), Theme::Art::kPill, Theme::kPanel)->raycastTarget = false;
    return rect.GetNode();
}

// The position is the middle of the box, whatever the alignment. A left-aligned label at x -270
// with width 200 therefore starts at -370, and a right-aligned one ends at -170. With wrapping
// off, a long text stays on one line and does not grow downwards.
Engine::Text* Text(Node& parent, const std::string& name, const std::string& text, TextStyle style, Color color,
                   TextAlignment alignment, glm::vec2 position, glm::vec2 size) {
    Engine::Text* label = Kit::Label(parent, name, text, style, color, alignment);
    label->GetRectTransform().Set(kCentre, kCentre, kCentre, position, size);
    label->wrap = false;
    return label;
}

// A display-only bar: the player reads it, never drags it.
Qev::UI::LerpToSlider* Bar(Node& parent, const std::string& name, glm::vec2 position, Color fill, Image** overlay = nullptr) {
    // The pivot is on the left edge, so the position names the bar's left end and not its middle:
    // placed at x -160, a bar of 430 runs to 270.
    RectTransform& rect = Kit::Rect(parent, name, kCentre, kCentre, {0.0f, 0.5f}, position, {kBarWidth, kBarHeight});
    Node& node = rect.GetNode();
    SlicedFace(node, Theme::Art::kPill, Theme::kPanelAlt)->raycastTarget = false;
    RectTransform& area = Kit::Fill(node, "FillArea");
    RectTransform& fillRect = Kit::Fill(area.GetNode(), "Fill");
    SlicedFace(fillRect.GetNode(), Theme::Art::kPill, fill)->raycastTarget = false;
    // Made after the fill area so that it draws over the fill. Callers that pass no overlay
    // pointer get a bar without this layer.
    if (overlay != nullptr) {
        RectTransform& blocked = Kit::Fill(node, "Unavailable");
        Image* image = SlicedFace(blocked.GetNode(), Theme::Art::kPill, Theme::WithAlpha(Theme::kMutedText, 0.45f));
        // Has to follow SlicedFace, which sets the type to Sliced; the fill amount works with the
        // Filled type.
        image->type = Image::Type::Filled;
        image->fillMethod = Image::FillMethod::Horizontal;
        // Fills from the right end, opposite to the bar's own fill. An amount of 0.25 covers the
        // last 107.5 of the 430 units; the starting 0 covers nothing until the farm changes it.
        image->fillOrigin = 1;
        image->fillAmount = 0.0f;
        image->raycastTarget = false;
        *overlay = image;
    }
    // The slider comes first because the LerpToSlider on the same node is given a pointer to it.
    // That second component is what callers receive and what the farm later holds.
    auto* slider = node.AddComponentWith<Engine::Slider>([&](Engine::Slider& s) {
        s.fillRect = &fillRect;
        s.interactable = false;
        s.transition = Engine::Selectable::Transition::None;
    });
    return node.AddComponentWith<Qev::UI::LerpToSlider>([&](Qev::UI::LerpToSlider& l) { l.slider = slider; });
}

// Pointers into one finished row, not owned here. Build uses the node to add extras to a row, the
// bar for the farm's sliders and the value text for the number views.
struct StatRow {
    Node* node = nullptr;
    Qev::UI::LerpToSlider* bar = nullptr;
    Engine::Text* value = nullptr;
};

// Stretches across the card's width, with its parts placed from the row's centre. The value box
// spans 298 to 458, clear of the bar that ends at 270. Build later finds the live row's label by
// the name "Caption", so renaming that child breaks the lookup.
StatRow Row(Node& card, const std::string& name, const std::string& icon, const std::string& caption, float y, Color fill,
            Image** overlay = nullptr) {
    StatRow row;
    row.node = &Kit::Rect(card, name, {0.0f, 0.5f}, {1.0f, 0.5f}, kCentre, {0.0f, y}, {0.0f, 88.0f}).GetNode();
    Picture(*row.node, "Icon", icon, {-420.0f, 0.0f}, 72.0f);
    Text(*row.node, "Caption", caption, TextStyle::Label, Theme::kInk, TextAlignment::MiddleLeft, {-270.0f, 0.0f}, {200.0f, 48.0f})
        ->fontStyle = Engine::FontStyle::Bold;
    row.bar = Bar(*row.node, "Bar", {-160.0f, 0.0f}, fill, overlay);
    row.value = Text(*row.node, "Value", "0", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleRight, {378.0f, 0.0f},
                     {160.0f, 64.0f});
    return row;
}

// The dish action tiles and their captions; the tile is what moves.
struct Tile {
    Node* tile = nullptr;
    Image* face = nullptr;
};

// Any Action used here needs the drag fields set below. The helper covers what the four actions
// share and registers the result with the controller; the farm, the unlock variable and other
// fields particular to an action are set by Build afterwards. Pass made when more pictures must go
// on the tile, as the feed action does.
template <class Action>
Action* ActionTile(Node& column, const std::string& name, const std::string& caption, const std::string& icon, float y,
                   UI::DishActionController& controller, Tile* made = nullptr) {
    Node& slot = Kit::Rect(column, name, kCentre, kCentre, kCentre, {CultureDishScreen::kActionX, y}, {220.0f, 176.0f}).GetNode();
    Text(slot, "Caption", caption, TextStyle::Caption, Theme::kInk, TextAlignment::MiddleCenter, {0.0f, -66.0f},
         {220.0f, 32.0f})
        ->fontStyle = Engine::FontStyle::Bold;
    // Within the slot the tile spans -46 to 78 in height and the caption -82 to -50, so the two do
    // not touch while the tile is at rest. The caption belongs to the slot and stays behind when
    // the tile is dragged.
    RectTransform& tileRect = Kit::Rect(slot, "Tile", kCentre, kCentre, kCentre, {0.0f, 16.0f}, {kTile, kTile});
    Node& tile = tileRect.GetNode();
    // Children draw over their parent: the tile's own node holds no picture, so the shadow can
    // sit under the face.
    Image* shadow = Picture(tile, "Shadow", Theme::Art::kCircle, {0.0f, -7.0f}, kTile);
    shadow->color = Theme::WithAlpha(Theme::kShadow, 0.16f);
    Image* face = Picture(tile, "Face", Theme::Art::kCircle, {0.0f, 0.0f}, kTile);
    // The tile's own node has no graphic, so the face is what the pointer can hit; without this
    // the tile could not be picked up by it.
    face->raycastTarget = true;
    Picture(tile, "Icon", icon, {0.0f, 0.0f}, 88.0f);
    auto* action = tile.AddComponentWith<Action>([&](Action& a) {
        a.image = face;
        a.interactableColor = Theme::kPanel;
        a.nonInteractableColor = kNotReady;
        // Relative to the 124-unit tile, a factor of 1.25 means 155 units and 1.5 means 186.
        a.scaleFactor = 1.25f;
        a.canUseScaleFactor = 1.5f;
        a.scaleSpeed = 3.0f;
        a.returnToInitialPosition = true;
        a.returnSpeed = 2400.0f;
        a.returnLerp = {Qev::EasingLerps::Cubic, Qev::EasingLerps::EaseOut};
        a.scaleLerp = {Qev::EasingLerps::Quad, Qev::EasingLerps::EaseOut};
        a.droppedLerp = {Qev::EasingLerps::Back, Qev::EasingLerps::EaseIn};
    });
    controller.dishActions.emplace_back(action);
    if (made != nullptr) *made = {&tile, face};
    return action;
}

// The pool's places: a sunflower spiral fills the disc evenly.
glm::vec2 CellPlace(int i) {
    // The golden angle in radians, about 137.5 degrees. Successive pictures turn by it, so
    // neighbours in the list land far apart and no spokes form.
    constexpr float kGolden = 2.39996323f;
    // The square root gives each picture an equal share of the disc's area; a plain ratio would
    // crowd the centre. The half step keeps the first one off the exact centre and the last inside
    // 228: index 0 lands at radius 36, index 19 at about 225.
    const float radius = 228.0f * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(kCellPictures));
    const float angle = static_cast<float>(i) * kGolden;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// Makes one reusable picture and appends it to the controller, so a picture's place in
// currentCells matches the index its position was worked out from.
void BuildCellPicture(Node& node, CultureDishCellVisualController& controller, int index) {
    RectTransform::Of(node).Set(kCentre, kCentre, kCentre, CellPlace(index), {kCellSize, kCellSize});
    node.AddComponent<Engine::CanvasGroup>();
    Node& body = Kit::Fill(node, "Body").GetNode();
    auto* bodyImage = body.AddComponent<Image>();
    bodyImage->preserveAspect = true;
    Node& face = Kit::Fill(node, "Face").GetNode();
    auto* faceImage = face.AddComponent<Image>();
    faceImage->preserveAspect = true;
    // The face covers the body, so it lets the pointer through to the body image beneath.
    faceImage->raycastTarget = false;
    auto* cell = node.AddComponentWith<CellVisual>([&](CellVisual& c) {
        c.mainUIImage = bodyImage;
        c.faceImage = faceImage;
        c.faceTransform = &face;
    });
    // Starts at zero size, which keeps the whole pool invisible until something scales a picture
    // up.
    node.GetTransform().SetLocalScale(glm::vec3(0.0f));
    controller.currentCells.emplace_back(cell);
}

// Makes two siblings at the same spot, a locked look and a holder with the working dish. The index
// must be 0 to 3, the length of kSlotX. The view is appended in call order, so index 0 is the
// first entry of the list the farm gets.
void BuildSlot(Node& row, int index, FarmManager& farm, std::vector<Engine::Ref<SideCultureDishUI>>& views) {
    const glm::vec2 at{CultureDishScreen::kSlotX[index], -10.0f};
    // Slot numbering starts at 2, so indexes 0 to 3 become dishes 2 to 5.
    const std::string number = std::to_string(index + 2);
    // Behind the slot, for while its dish is locked.
    Node& locked = Kit::Rect(row, "Locked" + number, kCentre, kCentre, kCentre, at, {kSlotSize, kSlotSize + 60.0f}).GetNode();
    Image* glass = Picture(locked, "Glass", Art("DishGlass"), {0.0f, 20.0f}, kSlotSize);
    glass->color = Theme::WithAlpha(Theme::kPanel, 0.7f);
    Picture(locked, "Lock", Art("IconLock"), {0.0f, 20.0f}, 64.0f);
    Text(locked, "Caption", "Locked", TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleCenter, {0.0f, -92.0f},
         {200.0f, 36.0f});

    // Larger than the locked box, 210 by 234 against 170 by 230, and wide enough to hide its
    // 200-unit caption too. It is added later and so draws on top.
    Node& holder = Kit::Rect(row, "Slot" + number, kCentre, kCentre, kCentre, at, {kSlotSize + 40.0f, kSlotSize + 64.0f}).GetNode();
    // Covers the locked look behind it while the dish is in use.
    holder.AddComponent<Image>()->color = Theme::kPanel;
    Node& dish = Kit::Rect(holder, "Dish", kCentre, kCentre, kCentre, {0.0f, 20.0f}, {kSlotSize, kSlotSize}).GetNode();
    auto* hit = dish.AddComponent<Image>();
    hit->sprite = Kit::Art(Art("DishGlass"));
    auto* button = dish.AddComponent<Engine::Button>();
    button->targetGraphic = hit;
    Kit::Tint(*button, Color::White(), Theme::kSecondaryPressed);
    // Each fill is 132.6 across, 0.78 of the slot, which leaves a margin to the rim. It starts
    // empty, and its amount is set through SideDishCellFillingUI.
    auto fill = [&](const char* name, Color colour) {
        Image* image = Picture(dish, name, Theme::Art::kCircle, {0.0f, 0.0f}, kSlotSize * 0.78f);
        // The dish fills from the bottom, like the medium in a flask.
        image->type = Image::Type::Filled;
        image->fillMethod = Image::FillMethod::Vertical;
        image->fillOrigin = 0;
        image->fillAmount = 0.0f;
        image->color = colour;
        image->raycastTarget = false;
        return image;
    };
    // Dead goes in before alive, so the live fill covers it where both reach; the grey shows just
    // where it rises higher than the live part.
    Image* dead = fill("DeadCells", kDeadFill);
    Image* alive = fill("AliveCells", Color::White());
    Picture(dish, "Rim", Art("DishRim"), {0.0f, 0.0f}, kSlotSize);
    Image* warning = Picture(dish, "Warning", Art("IconWarning"), {62.0f, 62.0f}, 56.0f);
    warning->SetEnabled(false);
    Text(holder, "Caption", "Dish " + number, TextStyle::Caption, Theme::kInk, TextAlignment::MiddleCenter, {0.0f, -92.0f},
         {200.0f, 36.0f})
        ->fontStyle = Engine::FontStyle::Bold;
    auto* filling = dish.AddComponentWith<SideDishCellFillingUI>([&](SideDishCellFillingUI& f) {
        f.deadCellImage = dead;
        f.aliveCellImage = alive;
    });
    auto* view = dish.AddComponentWith<SideCultureDishUI>([&](SideCultureDishUI& v) {
        v.feedLeftBeforeWarning = Asset<Qev::Variables::FloatVariable>("Farm/Settings/VAR_DISH_WARNING_FEED_LEFT");
        v.dishCapacityBeforeWarning = Asset<Qev::Variables::FloatVariable>("Farm/Settings/VAR_DISH_WARNING_CAPACITY");
        v.deadCellPercentBeforeWarning = Asset<Qev::Variables::FloatVariable>("Farm/Settings/VAR_DISH_WARNING_DEAD_SHARE");
        v.warningImage = warning;
        v.cultureDishUpgrade = farm.currentCultureDishUpgrade;
        v.fillingCellUI = filling;
        v.farmManager = &farm;
    });
    views.emplace_back(view);
    // Starts switched off, which leaves the locked look visible. The view is already in the list,
    // so the farm can reach it while its slot is inactive.
    holder.SetActive(false);
}

// Gives null when the layer has no child of that name. The lookup happens once, during Build, so a
// menu added to the layer later is not picked up and the link stays null.
template <class T>
T* InMenus(Node& menuLayer, const char* name) {
    Node* node = menuLayer.FindChild(name);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

}  // namespace

// Expects the layer to sit under a canvas, since the four actions are given the one found among
// the parents. Each call adds a new root and points the farm at the newest parts. The returned
// root carries the animator, the action controller and the swap manager.
Node* CultureDishScreen::Build(Node& menuLayer, FarmManager& farm) {
    Engine::World& world = menuLayer.GetWorld();
    // Paired with ReleaseActivation just before the return. An early return added in between would
    // leave the hold in place.
    world.HoldActivation();
    Node& root = *menuLayer.AddChild(kNodeName);
    RectTransform::Of(root).Stretch();
    Engine::Canvas* canvas = root.GetComponentInParent<Engine::Canvas>();
    auto* animator = root.AddComponent<Engine::Animator>();
    animator->SetController(Asset<Engine::AnimatorController>(std::string(kAnim) + "CultureDishScreen"));
    auto* controller = root.AddComponent<UI::DishActionController>();

    // --- the panel: everything the screen shows
    Node& panel = Kit::Fill(root, "Panel").GetNode();
    panel.AddComponent<Engine::CanvasGroup>();
    panel.AddComponent<Image>()->color = Theme::kLabFloor;
    Node& content = Kit::Fill(panel, "Content").GetNode();
    Image* sheen = Kit::Scrim(content, "Wall", Theme::WithAlpha(Theme::kLabWall, 0.35f), false);
    // Turns the scrim into a strip: anchored to both top corners with its pivot on the top edge,
    // it keeps the full width and hangs 200 down.
    sheen->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 200.0f});

    Node& header = Kit::Fill(content, "Header").GetNode();
    Engine::Button* back = RoundButton(header, "Back", Art("IconBack"), {kBackX, kHeaderY});
    Engine::Text* title = Text(header, "Title", "Culture dishes", TextStyle::Title, Theme::kInk, TextAlignment::MiddleCenter,
                               {0.0f, kHeaderY}, {620.0f, 80.0f});
    (void)title;
    Engine::Button* suppliers = RoundButton(header, "Suppliers", Art("IconSupplier"), {kSupplierX, kHeaderY});
    // RoundButton tints its icon with ink; white lets the supplier picture show its own colours.
    // The lookup relies on RoundButton naming that child "Icon".
    suppliers->GetNode().FindChild("Icon")->GetComponent<Image>()->color = Color::White();

    // --- the displayed dish's type and live count
    Node& info = Kit::Fill(content, "Info").GetNode();
    Node& typeChip = Chip(info, "Type", {-262.0f, 716.0f}, {460.0f, 104.0f});
    // Starts with the same picture the farm is later given for a dish that is empty or all dead,
    // which matches the "Empty" label beside it.
    Image* typeIcon = Picture(typeChip, "TypeIcon", Theme::Art::kIconCells, {-168.0f, 0.0f}, 80.0f);
    Engine::Text* typeText = Text(typeChip, "TypeName", "Empty", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleLeft,
                                  {40.0f, 0.0f}, {300.0f, 64.0f});
    Node& liveChip = Chip(info, "Live", {262.0f, 716.0f}, {460.0f, 104.0f});
    Engine::Text* liveCount = Text(liveChip, "Count", "0", TextStyle::Heading, Theme::kPrimary, TextAlignment::MiddleRight,
                                   {-70.0f, 0.0f}, {220.0f, 64.0f});
    Text(liveChip, "Words", "live cells", TextStyle::Label, Theme::kMutedText, TextAlignment::MiddleLeft, {152.0f, 0.0f},
         {200.0f, 48.0f});
    // Sits on the text's own node and drives it. The farm receives this component and not the
    // text, so a change of count goes through the slide.
    auto* liveNumber = liveCount->GetNode().AddComponentWith<Qev::UI::SlidingNumberText>([&](Qev::UI::SlidingNumberText& s) {
        s.numberText = liveCount;
        s.isInt = true;
    });

    // --- the dish
    RectTransform& dishRect = Kit::Rect(content, "MainDish", kCentre, kCentre, kCentre, {kDishX, kDishY}, {kDishSize, kDishSize});
    Node& dish = dishRect.GetNode();
    Image* shadow = Picture(dish, "Shadow", Theme::Art::kCircle, {0.0f, -14.0f}, kDishSize);
    shadow->color = Theme::WithAlpha(Theme::kShadow, 0.12f);
    Picture(dish, "Glass", Art("DishGlass"), {0.0f, 0.0f}, kDishSize)->raycastTarget = true;
    Image* medium = Picture(dish, "Medium", Art("DishMedium"), {0.0f, 0.0f}, kDishSize);
    // Fully transparent at first; the farm holds this image and can bring the medium into view.
    medium->color = Theme::WithAlpha(Color::White(), 0.0f);
    Node& cells = Kit::Fill(dish, "Cells").GetNode();
    auto* visuals = cells.AddComponentWith<CultureDishCellVisualController>([&](CultureDishCellVisualController& v) {
        v.farmManager = &farm;
        v.onDeadCellRemoved = Asset<GeneratedAction>("Data/GeneratedActions/GA_REMOVE_DEAD_CELLS");
    });
    // The names run from Cell1 to Cell20 while the index passed on runs from 0 to 19.
    for (int i = 0; i < kCellPictures; ++i) BuildCellPicture(*cells.AddChild("Cell" + std::to_string(i + 1)), *visuals, i);
    auto* particles = Kit::Rect(dish, "Particles", kCentre, kCentre, kCentre, {0.0f, 0.0f}, {470.0f, 470.0f})
                          .GetNode()
                          .AddComponent<Engine::UIParticleSystem>();
    particles->color = Theme::WithAlpha(Color::White(), 0.85f);
    // One size, one strength: drawn from one copy of the picture, with nothing made while they play.
    particles->startSize = particles->endSize = 26.0f;
    particles->fadeInOut = false;
    particles->raycastTarget = false;
    Picture(dish, "Rim", Art("DishRim"), {0.0f, 0.0f}, kDishSize);
    Image* dishWarning = Picture(dish, "Warning", Art("IconWarning"), {220.0f, 220.0f}, 84.0f);
    dishWarning->SetEnabled(false);
    Node& edge = *dish.AddChild("Edge");
    // A point without size on the dish's right, 290 from its centre. As a child of the dish it
    // moves and scales with it, so the distance between the two nodes gives the drop radius at the
    // current scale: at a scale of 1.5 it is 435.
    RectTransform::Of(edge).Set(kCentre, kCentre, kCentre, {kDishRadius, 0.0f}, {0.0f, 0.0f});
    // Unlike the slots' views, this one gets no filling view, as the large dish shows cell
    // pictures instead. The three warning limits are the same variables BuildSlot loads, so large
    // and small dishes warn at the same values; a change of variable belongs in both places.
    auto* mainView = dish.AddComponentWith<SideCultureDishUI>([&](SideCultureDishUI& v) {
        v.feedLeftBeforeWarning = Asset<Qev::Variables::FloatVariable>("Farm/Settings/VAR_DISH_WARNING_FEED_LEFT");
        v.dishCapacityBeforeWarning = Asset<Qev::Variables::FloatVariable>("Farm/Settings/VAR_DISH_WARNING_CAPACITY");
        v.deadCellPercentBeforeWarning = Asset<Qev::Variables::FloatVariable>("Farm/Settings/VAR_DISH_WARNING_DEAD_SHARE");
        v.warningImage = dishWarning;
        v.cultureDishUpgrade = farm.currentCultureDishUpgrade;
        v.farmManager = &farm;
    });

    // --- the four actions
    Node& actions = Kit::Fill(content, "Actions").GetNode();
    Tile feedTile;
    auto* feed = ActionTile<FeedDishUI>(actions, "Feed", "Feed", Art("IconFeedAction"), kActionY[0], *controller, &feedTile);
    // The feed tile shows its state on a face of its own; the portion of medium sits in the bottle.
    Image* feedFace = Picture(*feedTile.tile, "StateFace", Theme::Art::kCircle, {0.0f, 0.0f}, kTile);
    feedFace->raycastTarget = true;
    // A new child goes last and would hide the icon. With the shadow at 0 and the face at 1, this
    // face moves to 2 and the icon to 3; the portion, added next, lands on top at 4.
    feedFace->GetNode().SetSiblingIndex(feedTile.face->GetNode().SiblingIndex() + 1);
    Image* portion = Picture(*feedTile.tile, "Portion", Art("FeedPortion"), {0.0f, 0.0f}, 88.0f);
    feed->farmManager = &farm;
    feed->dishFeedQuantity = Asset<Qev::Variables::FloatVariable>("Farm/Settings/VAR_FEED_PORTION");
    feed->overlayImage = feedFace;
    feed->feedQuantityImage = portion;
    auto* split = ActionTile<SplitDishUI>(actions, "Split", "Split", Art("IconSplit"), kActionY[1], *controller);
    split->farmManager = &farm;
    // The same button also gets the handler that closes the screen, further down, so a change to
    // it affects both uses.
    split->cancelButton = back;
    auto* differentiate =
        ActionTile<DifferentateDishUI>(actions, "Differentiate", "Differentiate", Art("IconDifferentiate"), kActionY[2], *controller);
    differentiate->farmManager = &farm;
    // Both pickers come from the menu layer by name, so they have to be built before this screen.
    differentiate->cellSelectUI = InMenus<UI::CellSelectUI>(menuLayer, UI::MenuTemplates::kCellSelectUI);
    differentiate->staffSelectUI = InMenus<UI::StaffSelectUI>(menuLayer, UI::MenuTemplates::kStaffSelectUI);
    auto* freeze = ActionTile<FreezeDishUI>(actions, "Freeze", "Freeze", Art("IconFreeze"), kActionY[3], *controller);
    freeze->farmManager = &farm;
    // The four pointers have different types, and a braced list needs a single one, hence the
    // casts to the shared base. A fifth action has to be added here as well to get its dish, edge
    // and canvas.
    for (UI::DishActionUI* action : {static_cast<UI::DishActionUI*>(feed), static_cast<UI::DishActionUI*>(split),
                                     static_cast<UI::DishActionUI*>(differentiate), static_cast<UI::DishActionUI*>(freeze)}) {
        action->dishTransform = &dish;
        action->dishEdgeTransform = &edge;
        action->canvas = canvas;
    }
    // Set before the swap manager is made, because the manager copies these four references from
    // the actions. An action and the manager thus look at the same unlock variable.
    feed->isActionUnlocked = Asset<Qev::Variables::BoolVariable>("Farm/Unlocks/VAR_HAS_UNLOCKED_FEEDING");
    split->isActionUnlocked = Asset<Qev::Variables::BoolVariable>("Farm/Unlocks/VAR_HAS_UNLOCKED_SPLITTING");
    differentiate->isActionUnlocked = Asset<Qev::Variables::BoolVariable>("Farm/Unlocks/VAR_HAS_UNLOCKED_DIFFERENTIATE");
    freeze->isActionUnlocked = Asset<Qev::Variables::BoolVariable>("Farm/Unlocks/VAR_HAS_UNLOCKED_FREEZING");

    // --- clean, the other dishes and the bars
    Node& lower = Kit::Fill(content, "Lower").GetNode();
    Qev::UI::GraphicalButton* clean =
        Kit::MakeButton(lower, "Clean", "CLEAN DISH", UI::ButtonStyle::Secondary, {380.0f, Theme::kMinTapHeight}, {kDishX, kCleanY});
    Picture(clean->GetNode(), "Icon", Art("IconClean"), {-130.0f, 0.0f}, 64.0f);
    // The icon ends 98 left of the button's centre. An inset of 110 starts the text at 80 left of
    // it, which leaves 18 units between them.
    clean->textComponent->GetRectTransform().Stretch(110.0f, 0.0f, Theme::kGap, 0.0f);
    clean->GetNode().AddComponentWith<CleanDishUI>([&](CleanDishUI& c) { c.farmManager = &farm; });

    UI::GameUiKit::Panel slots = Kit::MakePanel(lower, "OtherDishes", {984.0f, 300.0f}, {0.0f, kSlotY + 20.0f});
    Node& slotBody = slots.body->GetNode();
    Text(slotBody, "Heading", "Other dishes", TextStyle::Label, Theme::kMutedText, TextAlignment::MiddleLeft, {-310.0f, 116.0f},
         {300.0f, 44.0f})
        ->fontStyle = Engine::FontStyle::Bold;
    std::vector<Engine::Ref<SideCultureDishUI>> views;
    for (int i = 0; i < 4; ++i) BuildSlot(slotBody, i, farm, views);

    // The two panels' centres are 406 apart and their half heights add up to 386, so a gap of 20
    // remains between them.
    UI::GameUiKit::Panel stats = Kit::MakePanel(lower, "Stats", {984.0f, 472.0f}, {0.0f, -676.0f});
    Node& statBody = stats.body->GetNode();
    Text(statBody, "Heading", "This dish", TextStyle::Label, Theme::kMutedText, TextAlignment::MiddleLeft, {-310.0f, 196.0f},
         {300.0f, 44.0f})
        ->fontStyle = Engine::FontStyle::Bold;
    // Row fills this in for the first bar, the one row that asks for an overlay; it goes to the
    // farm as the maximum capacity image.
    Image* unavailable = nullptr;
    StatRow fill = Row(statBody, "Fill", Art("IconFill"), "Fill", 116.0f, Theme::kPrimary, &unavailable);
    StatRow alive = Row(statBody, "Alive", Art("IconAlive"), "Alive", 16.0f, Theme::Hex(0x43B463));
    StatRow food = Row(statBody, "Medium", Theme::Art::kIconFeed, "Medium", -84.0f, Theme::kFeed);
    StatRow happy = Row(statBody, "Happiness", Art("IconHappiness"), "Happiness", -184.0f, Theme::kAccent);
    // "12 dead" under the live row's caption.
    alive.node->FindChild("Caption")->GetComponent<RectTransform>()->SetAnchoredPosition({-270.0f, 16.0f});
    // The number is right-aligned and ends at -256, and the word starts at -248, so the pair reads
    // as one phrase however many digits there are.
    Engine::Text* dead = Text(*alive.node, "Dead", "0", TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleRight,
                              {-306.0f, -24.0f}, {100.0f, 32.0f});
    Text(*alive.node, "DeadWords", "dead", TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleLeft, {-208.0f, -24.0f},
         {80.0f, 32.0f});
    // The happiness number follows its own variable, so it is not among the texts given to
    // CurrentCultureDishUI below. The variable holds a share from 0 to 1 and the range stretches
    // it to 0 to 100: 0.5 reads as 50.
    happy.value->GetNode().AddComponentWith<Qev::UI::SlidingNumberTextWithVar>([&](Qev::UI::SlidingNumberTextWithVar& s) {
        s.numberText = happy.value;
        s.isInt = true;
        s.floatVar = Asset<Qev::Variables::FloatVariable>("Variables/VAR_CELL_HAPPINESS");
        s.between01 = true;
        s.valueRange = {0.0f, 100.0f};
    });
    Engine::Text* dishName = Text(statBody, "DishName", "", TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleRight,
                                  {300.0f, 196.0f}, {300.0f, 40.0f});
    dishName->GetNode().SetActive(false);
    statBody.AddComponentWith<CurrentCultureDishUI>([&](CurrentCultureDishUI& c) {
        c.percentFilledText = fill.value;
        c.aliveCellsText = alive.value;
        c.deadCellsText = dead;
        c.feedText = food.value;
        c.TEMP_CultureDishName = dishName;
        c.farmManager = &farm;
        c.currentUpgrade = farm.currentCultureDishUpgrade;
    });
    // "%" after the happiness number, which is a plain count.
    Text(*happy.node, "Percent", "%", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleLeft, {440.0f, 0.0f}, {40.0f, 64.0f});
    // Moves the number 40 to the left to make room for the sign: its box now ends at 418 and the
    // "%" starts at 420.
    happy.value->GetRectTransform().SetAnchoredPosition({338.0f, 0.0f});

    // --- what the split asks of the player while the controls are away
    Node& hint = Chip(content, "SplitHint", {0.0f, 716.0f}, {900.0f, 112.0f});
    hint.AddComponent<Engine::CanvasGroup>()->alpha = 0.0f;
    Text(hint, "Text", "Draw a line across the dish to split it", TextStyle::Body, Theme::kInk, TextAlignment::MiddleCenter,
         {0.0f, 0.0f}, {840.0f, 64.0f})
        ->fontStyle = Engine::FontStyle::Bold;
    // Hidden in two ways, transparent and inactive, so showing it takes both a raised alpha and an
    // active node.
    hint.SetActive(false);
    panel.AddComponent<UI::ClosedAtStart>();

    // --- the controller and the farm's views
    auto* screen = root.AddComponentWith<CultureDishSwapManager>([&](CultureDishSwapManager& s) {
        s.doNotDestoryOnLoad = false;
        s.closeMenuAction = Asset<GeneratedAction>("Data/GeneratedActions/GA_CLOSE_MENU");
        s.mainDishImageObject = &dish;
        s.scaleSpeed = 2.0f;
        s.curve = 260.0f;
        s.bezierSpeed = 1.6f;
        s.farmManager = &farm;
        s.animator = animator;
        s.openAnimation = Asset<Engine::AnimationClip>(std::string(kAnim) + "DishScreenOpen");
        s.closeAnimation = Asset<Engine::AnimationClip>(std::string(kAnim) + "DishScreenClose");
        s.animateUIInClip = Asset<Engine::AnimationClip>(std::string(kAnim) + "DishScreenUIIn");
        // The panel and not the root: the animator, the action controller and this manager sit on
        // the root, outside the part that is shown and hidden.
        s.mainCultureDishUI = &panel;
        s.feedButton = feed;
        s.splitButton = split;
        s.freezeButton = freeze;
        s.differentiationButton = differentiate;
        s.backbutton = &back->GetNode();
        s.hasUnlockedFeeding = feed->isActionUnlocked;
        s.hasUnlockedSplitting = split->isActionUnlocked;
        s.hasUnlockedFreezing = freeze->isActionUnlocked;
        s.hasUnlockedDifferentiate = differentiate->isActionUnlocked;
    });
    // The handler holds a Ref and tests it before the call, so a click does nothing once the
    // manager is gone. The subscription is handed to the manager to keep, which ties the two
    // together.
    Engine::Ref<CultureDishSwapManager> backTo(screen);
    screen->Keep(back->onClick.Add([backTo] {
        if (backTo) backTo->CloseCultureUI();
    }));
    // Comes after the manager because the link needs it; the supplier menu is looked up by name
    // and may be null.
    suppliers->GetNode().AddComponentWith<SupplierLinkUI>([&](SupplierLinkUI& link) {
        link.dishManager = screen;
        link.supplierMenu = InMenus<UI::SupplierUIMenu>(menuLayer, UI::MenuTemplates::kSupplierUIMenu);
    });

    // The farm gets its views last, once each part exists, and still before activation is
    // released. The slot list replaces the farm's earlier one and keeps the order of kSlotX, from
    // left to right.
    farm.tempMainCultureDishUI = mainView;
    farm.sideCultureDishsUI = views;
    farm.maxCapacityImage = unavailable;
    farm.capacitySlider = fill.bar;
    farm.aliveSlider = alive.bar;
    farm.feedSlider = food.bar;
    farm.happinessSlider = happy.bar;
    farm.cellTypeImageOfMainDish = typeIcon;
    farm.cellTypeImageIfAllDeadOrEmpty = Kit::Art(Theme::Art::kIconCells);
    farm.cellTypeText = typeText;
    farm.numberOfAliveCellsInMainDish = liveNumber;
    farm.mainDishParticles = particles;
    farm.mainDishFeedImage = medium;
    farm.dishVisuals = visuals;
    world.ReleaseActivation();
    return &root;
}

}  // namespace Vornel::Farm
