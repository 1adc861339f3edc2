// The main menu: the backdrop and title, the four panels the menu's animator switches (main, about,
// settings, save slots), one card per save slot, and the consent panel over everything until the
// player has answered it.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/analytics/AnalyticsSettings.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "presentation/movement/SimpleScaleTo.h"
#include "shell/menu/GDPRRequest.h"
#include "shell/menu/MainMenuAnimationEventHandler.h"
#include "shell/menu/MainMenuController.h"
#include "shell/menu/MenuSettingsUI.h"
#include "shell/menu/PCApplicationQuit.h"
#include "shell/menu/SaveSlotUI.h"
#include "shell/menu/ShellContent.h"
#include "shell/scenes/SceneNames.h"
#include "shell/scenes/ShellTemplates.h"

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = Vornel::UI::GameUiKit;
using Vornel::Shell::ShellTemplates;
using Vornel::UI::ButtonStyle;
using Vornel::UI::TextStyle;
namespace Theme = Vornel::UI::Theme;
using namespace Vornel::Menu;

// Serves as anchor and as pivot: a rect given it for both is placed by its middle, measured from
// its parent's middle.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Shared by the main panel's buttons and the consent panel's, so a change here moves both.
constexpr float kWideButton = 720.0f;

// The CanvasGroup on the root lets a whole panel fade through one alpha. The name is more than a
// label: BuildMainMenu finds the panels again by "About", "Settings" and "Save", so a renamed
// panel must be renamed there too.
Kit::Panel MenuPanel(Node& parent, const std::string& name, glm::vec2 size, glm::vec2 position) {
    Kit::Panel panel = Kit::MakePanel(parent, name, size, position);
    panel.root->GetNode().AddComponent<Engine::CanvasGroup>();
    return panel;
}

// A title bar whose close button goes back to the main panel.
void BackTitle(Node& body, const std::string& title, MainMenuController* menu) {
    Kit::TitleBar bar = Kit::MakeTitleBar(body, title, true);
    // The lambda holds a bare pointer to the controller, and what Add returns is handed to that
    // same controller to keep. Every panel with this title thus leads back through ShowMainMenu
    // and needs no wiring of its own.
    menu->Keep(bar.close->onClick.Add([menu] { menu->ShowMainMenu(); }));
}

void BuildTitle(Node& canvas) {
    Kit::Icon(canvas, "GameMark", ShellTemplates::Art::kGameMark, {0.0f, 690.0f}, 220.0f);
    Engine::Text* title = ShellTemplates::PlacedLabel(canvas, "Title", "VORNEL", TextStyle::Display, Theme::kInk, kCentre,
                                                      {0.0f, 520.0f}, {900.0f, 100.0f}, true);
    // Set after the label is made, so it replaces the size that the Display style brought.
    title->fontSize = 96;
    ShellTemplates::PlacedLabel(canvas, "Subtitle", "A stem-cell lab of your own", TextStyle::Body, Theme::kMutedText,
                                kCentre, {0.0f, 440.0f}, {900.0f, 60.0f});
}

// Builds the buttons from a table: a new entry needs a caption, a style and a controller method
// without arguments. The controller must exist already, since each click is bound to it here.
void BuildMainPanel(Node& panels, MainMenuController* menu) {
    Kit::Panel panel = MenuPanel(panels, "Main", {Theme::kPopupWidth, 880.0f}, {0.0f, -200.0f});
    Node& body = panel.body->GetNode();
    struct Entry {
        const char* name;
        const char* caption;
        ButtonStyle style;
        // A pointer to a member function, called on the one controller all the buttons share.
        void (MainMenuController::*action)();
    };
    const Entry entries[] = {{"Play", "PLAY", ButtonStyle::Primary, &MainMenuController::ShowSaveLoadMenu},
                             {"Continue", "CONTINUE", ButtonStyle::Secondary, &MainMenuController::LoadCurrentGame},
                             {"Settings", "SETTINGS", ButtonStyle::Secondary, &MainMenuController::ShowSettingsMenu},
                             {"About", "ABOUT", ButtonStyle::Secondary, &MainMenuController::ShowAboutScreen},
                             {"Concepts", "CONCEPT ART", ButtonStyle::Secondary, &MainMenuController::LoadConceptsScene}};
    // Heights count from the panel's middle and fall by 150 for each button: 300, 150, 0, -150,
    // -300. Five entries sit evenly about the centre; a sixth would land at -450, below the edge
    // of a panel 880 high, so the panel would have to grow.
    float y = 300.0f;
    for (const Entry& entry : entries) {
        auto* button = Kit::MakeButton(body, entry.name, entry.caption, entry.style, {kWideButton, Theme::kButtonHeight}, {0.0f, y});
        // The action is copied into the lambda. The table is a local array that is gone when this
        // function returns, so a captured reference to the entry would dangle by the time of the
        // first click.
        menu->Keep(button->onClick.Add([menu, action = entry.action] { (menu->*action)(); }));
        y -= 150.0f;
    }
}

