/*
 * Builds the equipment shop's node tree in code and wires it to the components that run it.
 * BuildEquipmentMenu makes the frame and the menu component, then the purchase request, and passes
 * both in a Shared to BuildCard, which lays out a card and connects its button. Rooms go on the
 * first page, other items on the second and the boosts on the third. The new-item picture lies
 * over them all. The upgrade burst is a template of its own, which the cards hold by name.
 * Registrars at the end tie both templates' names to their builders.
 */
#include "lab/equipment/EquipmentShopTemplates.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <type_traits>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/util/StringExtension.h"
#include "lab/equipment/BoostUI.h"
#include "lab/equipment/EquipmentCard.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/equipment/EquipmentPopupUI.h"
#include "lab/equipment/NewEquipmentAnimationController.h"
#include "lab/equipment/RequestToPurchase.h"
#include "lab/equipment/RoomUpgradeCard.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "gameui/menus/ClosedAtStart.h"
#include "gameui/menus/MenuTemplates.h"
#include "gameui/widgets/AspectLockRectTransform.h"

namespace Vornel::Lab::Equipment {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = UI::GameUiKit;
using UI::TextStyle;
namespace Theme = UI::Theme;

// Fractions of a rect's width and height from its lower left corner, used both as anchors and as
// pivots. With kRight as pivot, a position gives the middle of the rect's right edge.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec2 kRight{1.0f, 0.5f};
const std::string kArt = "Lab/Equipment/Art/";
const std::string kAnim = "Lab/Equipment/Anim/";
const std::string kStories = "Data/StoryAndDilemmas/Equipment/";
constexpr float kCardWidth = 920.0f;
// The number of star images built for a card; the title's width below leaves room for three.
constexpr int kStars = 3;
constexpr Engine::Color kGrantSoft = Theme::Hex(0xFFF3D6);
constexpr Engine::Color kGrantInk = Theme::Hex(0x9A6B05);
constexpr Engine::Color kStarUnlit = Theme::Hex(0xD5DCE8);

// Adds the shop's art folder itself, so it takes a bare name, where Kit::Icon below is given the
// whole path.
Engine::Sprite* Art(const std::string& name) { return Kit::Art(kArt + name); }

// Creates a new material at every call. The menu therefore makes its two once and shares them
// among the cards through Shared.
Engine::Material* LabelMaterial(const char* name, Engine::Color colour) {
    auto* material = Engine::Assets::Create<Engine::Material>(name);
    material->SetMainColor(colour);
    return material;
}

// "UNLOCKS AT POSTDOC": the career a locked item waits for.
std::string CareerNeed(::CareerLevel level) {
    switch (level) {
        case ::CareerLevel::PHDStudent: return "UNLOCKS AT PHD STUDENT";
        case ::CareerLevel::PostDoc: return "UNLOCKS AT POSTDOC";
        case ::CareerLevel::PI: return "UNLOCKS AT PRINCIPAL INVESTIGATOR";
        case ::CareerLevel::Professor: return "UNLOCKS AT PROFESSOR";
        // Any other level needs no words, and its label stays blank.
        default: return "";
    }
}

// All the stories in one folder, so a story is added by putting its asset there. A folder without
// stories gives an empty list.
std::vector<Engine::Ref<Story::StoryDataDataAsset>> Stories(const std::string& folder) {
    std::vector<Engine::Ref<Story::StoryDataDataAsset>> out;
    for (auto* story : Engine::Assets::LoadAll<Story::StoryDataDataAsset>(kStories + folder)) out.emplace_back(story);
    return out;
}

// A list that scrolls when its cards do not fit; the cards go under the returned content.
Node& ScrollingList(Node& page, float top, float spacing) {
    // The view fills the page except for a strip of the given height at the top, which the page's
    // intro line takes.
    RectTransform& view = Kit::Fill(page, "View", 0.0f, 0.0f, 0.0f, top);
    return Kit::ScrollList(view, spacing).GetNode();
}

// What sets one row of the boosts page apart: its icon, the pill's fill and the colour of its
// number.
struct IconKindOr {
    std::string art;
    Engine::Color soft;
    Engine::Color ink;
};

// What the cards of one menu have in common. The pointers are not owned, and all four must be set
// before the first BuildCard, which copies them into the card as they are.
struct Shared {
    EquipmentPopupUI* menu = nullptr;
    RequestToPurchase* request = nullptr;
    Engine::Material* purchaseMat = nullptr;
    Engine::Material* upgradeMat = nullptr;
};

// One card: the item's picture, name and lines, its stars, price and button, and the lock that
// covers it with its reason while it waits for a career or a room. The face is what shakes.
template <class Card>
Card* BuildCard(Node& list, EquipmentBase* item, float height, const Shared& shared) {
    // Rooms and items share one layout; a room's card differs in its bigger picture, its larger
    // description text and one extra field at the end.
    const bool room = std::is_same_v<Card, RoomUpgradeCard>;
    Node& root = Kit::Rect(list, item->Key(), kCentre, kCentre, kCentre, {0.0f, 0.0f}, {kCardWidth, height}).GetNode();
    // The Animator sits on the root and runs on unscaled time, so a card can still shake while the
    // game's time is stopped.
    root.AddComponentWith<Engine::Animator>([](Engine::Animator& a) {
        a.updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
        a.SetController(Engine::Assets::Load<Engine::AnimatorController>(kAnim + "CardShake"));
    });
    // Holds all of the card but the lock, which hangs from the root beside it and so stays still
    // when the face shakes.
    Node& face = Kit::Rect(root, "Face", {0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, {0.0f, 0.0f}, {0.0f, 0.0f}).GetNode();
    Engine::Image* background = Kit::Sliced(face, Theme::Art::kPanel, Theme::kPanelAlt);
    background->raycastTarget = false;

    const float disc = room ? 260.0f : 208.0f;
    Engine::Image* well = Kit::Icon(face, "PictureDisc", Theme::Art::kCircle, {0.0f, 0.0f}, disc);
    well->color = Theme::kPanel;
    // Kit::Icon puts the disc in the middle; this moves it to the left edge, its centre half a
    // disc in from the padding. The picture inside is 0.86 of the disc: 223.6 wide for a room's
    // 260.
    well->GetRectTransform().Set(kLeft, kLeft, kCentre, {Theme::kPadding + disc * 0.5f, 0.0f}, {disc, disc});
    Engine::Image* picture = Kit::Icon(well->GetNode(), "Picture", Theme::Art::kCircle, {0.0f, 0.0f}, disc * 0.86f);
    picture->sprite = item->EquipmentCardImage();
    picture->GetNode().AddComponentWith<UI::AspectLockRectTransform>([&](UI::AspectLockRectTransform& lock) {
        lock.aspectLockedImage = picture;
    });

    const float textLeft = Theme::kPadding + disc + Theme::kGap;
    // What is left beside the picture: of 920, a room's disc leaves 660 and an item's 712, from
    // which two paddings and the gap are taken.
    const float textWidth = kCardWidth - textLeft - Theme::kPadding;
    Engine::Text* title = Kit::Label(face, "Title", item->EquipmentName(), TextStyle::Heading, Theme::kInk, TextAlignment::MiddleLeft);
    // The 160 are kept for the stars: three of 44 with two gaps of 6 make 144, so a long name
    // stops 16 short of them.
    title->GetRectTransform().Set({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {textLeft, -Theme::kPadding}, {textWidth - 160.0f, 60.0f});
    title->wrap = false;
    // With wrapping off, a long name shrinks towards the body size to stay on its one line.
    title->bestFit = true;
    title->minSize = Theme::kBodySize;
    title->maxSize = Theme::kHeadingSize;
    Engine::Text* flavour = Kit::Label(face, "Flavour", item->Description(), room ? TextStyle::Label : TextStyle::Caption,
                                       Theme::kMutedText, TextAlignment::UpperLeft);
    // Down to just above the bottom row.
    const float flavourHeight = height - Theme::kPadding - 68.0f - (Theme::kPadding + 104.0f + Theme::kUnit);
    // Starts 68 below the padding, past the title's 60 and a gap of 8. It ends one kUnit above the
    // button, whose top is 104 over the bottom padding, so a change to either size must be made in
    // flavourHeight too.
    flavour->GetRectTransform().Set({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {textLeft, -Theme::kPadding - 68.0f},
                                    {textWidth, flavourHeight});
    flavour->lineSpacing = 1.1f;

    // The level as stars at the top right, beside the name; the price and the button along the bottom.
    std::vector<Engine::Ref<Engine::Image>> stars;
    constexpr float kStar = 44.0f;
    for (int i = 0; i < kStars; ++i) {
        Engine::Image* star = Kit::Icon(face, "Star" + std::to_string(i + 1), kArt + "Star", {0.0f, 0.0f}, kStar);
        // Placed from the right edge, yet numbered from the left: the step is 50, so the first
        // star is 100 left of the last and the third is at the padding. The 30 down is the middle
        // of the title's 60.
        star->GetRectTransform().Set({1.0f, 1.0f}, {1.0f, 1.0f}, kCentre,
                                     {-Theme::kPadding - kStar * 0.5f - (kStar + 6.0f) * static_cast<float>(kStars - 1 - i),
                                      -Theme::kPadding - 30.0f},
                                     {kStar, kStar});
        // Index 0 is the leftmost star, and the card receives the list in that order.
        stars.emplace_back(star);
    }
    // The centre line of the bottom row: half the button's 104 above the padding, so the button's
    // lower edge rests on it.
    const float rowY = Theme::kPadding + 52.0f;
    // The pill ends one gap to the left of the 240 wide button. It is handed to the card as
    // costHoldingUI, so price, coin and pill can be hidden together.
    RectTransform& cost = Kit::Rect(face, "Cost", {1.0f, 0.0f}, {1.0f, 0.0f}, kRight,
                                    {-Theme::kPadding - 240.0f - Theme::kGap, rowY}, {196.0f, 84.0f});
    Kit::Sliced(cost.GetNode(), Theme::Art::kPill, kGrantSoft)->raycastTarget = false;
    Engine::Image* coin = Kit::Icon(cost.GetNode(), Vornel::UI::IconKind::Grant, {0.0f, 0.0f}, 56.0f);
    coin->GetRectTransform().Set(kLeft, kLeft, kCentre, {44.0f, 0.0f}, {56.0f, 56.0f});
    Engine::Text* price = Kit::Label(cost.GetNode(), "Price", "0", TextStyle::Label, kGrantInk, TextAlignment::MiddleLeft);
    price->fontStyle = Engine::FontStyle::Bold;
    price->wrap = false;
    // The coin is 56 wide around 44, so it ends at 72, and the number starts 8 after it.
    price->GetRectTransform().Stretch(80.0f, 0.0f, 12.0f, 0.0f);

    RectTransform& buttonRect = Kit::Rect(face, "Button", {1.0f, 0.0f}, {1.0f, 0.0f}, kRight, {-Theme::kPadding, rowY}, {240.0f, 104.0f});
    auto* buttonFace = buttonRect.GetNode().AddComponent<Engine::Image>();
    buttonFace->sprite = Art("ButtonPurchase");
    auto* button = buttonRect.GetNode().AddComponent<Engine::Button>();
    button->targetGraphic = buttonFace;
    Kit::Tint(*button, Engine::Color::White(), Theme::Hex(0xDDE3EC));
    // A white tint leaves the sprite as drawn, so a disabled button is not greyed and its picture
    // alone, such as ButtonDone, tells its state.
    button->colors.disabledColor = Engine::Color::White();
    Engine::Text* caption = Kit::FillLabel(buttonRect.GetNode(), "Caption", "PURCHASE", TextStyle::Label, Theme::kPanel,
                                           TextAlignment::MiddleCenter, 8.0f, 8.0f, 8.0f, 0.0f);
    caption->fontStyle = Engine::FontStyle::Bold;
    caption->wrap = false;

    // The lock: over the whole card, it takes the presses while the item waits.
    RectTransform& lock = Kit::Fill(root, "Locked");
    // Unlike the face's background, this panel keeps its raycastTarget, which is how it catches
    // presses meant for the button beneath. At 0.9 alpha the card still shows through faintly.
    Kit::Sliced(lock.GetNode(), Theme::Art::kPanel, Theme::WithAlpha(Theme::kPanelAlt, 0.9f));
    Engine::RectTransform& badge = Kit::Badge(lock.GetNode(), "Badge", kArt + "IconLock", Theme::kInk, {0.0f, 34.0f}, 112.0f);
    (void)badge;
    // Both reasons are made at the same spot and start hidden, so at most one may be shown at a
    // time or the texts overlap.
    auto reason = [&](const char* name, const std::string& text) {
        Engine::Text* label = Kit::Label(lock.GetNode(), name, text, TextStyle::Label, Theme::kInk);
        label->fontStyle = Engine::FontStyle::Bold;
        label->GetRectTransform().Set(kCentre, kCentre, kCentre, {0.0f, -60.0f}, {kCardWidth - 80.0f, 48.0f});
        label->wrap = false;
        label->GetNode().SetActive(false);
        return &label->GetNode();
    };
    Node* careerReason = reason("CareerNeeded", CareerNeed(item->CareerLevelNeededToUnlock()));
    const EquipmentBase* needed = item->RoomNeededToUnlock();
    // For an item that waits for the staff room this reads "BUY STAFF ROOM FIRST". An item that
    // needs no room still gets its label, left empty, so the card has a node in either case.
    Node* roomReason = reason("RoomNeeded", needed != nullptr ? "BUY " + Qev::Extensions::StringExtension::ToUpper(needed->EquipmentName()) + " FIRST" : "");
    lock.GetNode().SetActive(false);

    // Added when all the parts exist, because the initialiser copies their pointers. The component
    // sits on the root, next to the Animator that shakes the card.
    auto* card = root.AddComponentWith<Card>([&](Card& c) {
        c.purchaseRequest = shared.request;
        c.equipmentUI = shared.menu;
        c.cardTitleText = title;
        c.flavourText = flavour;
        c.bgimage = background;
        c.costText = price;
        c.costHoldingUI = &cost.GetNode();
        c.stars = stars;
        c.button = button;
        c.buttonText = caption;
        c.purchaseMat = shared.purchaseMat;
        c.upgradeMat = shared.upgradeMat;
        c.purchaseButtonImage = Art("ButtonPurchase");
        c.upgradeButtonImage = Art("ButtonUpgrade");
        c.completedTickimage = Art("ButtonDone");
        c.unlockOverlay = &lock.GetNode();
        c.careerLevelNeededImage = careerReason;
        c.roomNeededImage = roomReason;
        c.linkedEquipment = item;
        // The template's name and not a node: it is the name registerBurst ties to
        // BuildUpgradeBurst below.
        c.upgradeAnimationTemplate = EquipmentShopTemplates::kUpgradeBurst;
        c.litStarColor = Theme::kGrant;
        c.unlitStarColor = kStarUnlit;
        // Compiled for room cards alone, so EquipmentCard does not need the field. It is true just
        // for the lab, the one room that is there from the start.
        if constexpr (std::is_same_v<Card, RoomUpgradeCard>) c.isUnlockedFromStart = item->attachedEnum == EquipmentBaseEnum::EQ_ROOM_Lab;
    });
    // The handler captures a bare card pointer, so the subscription is kept by that card and not
    // by the menu.
    card->Keep(button->onClick.Add([card] { card->OnButtonPressed(); }));
    return card;
}

// The grant the shop has to spend, beside the title.
Qev::UI::SlidingNumberText* GrantPill(Node& body) {
    // The display returned goes into the menu's grantText, and EquipmentPopupUI sets its number
    // from there; the "0" stands until then.
    RectTransform& pill = Kit::Rect(body, "Grant", {1.0f, 1.0f}, {1.0f, 1.0f}, kRight, {-Theme::kPadding - 136.0f, -68.0f}, {248.0f, 84.0f});
    Kit::Sliced(pill.GetNode(), Theme::Art::kPill, kGrantSoft)->raycastTarget = false;
    Engine::Image* coin = Kit::Icon(pill.GetNode(), Vornel::UI::IconKind::Grant, {0.0f, 0.0f}, 60.0f);
    coin->GetRectTransform().Set(kLeft, kLeft, kCentre, {44.0f, 0.0f}, {60.0f, 60.0f});
    Engine::Text* amount = Kit::Label(pill.GetNode(), "Amount", "0", TextStyle::Body, Theme::kInk, TextAlignment::MiddleLeft);
    amount->fontStyle = Engine::FontStyle::Bold;
    amount->wrap = false;
    // Clears the coin, which is 60 wide around 44 and ends at 74.
    amount->GetRectTransform().Stretch(84.0f, 0.0f, 16.0f, 0.0f);
    return amount->GetNode().AddComponentWith<Qev::UI::SlidingNumberText>([&](Qev::UI::SlidingNumberText& s) {
        s.numberText = amount;
        s.isInt = true;
    });
}

// The boosts page: one boost's card with its price and BUY, the boosts owned and USE.
void BuildBoostPage(Node& page, EquipmentPopupUI& menu) {
    // The intro line's height is returned so that the card can hang right below it.
    const float intro = UI::MenuTemplates::PageIntro(page, "A boost gives the whole team a lift for a day.");
    // As wide as the page and a fixed 1040 high. This page has no scrolling list, so the card must
    // fit under the intro.
    RectTransform& card = Kit::Rect(page, "Boost", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -intro}, {0.0f, 1040.0f});
    Kit::Sliced(card.GetNode(), Theme::Art::kPanel, Theme::kPanelAlt)->raycastTarget = false;
    Engine::Image* disc = Kit::Icon(card.GetNode(), "PictureDisc", Theme::Art::kCircle, {0.0f, 0.0f}, 300.0f);
    disc->color = Theme::kPanel;
    disc->GetRectTransform().Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -Theme::kPadding}, {300.0f, 300.0f});
    Engine::Image* picture = Kit::Icon(disc->GetNode(), "Picture", "Lab/Boosts/Boost", {0.0f, 0.0f}, 260.0f);
    picture->preserveAspect = true;
    Engine::Text* title = Kit::Label(card.GetNode(), "Title", "Team Boost", TextStyle::Title, Theme::kInk);
    title->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -352.0f}, {-2.0f * Theme::kPadding, 72.0f});
    title->wrap = false;
    Engine::Text* about = Kit::Label(card.GetNode(), "About",
                                     "For one day every member of the lab has a quarter more energy, happiness and "
                                     "productivity. Then they are back to how they were.",
                                     TextStyle::Body, Theme::kMutedText, TextAlignment::UpperCenter);
    // Measured down from the card's top, the title takes 352 to 424 and this text 436 to 566. The
    // rows are measured up from the bottom instead, so a change of the card's height opens or
    // closes the space between.
    about->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -436.0f}, {-4.0f * Theme::kPadding, 130.0f});
    about->lineSpacing = 1.15f;

    // Two rows: the price and BUY, the boosts owned and USE.
    auto row = [&](const char* name, float y, const std::string& caption, IconKindOr icon) {
        // The y given is the row's centre above the card's lower edge: the 96 high pill at 300
        // covers 252 to 348, the one at 156 covers 108 to 204, and the status line lies below
        // both.
        RectTransform& pill = Kit::Rect(card.GetNode(), name, {0.0f, 0.0f}, {0.0f, 0.0f}, kLeft,
                                        {Theme::kPadding + 40.0f, y}, {300.0f, 96.0f});
        Kit::Sliced(pill.GetNode(), Theme::Art::kPill, icon.soft)->raycastTarget = false;
        Engine::Image* mark = Kit::Icon(pill.GetNode(), "Icon", icon.art, {0.0f, 0.0f}, 64.0f);
        mark->GetRectTransform().Set(kLeft, kLeft, kCentre, {50.0f, 0.0f}, {64.0f, 64.0f});
        Engine::Text* number = Kit::Label(pill.GetNode(), "Number", "0", TextStyle::Heading, icon.ink, TextAlignment::MiddleLeft);
        number->wrap = false;
        number->GetRectTransform().Stretch(96.0f, 0.0f, 16.0f, 0.0f);
        auto* sliding = number->GetNode().AddComponentWith<Qev::UI::SlidingNumberText>([&](Qev::UI::SlidingNumberText& s) {
            s.numberText = number;
            s.isInt = true;
        });
        // The button's node is named after the row, "PriceButton" or "OwnedButton". Its place is
        // set afterwards, since MakeButton is given just a size and an offset.
        auto* button = Kit::MakeButton(card.GetNode(), std::string(name) + "Button", caption, UI::ButtonStyle::Primary,
                                       {300.0f, Theme::kButtonHeight}, {0.0f, 0.0f});
        button->GetComponent<RectTransform>()->Set({1.0f, 0.0f}, {1.0f, 0.0f}, kRight, {-Theme::kPadding - 40.0f, y},
                                                   {300.0f, Theme::kButtonHeight});
        // Cast to the base button so that the pair has the type BoostUI's fields are filled from.
        return std::make_pair(sliding, static_cast<Engine::Button*>(button));
    };
    auto [cost, buy] = row("Price", 300.0f, "BUY", {Theme::Art::kIconGrant, kGrantSoft, kGrantInk});
    auto [count, use] = row("Owned", 156.0f, "USE", {"Lab/Boosts/Boost", Theme::kPrimarySoft, Theme::kPrimaryPressed});
    Engine::Text* status = Kit::Label(card.GetNode(), "Status", "", TextStyle::Label, Theme::kInk);
    status->fontStyle = Engine::FontStyle::Bold;
    status->GetRectTransform().Set({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 56.0f}, {-2.0f * Theme::kPadding, 48.0f});
    status->wrap = false;
    // The panel gets both rows' numbers and buttons at once, so the rows come first. Its handlers
    // below capture the panel, which keeps their subscriptions itself.
    auto* panel = card.GetNode().AddComponentWith<BoostUI>([&](BoostUI& b) {
        b.equipmentUI = &menu;
        b.boostCostText = cost;
        b.boostCountText = count;
        b.purchaseButton = buy;
        b.useBoostButton = use;
        b.statusText = status;
    });
    panel->Keep(buy->onClick.Add([panel] { panel->PurchaseBoost(); }));
    panel->Keep(use->onClick.Add([panel] { panel->UseBoost(); }));
}

