// The suppliers' part of the lab scene: the manager that sells stem cells, and a card for each
// supplier on its tier's page of the suppliers' menu (budget, trusted, premium).
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "base/scenes/LabSceneParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "gameui/GameUiKit.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/Theme.h"
#include "gameui/menus/MenuTemplates.h"
#include "gameui/menus/SupplierUIMenu.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/FarmManager.h"
#include "lab/suppliers/SupplierManager.h"
#include "lab/suppliers/SupplierOptionUI.h"

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = Vornel::UI::GameUiKit;
using Vornel::UI::TextStyle;
using namespace Vornel::Lab::Suppliers;
namespace Theme = Vornel::UI::Theme;

// Points in fractions of a rectangle, used below as anchors and pivots: 0 is the left edge and 1
// the right, at half height.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec2 kRight{1.0f, 0.5f};
// Leaves 22 units above and below the 124 unit picture disc.
constexpr float kCardHeight = 168.0f;

// "60-90% arrive alive"
std::string Survival(const Supplier& supplier) {
    // The range is stored as fractions and shown as whole percentages, so 0.456 appears as 46.
    const auto& range = supplier.CellSurvivalRating();
    return fmt::format("{:.0f}-{:.0f}% arrive alive", range.minValue * 100.0f, range.maxValue * 100.0f);
}

// Sliced drawing stretches the middle of the art and keeps its corners, so one sprite serves boxes
// of different sizes.
Engine::Image* Sliced(Node& node, const char* art, Engine::Color color) {
    auto* image = node.AddComponent<Engine::Image>();
    image->sprite = Kit::Art(art);
    image->type = Engine::Image::Type::Sliced;
    image->color = color;
    return image;
}

