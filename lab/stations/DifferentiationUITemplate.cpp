/*
 * Builds the result screen's node tree in code and connects it to a DifferentiationUI component.
 * Build makes the panel and title bar, then three pages from the shared helpers Page and
 * CountCard, and finally stores the pages, texts and pictures that the component fills later. The
 * buttons all do the same thing, closing the menu, because the component confirms the outcome on
 * close. Activation is held during the whole build and released when the root is already inactive.
 * A registrar at the end makes Build available by template name.
 */
#include "lab/stations/DifferentiationUITemplate.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "lab/farm/BaseCellData.h"
#include "lab/stations/DifferentiationUI.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"

namespace Vornel::Lab::Station {

namespace {
using Engine::Node;
using Engine::TextAlignment;
using Kit = UI::GameUiKit;
namespace Theme = UI::Theme;
using UI::ButtonStyle;
using UI::TextStyle;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kPanelSize{Theme::kPopupWidth, 1180.0f};
constexpr float kCardWidth = 360.0f;
constexpr float kCardHeight = 470.0f;

// Anchored at the parent's centre, so position is an offset from there, with positive y upwards.
// The label is returned for callers that need to turn off wrapping or attach a component.
Engine::Text* Line(Node& parent, const char* name, const std::string& text, TextStyle style, Engine::Color color,
                   glm::vec2 position, glm::vec2 size) {
    Engine::Text* label = Kit::Label(parent, name, text, style, color);
    label->GetRectTransform().Set(kCentre, kCentre, kCentre, position, size);
    label->lineSpacing = 1.1f;
    return label;
}

// A card with a cell picture, a count that slides to its number and a caption under it.
struct Count {
    Qev::UI::SlidingNumberText* number = nullptr;
    Engine::Image* picture = nullptr;
};
// The parts stack without touching inside the 470 high card. The 220 disc centred at 90 ends at
// -20, the number runs from -38 to -134 and the caption from -146 to -194, above the card's lower
// edge at -235. Changing one height or offset means checking its neighbours.
Count CountCard(Node& page, const char* name, const char* caption, Engine::Color accent, glm::vec2 position,
                const std::string& defaultArt) {
    Kit::Panel card = Kit::MakePanel(page, name, {kCardWidth, kCardHeight}, position, Theme::kPanelAlt);
    Node& body = card.body->GetNode();
    Engine::Image* disc = Kit::Icon(body, "Disc", Theme::Art::kCircle, {0.0f, 90.0f}, 220.0f);
    disc->color = Theme::kPanel;
    Count count;
    // A child of the disc, so it moves with it; 176 inside 220 leaves a rim of 22 on each side.
    count.picture = Kit::Icon(disc->GetNode(), "Cell", defaultArt, {0.0f, 0.0f}, 176.0f);
    Engine::Text* number = Line(body, "Number", "0", TextStyle::Display, accent, {0.0f, -86.0f}, {kCardWidth - 48.0f, 96.0f});
    number->wrap = false;
    // The sliding component goes on the number's own node and drives that text. SetNumber takes a
    // float while cells are counted whole, hence isInt.
    count.number = number->GetNode().AddComponentWith<Qev::UI::SlidingNumberText>([&](Qev::UI::SlidingNumberText& s) {
        s.numberText = number;
        s.isInt = true;
    });
    Line(body, "Caption", caption, TextStyle::Label, Theme::kMutedText, {0.0f, -170.0f}, {kCardWidth - 48.0f, 48.0f});
    return count;
}

// The heading and message leave room between them for what the caller adds. The message spans -180
// to -320, so cards centred at 90, which end at -145, clear it by 35, and the button at -440 sits
// below.
Node& Page(Node& body, const char* name, const char* heading, const char* message) {
    Node& page = Kit::Fill(body, name, 0.0f, 0.0f, 0.0f, 136.0f).GetNode();
    Line(page, "Heading", heading, TextStyle::Heading, Theme::kInk, {0.0f, 430.0f}, {kPanelSize.x - 96.0f, 72.0f})->wrap = false;
    Line(page, "Message", message, TextStyle::Body, Theme::kMutedText, {0.0f, -250.0f}, {kPanelSize.x - 128.0f, 140.0f});
    return page;
}

// The handler holds a Ref and tests it before use, so a click after the screen is gone does
// nothing. The subscription is handed to the screen to keep. CloseMenu without arguments picks the
// base class's overload, since this class's own one requires force.
void CloseOn(DifferentiationUI& ui, Engine::Button* button) {
    if (button == nullptr) return;
    Engine::Ref<DifferentiationUI> screen(&ui);
    ui.Keep(button->onClick.Add([screen] {
        if (screen) screen->CloseMenu();
    }));
}
}  // namespace

DifferentiationUI* DifferentiationUITemplate::Build(Node& root) {
    Engine::World& world = root.GetWorld();
    // Must be paired with ReleaseActivation below; a return added in between would leave
    // activation held.
    world.HoldActivation();
    Engine::RectTransform::Of(root).Stretch();
    auto* ui = root.AddComponent<DifferentiationUI>();
    Kit::Panel panel = Kit::MakePanel(root, "Panel", kPanelSize, {0.0f, -20.0f});
    Node& body = panel.body->GetNode();
    Kit::Badge(panel.root->GetNode(), "Badge", Theme::Art::kIconFlask, Theme::kReputation, {0.0f, kPanelSize.y * 0.5f}, 184.0f);
    Kit::TitleBar bar = Kit::MakeTitleBar(body, "", true);
    CloseOn(*ui, bar.close);
    ui->hiddenCloseButton = bar.close;

    const std::string stemArt = "Farm/Cells/Art/StemCell";
    Node& success = Page(body, "Success", "NEW CELLS GROWN!", "THE NEW CELLS GO INTO THEIR DISH WHEN YOU COLLECT THEM.");
    // Cards 360 wide at -200 and 200 leave a gap of 40 in the middle. The stem cell art is a
    // default that InitializeScreen replaces with the result's cell type.
    Count alive = CountCard(success, "Alive", "ALIVE", Theme::kFeed, {-200.0f, 90.0f}, stemArt);
    Count dead = CountCard(success, "Dead", "DEAD", Theme::kMutedText, {200.0f, 90.0f}, "Farm/Cells/Art/StemDead");
    CloseOn(*ui, Kit::MakeButton(success, "Collect", "COLLECT", ButtonStyle::Primary, {560.0f, Theme::kButtonHeight},
                                 {0.0f, -440.0f}));

    Node& unknown = Page(body, "Unknown", "A MYSTERY CELL!", "THESE CELLS DID NOT TURN OUT AS PLANNED AND MUST BE DISCARDED.");
    // For this page just the two numbers are passed to the component further down; the pictures
    // stay as they are set here.
    Count mysteryAlive = CountCard(unknown, "Alive", "ALIVE", Theme::kReputation, {-200.0f, 90.0f}, "Farm/Cells/Art/UnknownCell");
    Count mysteryDead = CountCard(unknown, "Dead", "DEAD", Theme::kMutedText, {200.0f, 90.0f}, "Farm/Cells/Art/UnknownDead");
    CloseOn(*ui, Kit::MakeButton(unknown, "Discard", "DISCARD", ButtonStyle::Danger, {560.0f, Theme::kButtonHeight},
                                 {0.0f, -440.0f}));

    // No counts here, so one larger disc takes the place of the cards and InitializeFailScreen has
    // nothing to fill.
    Node& failure = Page(body, "Failure", "DIFFERENTIATION FAILED", "IT TOOK TOO LONG AND THE CELLS DID NOT SURVIVE. THE DISH WILL BE EMPTIED.");
    Engine::Image* disc = Kit::Icon(failure, "Disc", Theme::Art::kCircle, {0.0f, 90.0f}, 360.0f);
    disc->color = Theme::kAccentSoft;
    Kit::Icon(disc->GetNode(), "Cell", "Farm/Cells/Art/StemDead", {0.0f, 0.0f}, 260.0f);
    CloseOn(*ui, Kit::MakeButton(failure, "Ok", "OK", ButtonStyle::Primary, {560.0f, Theme::kButtonHeight}, {0.0f, -440.0f}));

    // The order matters: OpenMenu selects these pages by tab number.
    ui->page_1 = &success;
    ui->page_2 = &unknown;
    ui->page_3 = &failure;
    // The badge names the screen; the bar keeps only its close button.
    ui->title = &bar.title->GetNode();
    ui->aliveCellsText = alive.number;
    ui->aliveCellsImage = alive.picture;
    ui->deadCellsText = dead.number;
    ui->deadCellsImage = dead.picture;
    ui->unknownAliveCellsText = mysteryAlive.number;
    ui->unknownDeadCellsText = mysteryDead.number;
    // Hidden before activation is released, so the screen is not shown until OpenMenu activates
    // it.
    root.SetActive(false);
    world.ReleaseActivation();
    return ui;
}

namespace {
// Runs during static initialization. TEMPLATE_NAME is an inline variable from the header included
// above, so it is constructed before this registrar reads it.
const Engine::TemplateRegistrar registerDifferentiationUI(DifferentiationUITemplate::TEMPLATE_NAME,
                                                           [](Engine::Node& root) { DifferentiationUITemplate::Build(root); });
}  // namespace

}  // namespace Vornel::Lab::Station