// A picture that appears over the shop when something new is bought. The holder fills the menu and
// carries the Animator and the controller; the badge inside is what is seen.
void BuildNewItemPopUp(Node& root, EquipmentPopupUI& menu) {
    Node& holder = Kit::Fill(root, "NewItem").GetNode();
    holder.AddComponentWith<Engine::Animator>([](Engine::Animator& a) {
        a.updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
        a.SetController(Engine::Assets::Load<Engine::AnimatorController>(kAnim + "NewItem"));
    });
    Node& badge = Kit::Rect(holder, "Badge", kCentre, kCentre, kCentre, {0.0f, 80.0f}, {560.0f, 560.0f}).GetNode();
    auto* group = badge.AddComponent<Engine::CanvasGroup>();
    // Lets presses through to the shop while the badge is over it, for the rays, picture and text
    // together.
    group->blocksRaycasts = false;
    Engine::Image* rays = Kit::Icon(badge, "Rays", kArt + "NewItemRays", {0.0f, 0.0f}, 560.0f);
    rays->sprite = Art("NewItemRays");
    Engine::Image* picture = Kit::Icon(badge, "Picture", Theme::Art::kCircle, {0.0f, 0.0f}, 300.0f);
    picture->preserveAspect = true;
    Engine::Text* line = Kit::Label(badge, "New", "NEW FOR THE LAB!", TextStyle::Title, Theme::kInk);
    line->GetRectTransform().Set(kCentre, kCentre, kCentre, {0.0f, -250.0f}, {800.0f, 80.0f});
    line->wrap = false;
    // The badge is hidden and not its holder, so the Animator and the controller stay on an active
    // node and can bring it up.
    badge.SetActive(false);
    // The controller is given the picture, whose sprite here is a plain circle until an item's own
    // is set. The equipment manager gets the controller by way of the holder's name.
    auto* controller = holder.AddComponentWith<NewEquipmentAnimationController>(
        [&](NewEquipmentAnimationController& c) { c.newEquipmentImage = picture; });
    (void)menu;
    (void)controller;
}

}  // namespace