// One supplier's card: its box, name and line, its price and the button that buys a delivery; the
// face shakes when the lab cannot pay.
void BuildCard(Node& list, Supplier& supplier) {
    // The root carries the animator and the card's logic, while everything visible hangs under
    // Face.
    Node& root = Kit::Rect(list, supplier.GetName(), kCentre, kCentre, kCentre, {0.0f, 0.0f}, {920.0f, kCardHeight}).GetNode();
    root.AddComponentWith<Engine::Animator>([](Engine::Animator& a) {
        // Unscaled time lets the shake play even when game time is slowed or stopped.
        a.updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
        a.SetController(Engine::Assets::Load<Engine::AnimatorController>("Lab/Equipment/Anim/CardShake"));
    });
    // Anchored to all four corners with no extra size, so the face always fills the root.
    Node& face = Kit::Rect(root, "Face", {0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, {0.0f, 0.0f}, {0.0f, 0.0f}).GetNode();
    // The background takes no raycasts, which leaves the pointer to the button.
    Sliced(face, Theme::Art::kButton, Theme::kPanelAlt)->raycastTarget = false;
    Engine::Image* disc = Kit::Icon(face, "PictureDisc", Theme::Art::kCircle, {0.0f, 0.0f}, 124.0f);
    disc->color = Theme::kPanel;
    // The disc is placed by its centre, so half its width, 62, is added to the gap; its left edge
    // then lies exactly one gap from the card's edge.
    disc->GetRectTransform().Set(kLeft, kLeft, kCentre, {Theme::kGap + 62.0f, 0.0f}, {124.0f, 124.0f});
    // The cell icon only holds the place: the card sets the supplier's own picture when it is
    // filled.
    Engine::Image* picture = Kit::Icon(disc->GetNode(), "Picture", Theme::Art::kIconCells, {0.0f, 0.0f}, 100.0f);
    picture->preserveAspect = true;
    // One gap, the disc's 124 and another gap; the three text lines share this left edge.
    const float textLeft = Theme::kGap + 124.0f + Theme::kGap;
    Engine::Text* name = Kit::Label(face, "Name", supplier.SupplierName(), TextStyle::Body, Theme::kInk, TextAlignment::MiddleLeft);
    name->fontStyle = Engine::FontStyle::Bold;
    name->wrap = false;
    // A long name shrinks from body size towards label size to stay on its single line of 320
    // units.
    name->bestFit = true;
    name->minSize = Theme::kLabelSize;
    name->maxSize = Theme::kBodySize;
    name->GetRectTransform().Set(kLeft, kLeft, kLeft, {textLeft, 40.0f}, {320.0f, 50.0f});
    Engine::Text* tagline = Kit::Label(face, "Tagline", supplier.supplierTagline, TextStyle::Caption, Theme::kMutedText,
                                       TextAlignment::MiddleLeft);
    tagline->wrap = false;
    tagline->GetRectTransform().Set(kLeft, kLeft, kLeft, {textLeft, 0.0f}, {320.0f, 36.0f});
    Engine::Text* line = Kit::Label(face, "Detail", Survival(supplier), TextStyle::Caption, Theme::kPrimaryPressed, TextAlignment::MiddleLeft);
    line->fontStyle = Engine::FontStyle::Bold;
    line->wrap = false;
    line->GetRectTransform().Set(kLeft, kLeft, kLeft, {textLeft, -38.0f}, {320.0f, 36.0f});

    // Counted from the right edge: the button's gap and its width of 210, then two units of space.
    // Widening the button means changing the 210 here as well.
    RectTransform& price = Kit::Rect(face, "Price", kRight, kRight, kRight, {-Theme::kGap - 210.0f - Theme::kUnit * 2.0f, 0.0f},
                                     {150.0f, 72.0f});
    Sliced(price.GetNode(), Theme::Art::kPill, Theme::Hex(0xFFF3D6))->raycastTarget = false;
    Engine::Image* coin = Kit::Icon(price.GetNode(), Vornel::UI::IconKind::Grant, {0.0f, 0.0f}, 44.0f);
    // Centred at 34 and 44 wide, the coin ends at 56, which leaves 6 units before the cost text
    // begins at 62.
    coin->GetRectTransform().Set(kLeft, kLeft, kCentre, {34.0f, 0.0f}, {44.0f, 44.0f});
    // Left empty because the card writes the price when it is filled from its supplier.
    Engine::Text* cost = Kit::Label(price.GetNode(), "Cost", "", TextStyle::Label, Theme::Hex(0x9A6B05), TextAlignment::MiddleLeft);
    cost->fontStyle = Engine::FontStyle::Bold;
    cost->wrap = false;
    cost->GetRectTransform().Stretch(62.0f, 0.0f, 8.0f, 0.0f);

    // The label is only a start value; the card rewrites it for the player's career level when it
    // is enabled.
    auto* button = Kit::MakeButton(face, "Buy", "REQUEST", Vornel::UI::ButtonStyle::Primary, {210.0f, 104.0f});
    button->GetComponent<RectTransform>()->Set(kRight, kRight, kRight, {-Theme::kGap, 0.0f}, {210.0f, 104.0f});
    if (button->textComponent) button->textComponent->fontSize = Theme::kLabelSize;

    // The references are set in the callback so that they are there when OnCreated fills the card;
    // without a supplier by then it would log an error and stay blank.
    root.AddComponentWith<SupplierOptionUI>([&](SupplierOptionUI& card) {
        card.supplierNameText = name;
        card.totalCostText = cost;
        card.purchaseButtonText = button->textComponent.Get();
        card.supplierImage = picture;
        card.purchaseButton = button;
        card.anim = root.GetComponent<Engine::Animator>();
        // Points at the loaded asset itself, so the card and the purchase read the same price and
        // range.
        card.supplier = &supplier;
    });
}

// Creates the manager first and the cards after it, since the cards depend on a menu that may be
// absent while the manager does not.
void AddSuppliers(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    Node* farmNode = world.Find("FarmManager");
    world.CreateNode("SupplierManager")->AddComponentWith<SupplierManager>([&](SupplierManager& m) {
        m.doNotDestoryOnLoad = false;
        m.stemCellType = Vornel::Farm::BaseCellData::GetByEnum(Vornel::Farm::BaseCellDataEnum::CELL_Stem);
        // With no FarmManager node the reference stays null, and the manager turns to the shared
        // farm instance at each purchase.
        m.farmManager = farmNode != nullptr ? farmNode->GetComponent<Vornel::Farm::FarmManager>() : nullptr;
        m.buyCell_ACTION = Engine::Assets::Load<Vornel::GeneratedAction>("Data/GeneratedActions/GA_BUY_CELLS");
    });

    Node* menuNode = world.Find(std::string(Vornel::UI::GameUiTemplates::kGameUiCanvas) + "/" +
                                Vornel::UI::GameUiTemplates::kMenuLayer + "/" + Vornel::UI::MenuTemplates::kSupplierUIMenu);
    auto* menu = menuNode != nullptr ? menuNode->GetComponent<Vornel::UI::SupplierUIMenu>() : nullptr;
    // Without the menu there is nowhere to put cards, but the manager is already in the scene.
    if (menu == nullptr) return;
    // The stable sort that follows keeps suppliers of equal price in the order in which they were
    // loaded.
    std::vector<Supplier*> suppliers = Engine::Assets::LoadAll<Supplier>(Supplier::DATA_LOCATION);
    // Cheapest first on each page.
    std::stable_sort(suppliers.begin(), suppliers.end(), [](const Supplier* a, const Supplier* b) { return a->UnitCost() < b->UnitCost(); });
    // The index is the rating's number: Low goes to page_1, Medium to page_2 and High to page_3.
    const Engine::Ref<Node> pages[3] = {menu->page_1, menu->page_2, menu->page_3};
    for (Supplier* supplier : suppliers) {
        // The rating comes from a data file and may hold a number outside the enum, so it is
        // clamped before it is used as an index: 5 lands on the last page.
        const auto tier = static_cast<std::size_t>(std::clamp(static_cast<int>(supplier->Rating()), 0, 2));
        // A tier whose page or offers list is not found is skipped, and the other suppliers still
        // get their cards.
        Node* offers = pages[tier] ? pages[tier]->Find("OffersView/Offers") : nullptr;
        if (offers != nullptr) BuildCard(*offers, *supplier);
    }
}

// After the farm, whose clean dishes take the deliveries, and the menus, whose suppliers' pages
// take the cards.
const Vornel::LabScenePart suppliersPart(230, "Suppliers", AddSuppliers);

}  // namespace