// Builds one card with two faces filling the same area: the normal one, and the question asked
// before a delete. SaveSlotUI on the card's root takes the clicks of both. The slot number is the
// key into the saved records as well as the digit shown.
void BuildSlotCard(Node& body, int slot, float y, MainMenuController* menu, Qev::SaveLoad::SaveLoadManager* manager) {
    constexpr glm::vec2 kCard{784.0f, 236.0f};
    RectTransform& card = Kit::Rect(body, "Slot" + std::to_string(slot), kCentre, kCentre, kCentre, {0.0f, y}, kCard);
    Node& root = card.GetNode();
    auto* ui = root.AddComponentWith<SaveSlotUI>([&](SaveSlotUI& s) {
        s.menuController = menu;
        s.saveLoadManager = manager;
        // Without a manager, or with no record under this slot's number, slotData is left as the
        // component made it and the card is still built.
        if (manager) {
            Engine::Ref<Qev::SaveLoad::SaveSlotData> record;
            if (manager->saveSlotsData.TryGetValue(slot, record)) s.slotData = record;
        }
    });

    // The normal face: the whole card opens the slot, the bin asks to delete it.
    Node& face = Kit::Fill(root, "Face").GetNode();
    auto* tile = face.AddComponent<Engine::Image>();
    tile->sprite = Kit::Art(Theme::Art::kButton);
    tile->type = Engine::Image::Type::Sliced;
    auto* open = face.AddComponent<Engine::Button>();
    open->targetGraphic = tile;
    // The tint goes to the button's target graphic, so that has to be set first.
    Kit::Tint(*open, Theme::kPanelAlt, Theme::kBorder);
    ui->Keep(open->onClick.Add([ui] { ui->OpenSave(); }));
    // Anchored to the card's left edge but placed by its own middle: 68 is half of the disc's 136,
    // which leaves exactly the padding between the edge and the disc.
    RectTransform& number = Kit::Rect(face, "Number", {0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {Theme::kPadding + 68.0f, 0.0f},
                                      {136.0f, 136.0f});
    auto* disc = number.GetNode().AddComponent<Engine::Image>();
    disc->sprite = Kit::Art(Theme::Art::kCircle);
    disc->color = Theme::kPrimary;
    // The disc is decoration on top of the card's button, so it must not catch the touches meant
    // for the button.
    disc->raycastTarget = false;
    ShellTemplates::PlacedLabel(number.GetNode(), "Digit", std::to_string(slot), TextStyle::Title, Theme::kPanel, kCentre,
                                {0.0f, 0.0f}, {136.0f, 136.0f}, true);
    // Where the disc ends, plus a gap; title and date both start here and so line up.
    const float textLeft = Theme::kPadding + 136.0f + Theme::kGap;
    // The insets run left, bottom, right, top. On a card 236 high the title takes the upper half:
    // 122 from the bottom and 36 from the top leave it 78. The date below gets 236 - 36 - 130 =
    // 70, with 16 between them.
    Engine::Text* title = Kit::FillLabel(face, "Title", "", TextStyle::Heading, Theme::kInk, TextAlignment::LowerLeft, textLeft,
                                         kCard.y * 0.5f + 4.0f, 168.0f, 36.0f);
    // The title stays on one line and shrinks to fit instead of wrapping into the date, though
    // never below the label size.
    title->wrap = false;
    title->bestFit = true;
    title->minSize = Theme::kLabelSize;
    title->maxSize = Theme::kHeadingSize;
    Engine::Text* date = Kit::FillLabel(face, "Date", "", TextStyle::Body, Theme::kMutedText, TextAlignment::UpperLeft, textLeft,
                                        36.0f, 168.0f, kCard.y * 0.5f + 12.0f);
    date->wrap = false;
    Engine::Button* bin = ShellTemplates::IconButton(face, "Delete", ShellTemplates::Art::kTrash, Theme::kDanger, {0.0f, 0.0f}, 120.0f);
    // The helper places the button about its parent's centre, so it is anchored again to the right
    // edge here. 60 is half its width, which leaves the padding free beside it. The texts' right
    // inset of 168 is the room kept for it.
    bin->GetComponent<RectTransform>()->Set({1.0f, 0.5f}, {1.0f, 0.5f}, kCentre, {-Theme::kPadding - 60.0f, 0.0f}, {120.0f, 120.0f});
    // The bin only asks; the record goes when the other face's "Yes" calls DeleteSave.
    ui->Keep(bin->onClick.Add([ui] { ui->RequestToDelete(); }));

    // The delete face: asked on the card itself.
    Node& confirm = Kit::Fill(root, "ConfirmDelete").GetNode();
    auto* warn = confirm.AddComponent<Engine::Image>();
    warn->sprite = Kit::Art(Theme::Art::kButton);
    warn->type = Engine::Image::Type::Sliced;
    // A colour of its own sets the question apart from the normal face, which has the same shape
    // and size.
    warn->color = Theme::kAccentSoft;
    Kit::FillLabel(confirm, "Question", "Delete this lab for good?", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleLeft,
                   Theme::kPadding + 8.0f, 0.0f, 420.0f, 0.0f)
        ->bestFit = true;
    auto* yes = Kit::MakeButton(confirm, "Yes", "DELETE", ButtonStyle::Danger, {200.0f, Theme::kMinTapHeight}, {0.0f, 0.0f});
    // Both answers are anchored to the right edge and placed by their middles. This one, 200 wide,
    // has its middle 100 inside the padding.
    yes->GetComponent<RectTransform>()->Set({1.0f, 0.5f}, {1.0f, 0.5f}, kCentre, {-Theme::kPadding - 100.0f, 0.0f},
                                           {200.0f, Theme::kMinTapHeight});
    auto* no = Kit::MakeButton(confirm, "No", "KEEP", ButtonStyle::Secondary, {180.0f, Theme::kMinTapHeight}, {0.0f, 0.0f});
    // Counted from the right: the padding, the other button's 200, a gap, then 90 for half of this
    // one's 180. A new width for "Yes" has to be carried into this sum.
    no->GetComponent<RectTransform>()->Set({1.0f, 0.5f}, {1.0f, 0.5f}, kCentre, {-Theme::kPadding - 200.0f - Theme::kGap - 90.0f, 0.0f},
                                          {180.0f, Theme::kMinTapHeight});
    ui->Keep(yes->onClick.Add([ui] { ui->DeleteSave(); }));
    ui->Keep(no->onClick.Add([ui] { ui->CancleDeleteSave(); }));

    // These are filled in only now, after the component was added, because the widgets are built
    // below it and their clicks need its pointer. Code that runs while the component is being
    // added can't count on them. Neither face is switched off here; both are handed over.
    ui->saveTitleText = title;
    ui->saveDateText = date;
    ui->saveGameContainer = &face;
    ui->clearGameContainer = &confirm;
    ui->deleteSaveBtn = bin;
}

void BuildSavePanel(Node& panels, MainMenuController* menu, Qev::SaveLoad::SaveLoadManager* manager) {
    Kit::Panel panel = MenuPanel(panels, "Save", {Theme::kPopupWidth, 1100.0f}, {0.0f, -250.0f});
    Node& body = panel.body->GetNode();
    BackTitle(body, "Choose a lab", menu);
    ShellTemplates::PlacedLabel(body, "Hint", "Start a new lab in an empty slot or carry on with one of yours.",
                                TextStyle::Label, Theme::kMutedText, {0.5f, 1.0f}, {0.0f, -190.0f}, {784.0f, 80.0f});
    // The middles of the cards come out at 190, -80 and -350. Steps of 270 with cards 236 high
    // leave 34 between them. Slots count from 1, and that number is used as it stands to look up
    // the record.
    for (int slot = 1; slot <= 3; ++slot) BuildSlotCard(body, slot, 230.0f - 270.0f * static_cast<float>(slot - 1) - 40.0f, menu, manager);
}

// Content may be null: the panel is then built with an empty text and no credit lines, but its
// title bar, scroll area and event handler are there all the same.
void BuildAboutPanel(Node& panels, MainMenuController* menu, const ShellContent* content) {
    Kit::Panel panel = MenuPanel(panels, "About", {Theme::kPopupWidth, 1100.0f}, {0.0f, -250.0f});
    Node& body = panel.body->GetNode();
    BackTitle(body, "About", menu);
    // The text and the well below share the panel's 1100: the text ends 680 above the bottom,
    // which is 420 from the top, and the well starts at 440. Move one inset and the other must
    // follow.
    Engine::Text* about = Kit::FillLabel(body, "Text", content ? content->aboutText : "", TextStyle::Body, Theme::kInk,
                                         TextAlignment::UpperLeft, 56.0f, 680.0f, 56.0f, 176.0f);
    about->lineSpacing = 1.15f;
    // The credits roll in a well of their own.
    RectTransform& well = Kit::Fill(body, "Credits", 48.0f, 112.0f, 48.0f, 440.0f);
    auto* wellImage = well.GetNode().AddComponent<Engine::Image>();
    wellImage->sprite = Kit::Art(Theme::Art::kButton);
    wellImage->type = Engine::Image::Type::Sliced;
    wellImage->color = Theme::kPanelAlt;
    // Cuts off the credit lines that reach beyond the well while the list scrolls behind it.
    well.GetNode().AddComponent<Engine::RectMask2D>();
    // Anchored along the whole top edge, so the zero width means as wide as the well. The pivot at
    // the top makes the list grow downwards when it gets a height.
    RectTransform& list = Kit::Rect(well.GetNode(), "List", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* layout = list.GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = 6.0f;
    layout->padding = {0, 0, 32, 32};
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    layout->childForceExpandWidth = true;
    // Lines keep their own heights instead of being spread over spare room.
    layout->childForceExpandHeight = false;
    if (content) {
        int i = 0;
        // The test for a heading looks only for the letters a to z. "ARTISTS" becomes a heading,
        // and so would a line of nothing but digits; one small letter makes a line plain. An empty
        // line is plain too and serves as a gap of 52.
        for (const std::string& line : content->credits) {
            // Lines in capitals head a group of credits.
            const bool heading = !line.empty() && line.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
            // The counter gives each line a node name of its own, even where two lines have the
            // same text.
            Engine::Text* text = Kit::Label(list.GetNode(), "Line" + std::to_string(i++), line, heading ? TextStyle::Label : TextStyle::Body,
                                            heading ? Theme::kPrimary : Theme::kInk);
            if (heading) text->fontStyle = Engine::FontStyle::Bold;
            text->GetRectTransform().SetSizeDelta({700.0f, heading ? 44.0f : 52.0f});
        }
    }
    auto* scroll = well.GetNode().AddComponent<Engine::ScrollRect>();
    scroll->content = &list;
    scroll->viewport = &well;
    // The credits move up and down only.
    scroll->horizontal = false;
    // The controller and the event handler below get the same scroll area, so both act on one
    // position.
    menu->creditsScrollRect = scroll;
    ShellTemplates::PlacedLabel(body, "Version", "Qev Studio", TextStyle::Caption, Theme::kMutedText, {0.5f, 0.0f},
                                {0.0f, 60.0f}, {700.0f, 44.0f});
    // It sits on the panel's root because BuildMainMenu looks for it on the node named "About" to
    // connect it to the animation's event.
    auto* handler = panel.root->GetNode().AddComponentWith<MainMenuAnimationEventHandler>(
        [&](MainMenuAnimationEventHandler& h) { h.creditsScrollRect = scroll; });
    (void)handler;
}

void BuildSettingsPanel(Node& panels, MainMenuController* menu, Qev::Analytics::AnalyticsSettings* analytics) {
    Kit::Panel panel = MenuPanel(panels, "Settings", {Theme::kPopupWidth, 720.0f}, {0.0f, -200.0f});
    Node& body = panel.body->GetNode();
    BackTitle(body, "Settings", menu);
    RectTransform& row = Kit::Rect(body, "Analytics", kCentre, kCentre, kCentre, {0.0f, 90.0f}, {784.0f, 176.0f});
    auto* rowImage = row.GetNode().AddComponent<Engine::Image>();
    rowImage->sprite = Kit::Art(Theme::Art::kButton);
    rowImage->type = Engine::Image::Type::Sliced;
    rowImage->color = Theme::kPanelAlt;
    Kit::FillLabel(row.GetNode(), "Label", "Share anonymous play data", TextStyle::Body, Theme::kInk, TextAlignment::MiddleLeft,
                   Theme::kPadding, 0.0f, 260.0f, 0.0f)
        ->fontStyle = Engine::FontStyle::Bold;
    // Made without a caption: its label is passed to MenuSettingsUI as analyticsState, just as the
    // empty version text is passed as versionText.
    auto* toggle = Kit::MakeButton(row.GetNode(), "Toggle", "", ButtonStyle::Primary, {200.0f, Theme::kMinTapHeight}, {0.0f, 0.0f});
    toggle->GetComponent<RectTransform>()->Set({1.0f, 0.5f}, {1.0f, 0.5f}, kCentre, {-Theme::kPadding - 100.0f, 0.0f},
                                              {200.0f, Theme::kMinTapHeight});
    Engine::Text* version = ShellTemplates::PlacedLabel(body, "Version", "", TextStyle::Label, Theme::kMutedText, {0.5f, 0.0f},
                                                        {0.0f, 90.0f}, {700.0f, 48.0f});
    panel.root->GetNode().AddComponentWith<MenuSettingsUI>([&](MenuSettingsUI& s) {
        s.settings = analytics;
        s.analyticsButton = toggle;
        s.analyticsState = toggle->textComponent.Get();
        s.versionText = version;
    });
    auto* settings = panel.root->GetNode().GetComponent<MenuSettingsUI>();
    // The settings component both answers the click and keeps its registration; the menu
    // controller has no part in this button.
    settings->Keep(toggle->onClick.Add([settings] { settings->ToggleAnalytics(); }));
}

void BuildConsent(Node& canvas, Qev::Analytics::AnalyticsSettings* analytics, const ShellContent* content) {
    // Added after the menu's panels and before the consent panel, so it lies over the first and
    // under the second. It is outside the node that scales and covers the screen from the start,
    // while the panel is still growing.
    Engine::Image* blocker = Kit::Scrim(canvas, "ConsentBlocker", Theme::kScrim, true);
    RectTransform& root = Kit::Fill(canvas, "Consent");
    Node& holder = root.GetNode();
    // A node of its own for the scaling: the holder with GDPRRequest keeps its full size while the
    // panel under this node starts from nothing.
    auto* scale = holder.AddChild("Scale");
    RectTransform::Of(*scale).Stretch();
    // Each time the node is enabled the panel grows from zero to full size. Easing out with Back
    // carries it slightly past full size before it settles.
    scale->AddComponentWith<Qev::Movement::SimpleScaleTo>([](Qev::Movement::SimpleScaleTo& s) {
        s.scaleOnEnable = true;
        s.startingScale = glm::vec3(0.0f);
        s.startingScaleEnd = glm::vec3(1.0f);
        s.enableTimeToScale = Theme::kPopupScaleTime;
        s.easingType = Qev::EasingLerps::Back;
        s.inOutType = Qev::EasingLerps::EaseOut;
    });
    constexpr glm::vec2 kSize{Theme::kPopupWidth, 1040.0f};
    Kit::Panel panel = Kit::MakePanel(*scale, "Panel", kSize, {0.0f, -120.0f});
    Node& body = panel.body->GetNode();
    // Half of the panel's 1040 is 520, so the badge's middle lies on the top edge and half of it
    // stands out above.
    Kit::Badge(panel.root->GetNode(), "Badge", Theme::Art::kIconFlask, Theme::kPrimary, {0.0f, kSize.y * 0.5f}, 184.0f);
    ShellTemplates::PlacedLabel(body, "Title", content ? content->consentTitle : "", TextStyle::Title, Theme::kInk, {0.5f, 1.0f},
                                {0.0f, -170.0f}, {784.0f, 80.0f}, true)
        ->bestFit = true;
    Engine::Text* text = Kit::FillLabel(body, "Info", content ? content->consentText : "", TextStyle::Body, Theme::kMutedText,
                                        TextAlignment::UpperCenter, 64.0f, 470.0f, 64.0f, 250.0f);
    text->lineSpacing = 1.15f;
    // The three buttons keep the main panel's step of 150: -110, -260 and -410.
    auto* accept = Kit::MakeButton(body, "Accept", "YES, HAPPY TO HELP", ButtonStyle::Primary, {kWideButton, Theme::kButtonHeight},
                                   {0.0f, -110.0f});
    auto* reject = Kit::MakeButton(body, "Reject", "NO THANKS", ButtonStyle::Secondary, {kWideButton, Theme::kButtonHeight},
                                   {0.0f, -260.0f});
    auto* more = Kit::MakeButton(body, "MoreInfo", "Read our privacy policy", ButtonStyle::Secondary, {kWideButton, Theme::kMinTapHeight},
                                 {0.0f, -410.0f});
    // From here the button is made to look like a plain link. The child is used unchecked, so the
    // Secondary style has to go on making one named "Outline".
    more->GetNode().FindChild("Outline")->SetActive(false);
    more->textComponent->fontStyle = Engine::FontStyle::Normal;
    more->textComponent->fontSize = Theme::kLabelSize;
    // No clicks are bound here, unlike in the other panels: GDPRRequest is given the buttons
    // themselves, along with the blocker, which is outside its own node and so can't be reached
    // through its children.
    holder.AddComponentWith<GDPRRequest>([&](GDPRRequest& g) {
        g.confirmationButton = accept;
        g.rejetButton = reject;
        g.moreInfoButton = more;
        g.settings = analytics;
        g.firstInfoText = &text->GetNode();
        g.blockerLayer = &blocker->GetNode();
        g.privacyPolicyLink = content ? content->privacyPolicyLink : "";
    });
}

// Builds the scene from back to front, since later children of a canvas draw over earlier ones:
// backdrop, title, panels, consent. The controller comes before the panels because their buttons
// bind to it, and the animator after them.
void BuildMainMenu(Engine::World& world) {
    auto* manager = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
    // The consent answer of an earlier run holds from the start.
    Qev::Analytics::AnalyticsWrapper::Initilize();
    auto* analytics = Engine::Assets::Load<Qev::Analytics::AnalyticsSettings>(Qev::Analytics::AnalyticsSettings::DATA_LOCATION);
    // May be null; the About and consent builders check for it and fall back to empty texts.
    const ShellContent* content = ShellContent::Load();

    Node& canvas = ShellTemplates::MakeCanvas(world, "MainMenu", 0);
    ShellTemplates::Backdrop(canvas);
    BuildTitle(canvas);
    auto* menu = canvas.AddComponentWith<MainMenuController>([&](MainMenuController& m) {
        m.saveManager = manager;
        m.gameScene = Vornel::SceneNames::kLab;
        m.customizationScene = Vornel::SceneNames::kCustomization;
        m.conceptScene = Vornel::SceneNames::kConcepts;
    });
    Node& panels = Kit::Fill(canvas, "Panels").GetNode();
    BuildMainPanel(panels, menu);
    BuildAboutPanel(panels, menu, content);
    BuildSettingsPanel(panels, menu, analytics);
    BuildSavePanel(panels, menu, manager);
    auto* animator = panels.AddComponent<Engine::Animator>();
    // The menu's panels switch in real time, so a time scale of zero can't freeze them.
    animator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(Engine::Assets::Load<Engine::AnimatorController>(ShellTemplates::Anim::kMainMenu));
    menu->menuAnimator = animator;
    // The event is raised on the animator of the parent node, while its handler sits on the About
    // panel, so the two are joined here by hand.
    if (auto* handler = panels.Find("About")->GetComponent<MainMenuAnimationEventHandler>())
        menu->Keep(animator->RegisterEvent("AboutScreenLoaded", [handler] { handler->AboutScreenLoaded(); }));
    // Only the main panel is left showing at the start. This comes after all the panels are built,
    // as each is found by its name and used unchecked.
    for (const char* hidden : {"About", "Settings", "Save"}) panels.Find(hidden)->SetActive(false);

    BuildConsent(canvas, analytics, content);
    // Nothing is unsaved in the menu: the Escape key may end the game here.
    canvas.AddComponent<PCApplicationQuit>();
}

// Made when the program starts, before any scene is asked for: it ties the name to the builder,
// which runs when that scene is loaded.
const Engine::SceneRegistrar registerMenu(Vornel::SceneNames::kMainMenu, BuildMainMenu);

}  // namespace