// The menu component is made right after the frame because the request, the cards and the boosts
// page all take a pointer to it. The pages come next, then the overlays.
void EquipmentShopTemplates::BuildEquipmentMenu(Node& root) {
    using UI::MenuTemplates;
    // The tab titles match frame.pages by index: 0 rooms, 1 equipment, 2 boosts. The tutorial
    // shuts the second and third tabs by position, so a change of order here reaches into
    // EquipmentPopupUI.
    MenuTemplates::Frame frame = MenuTemplates::BuildFrame(root, {"Equipment", {"ROOMS", "EQUIPMENT", "BOOSTS"}, {984.0f, 1640.0f}, {0.0f, -20.0f}});
    auto* menu = root.AddComponent<EquipmentPopupUI>();
    MenuTemplates::Wire(*menu, frame);
    // A story that plays closes the shop, and the day's end too.
    menu->closeMenuAction = Engine::Assets::Load<GeneratedAction>(GeneratedAction::DATA_LOCATION + GeneratedAction::PREFIX + "CLOSE_MENU");
    menu->grantText.emplace_back(GrantPill(frame.panel.body->GetNode()));

    Shared shared;
    shared.menu = menu;
    // Made before the cards, each of which is given this one request. The four story lists cover a
    // purchase and an upgrade, approved and denied.
    shared.request = root.AddComponentWith<RequestToPurchase>([&](RequestToPurchase& r) {
        r.equipmentUI = menu;
        r.purchaseApprovedStories = Stories("PurchaseApproved");
        r.purchaseDeniedStories = Stories("PurchaseDenied");
        r.upgradeApprovedStories = Stories("UpgradeApproved");
        r.upgradeDeniedStories = Stories("UpgradeDenied");
    });
    shared.purchaseMat = LabelMaterial("EquipmentPurchaseLabel", Theme::kPanel);
    shared.upgradeMat = LabelMaterial("EquipmentUpgradeLabel", Theme::kPanel);

    std::vector<EquipmentBase*> rooms;
    std::vector<EquipmentBase*> items;
    // Both branches name a vector, so the choice is a reference and push_back fills the real list,
    // not a copy.
    for (EquipmentBase* item : EquipmentManager::LoadAllEquipmentItems()) (item->isRoom ? rooms : items).push_back(item);
    auto byEnum = [](const EquipmentBase* a, const EquipmentBase* b) { return a->attachedEnum < b->attachedEnum; };
    // Sorted by enum, so the cards' order does not hang on the order in which the assets load.
    std::stable_sort(rooms.begin(), rooms.end(), byEnum);
    std::stable_sort(items.begin(), items.end(), byEnum);

    Node& roomPage = *frame.pages[0];
    const float roomIntro = MenuTemplates::PageIntro(roomPage, "A bigger lab, a better lab. Each upgrade gives a room a new look.");
    Node& roomList = ScrollingList(roomPage, roomIntro, Theme::kGap);
    // The lab first, then the staff room and the office: the order the lab grows in.
    for (EquipmentBaseEnum which : {EquipmentBaseEnum::EQ_ROOM_Lab, EquipmentBaseEnum::EQ_ROOM_StaffRoom, EquipmentBaseEnum::EQ_ROOM_ResearchStudy})
        for (EquipmentBase* item : rooms) {
            // A room with any other enum gets no card. Should two rooms share an enum, both get
            // cards and the menu remembers the later one, so the tutorial's locks would reach that
            // one alone.
            if (item->attachedEnum != which) continue;
            RoomUpgradeCard* card = BuildCard<RoomUpgradeCard>(roomList, item, kRoomCardHeight, shared);
            if (which == EquipmentBaseEnum::EQ_ROOM_Lab) menu->labRoomCard = card;
            if (which == EquipmentBaseEnum::EQ_ROOM_StaffRoom) menu->staffRoomCard = card;
            if (which == EquipmentBaseEnum::EQ_ROOM_ResearchStudy) menu->officeRoomCard = card;
        }

    Node& itemPage = *frame.pages[1];
    const float itemIntro = MenuTemplates::PageIntro(itemPage, "Better kit makes for quicker work and happier staff.");
    Node& itemList = ScrollingList(itemPage, itemIntro, Theme::kGap);
    // The menu keeps no pointers to these cards; unlike the rooms', they are not locked by name.
    for (EquipmentBase* item : items) BuildCard<EquipmentCard>(itemList, item, kItemCardHeight, shared);

    BuildBoostPage(*frame.pages[2], *menu);

    // The tutorial's rays point at the staff room's card.
    if (menu->staffRoomCard) {
        Engine::Image* rays = Kit::Icon(menu->staffRoomCard->GetNode(), "TutorialRays", kArt + "NewItemRays", {0.0f, 0.0f}, 520.0f);
        rays->sprite = Art("NewItemRays");
        rays->raycastTarget = false;
        // Centred on the room's picture: its disc is 260 wide, so its middle is 130 in from the
        // padding. At 480 the rays reach 110 past the disc on each side.
        rays->GetRectTransform().Set(kLeft, kLeft, kCentre, {Theme::kPadding + 130.0f, 0.0f}, {480.0f, 480.0f});
        // First among the card's children, so the rays are drawn behind the face and the lock.
        rays->GetNode().SetSiblingIndex(0);
        rays->GetNode().SetActive(false);
        // Hidden until EnableTutorialObjects shows them; with no staff room card the pointer stays
        // null, which the menu checks for.
        menu->tutorialRays = &rays->GetNode();
    }
    // Built after the pages so that it is drawn over them.
    BuildNewItemPopUp(root, *menu);
    root.AddComponent<UI::ClosedAtStart>();
}

// A sparkle centred on whatever node it is put under, with its animation on unscaled time. It
// takes no presses, so a card's button still works beneath it.
void EquipmentShopTemplates::BuildUpgradeBurst(Node& root) {
    RectTransform::Of(root).Set(kCentre, kCentre, kCentre, {0.0f, 0.0f}, {220.0f, 220.0f});
    auto* group = root.AddComponent<Engine::CanvasGroup>();
    group->blocksRaycasts = false;
    auto* sparkle = root.AddComponent<Engine::Image>();
    sparkle->sprite = Art("Sparkle");
    sparkle->raycastTarget = false;
    root.AddComponentWith<Engine::Animator>([](Engine::Animator& a) {
        a.updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
        a.SetController(Engine::Assets::Load<Engine::AnimatorController>(kAnim + "UpgradeBurst"));
    });
}

namespace {
// Registered when the program's static objects are constructed, so the lab scene can instantiate
// the menu by name without calling the builder.
const Engine::TemplateRegistrar registerMenu(EquipmentShopTemplates::kEquipmentMenu, EquipmentShopTemplates::BuildEquipmentMenu);
const Engine::TemplateRegistrar registerBurst(EquipmentShopTemplates::kUpgradeBurst, EquipmentShopTemplates::BuildUpgradeBurst);
}  // namespace

}  // namespace Vornel::Lab::Equipment
