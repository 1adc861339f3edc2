// The developers' panel of the lab, in the UI canvas's menu layer: the version and the panel's
// buttons at the bottom left, the dilemma list and the debug menu (generated actions, shared
// variables, the lab's switches). Outside debug mode it all stays hidden.
#include <string>

#include "base/scenes/LabSceneParts.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "gameui/GameUiKit.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/Theme.h"
#include "gameui/menus/MenuTemplates.h"
#include "lab/farm/BaseCellData.h"
#include "shell/debug/DEBUG_GenereatedActionMenu.h"
#include "shell/debug/DEBUG_GeneratedActionItem.h"
#include "shell/debug/DEBUG_Menu.h"
#include "shell/debug/DEBUG_SharedVariableItem.h"
#include "shell/debug/DEBUG_SharedVariablesMenu.h"
#include "shell/debug/DebugToolsPanel.h"
#include "shell/debug/LastEventDebug.h"
#include "shell/debug/StandaloneInputModuleCustom.h"
#include "shell/hud/Temp_UIManager.h"
#include "shell/menu/LabSettingsMenuTemplate.h"
#include "shell/menu/LabSettingsMenuUI.h"

namespace Vornel {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = UI::GameUiKit;
using UI::ButtonStyle;
using UI::MenuTemplates;
using UI::TextStyle;
namespace Theme = UI::Theme;

// The templates are registered under these names at the end of the file, and the menus pass the
// same names on to have their lines made.
constexpr const char* kActionItem = "DebugActionItem";
constexpr const char* kVariableItem = "DebugVariableItem";
constexpr const char* kDilemmaEntry = "DebugDilemmaEntry";
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// Anchor and pivot sit at the row's left middle, so the name starts kGap in from the edge and
// grows to the right. A long name does not wrap: best fit shrinks it, down to minSize.
Engine::Text* RowName(Node& row, float width) {
    Engine::Text* name = Kit::Label(row, "Name", "", TextStyle::Label, Theme::kInk, TextAlignment::MiddleLeft);
    name->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {Theme::kGap, 0.0f}, {width, 60.0f});
    name->fontStyle = Engine::FontStyle::Bold;
    name->wrap = false;
    name->bestFit = true;
    name->minSize = Theme::kCaptionSize - 6;
    name->maxSize = Theme::kLabelSize;
    return name;
}

// In a row 900 wide the SEND button is 200 wide and 16 from the right edge, so it starts at 684.
// The name ends at kGap + 600, which must stay below that.
void BuildActionItem(Node& root) {
    RectTransform::Of(root).Set(kCentre, kCentre, kCentre, {0.0f, 0.0f}, {900.0f, 100.0f});
    // The background takes no raycasts, so within the row presses are left to the button.
    Kit::Sliced(root, Theme::Art::kButton, Theme::kPanelAlt)->raycastTarget = false;
    Engine::Text* name = RowName(root, 600.0f);
    auto* send = Kit::MakeButton(root, "Send", "SEND", ButtonStyle::Primary, {200.0f, 80.0f});
    send->GetComponent<RectTransform>()->Set({1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, 0.0f}, {200.0f, 80.0f});
    root.AddComponentWith<DebugMenu::DEBUG_GeneratedActionItem>([&](DebugMenu::DEBUG_GeneratedActionItem& i) {
        i.actionName = name;
        i.actionButton = send;
    });
}

// Built like the action row, but the value field is 280 wide and starts at 900 - 16 - 280 = 604,
// so the name gets only 560.
void BuildVariableItem(Node& root) {
    RectTransform::Of(root).Set(kCentre, kCentre, kCentre, {0.0f, 0.0f}, {900.0f, 100.0f});
    Kit::Sliced(root, Theme::Art::kButton, Theme::kPanelAlt)->raycastTarget = false;
    Engine::Text* name = RowName(root, 560.0f);
    RectTransform& field = Kit::Rect(root, "Value", {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, 0.0f}, {280.0f, 80.0f});
    Kit::Sliced(field.GetNode(), Theme::Art::kButton, Theme::kPanel);
    Engine::Text* typed = Kit::FillLabel(field.GetNode(), "Text", "", TextStyle::Label, Theme::kInk, TextAlignment::MiddleRight,
                                         20.0f, 0.0f, 20.0f, 0.0f);
    typed->wrap = false;
    auto* input = field.GetNode().AddComponentWith<Engine::InputField>([&](Engine::InputField& f) {
        f.textComponent = typed;
        f.characterLimit = 16;
    });
    root.AddComponentWith<DebugMenu::DEBUG_SharedVariableItem>([&](DebugMenu::DEBUG_SharedVariableItem& i) {
        i.varName = name;
        i.inputField = input;
    });
}

// The 20 taken off the height is the same figure that BuildDilemmaMenu passes to ScrollList, so
// look at both when changing one.
void BuildDilemmaEntry(Node& root) {
    RectTransform::Of(root).Set(kCentre, kCentre, kCentre, {0.0f, 0.0f}, {900.0f, DebugToolsPanel::kDilemmaEntryHeight - 20.0f});
    MenuTemplates::CardButton(root);
    Kit::FillLabel(root, "Label", "", TextStyle::Label, Theme::kInk, TextAlignment::MiddleLeft, 40.0f, 0.0f, 40.0f, 0.0f);
}

// At 332 wide, a button leaves 24 free on each side of the panel's 380.
Engine::Button* PanelButton(Node& column, const char* name, const char* caption) {
    auto* button = Kit::MakeButton(column, name, caption, ButtonStyle::Secondary, {332.0f, 88.0f});
    // Small, for a panel that must not hide the lab.
    button->textComponent->fontSize = Theme::kCaptionSize;
    button->textComponent->wrap = false;
    return button;
}

// The dilemma list: every dilemma as a button that plays it.
Node& BuildDilemmaMenu(Node& menus, DebugToolsPanel& panel) {
    Node& root = *menus.AddChild("DebugDilemmaMenu");
    MenuTemplates::Frame frame = MenuTemplates::BuildFrame(root, {"Dilemmas", {}, {984.0f, 1500.0f}, {0.0f, -40.0f}});
    RectTransform& content = Kit::ScrollList(Kit::Fill(*frame.pages[0], "List"), 20.0f);
    // The panel component already exists when this runs, so these links are set later than those
    // given in its setup callback.
    panel.dilemmaMenuContentPane = &content;
    panel.dilemmaMenuCloseButton = frame.close;
    panel.dillemaDebugMenu = &root;
    panel.dilemmaDebugButtonTemplate = kDilemmaEntry;
    return root;
}

// The lab's switches: its HUD panels, cells for the freezer, a mood lift for the staff.
void BuildLabPage(Node& page, DebugToolsPanel& panel) {
    // Without forced expansion the buttons keep their own size. The page holds eleven of them: 11
    // * 96 plus 10 gaps of 16 makes 1216 units of height, to be weighed against the frame's 1600
    // before another is added.
    auto* layout = page.AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = 16.0f;
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // Looked up at each press and not while building, so the buttons do not depend on the HUD
    // manager existing first. A null result makes the press do nothing.
    auto panels = [] { return Lab::Temp_UIManager::Exist() ? Lab::Temp_UIManager::instance.Get() : nullptr; };
    // The lambdas in the table capture nothing, so they convert to plain function pointers and a
    // row is simple data.
    struct Switch {
        const char* caption;
        void (*act)(Lab::Temp_UIManager&, bool);
        bool on;
    };
    const Switch switches[] = {
        {"HIDE CLOCK", [](Lab::Temp_UIManager& t, bool on) { t.HideOrShowClockUI(on); }, false},
        {"SHOW CLOCK", [](Lab::Temp_UIManager& t, bool on) { t.HideOrShowClockUI(on); }, true},
        {"HIDE STATS", [](Lab::Temp_UIManager& t, bool on) { t.HideOrShowLabStats(on); }, false},
        {"SHOW STATS", [](Lab::Temp_UIManager& t, bool on) { t.HideOrShowLabStats(on); }, true},
        {"HIDE SLIDING MENU", [](Lab::Temp_UIManager& t, bool on) { t.HideOrShowHamburgerUI(on); }, false},
        {"SHOW SLIDING MENU", [](Lab::Temp_UIManager& t, bool on) { t.HideOrShowHamburgerUI(on); }, true},
    };
    for (const Switch& each : switches) {
        auto* button = Kit::MakeButton(page, each.caption, each.caption, ButtonStyle::Secondary, {900.0f, 96.0f});
        // act and on are copied into the handler because the switches array is local and gone by
        // the time a button is pressed.
        button->Keep(button->onClick.Add([panels, act = each.act, on = each.on] {
            if (Lab::Temp_UIManager* t = panels()) act(*t, on);
        }));
    }
    auto* hideAll = Kit::MakeButton(page, "HideAll", "HIDE THE WHOLE HUD", ButtonStyle::Danger, {900.0f, 96.0f});
    hideAll->Keep(hideAll->onClick.Add([panels] {
        if (Lab::Temp_UIManager* t = panels()) t->HideAllUI();
    }));
    // Loaded once while building, and shared by the two cell buttons.
    Engine::Ref<Farm::BaseCellData> stem = Engine::Assets::Load<Farm::BaseCellData>(Farm::BaseCellData::DATA_LOCATION + "CELL_Stem");
    // The handlers run long after this function returns, so they hold a Ref they can test and not
    // the panel parameter.
    Engine::Ref<DebugToolsPanel> owner(&panel);
    auto* ten = Kit::MakeButton(page, "Stem10", "+10 STEM CELLS FROZEN", ButtonStyle::Primary, {900.0f, 96.0f});
    ten->Keep(ten->onClick.Add([owner, stem] {
        if (owner) owner->DEBUG_ADD_CELL_10(stem.Get());
    }));
    auto* hundred = Kit::MakeButton(page, "Stem100", "+100 STEM CELLS FROZEN", ButtonStyle::Primary, {900.0f, 96.0f});
    hundred->Keep(hundred->onClick.Add([owner, stem] {
        if (owner) owner->DEBUG_ADD_CELL_100(stem.Get());
    }));
    // The settings menu's way to play out the whole main story, asked first.
    auto* queue = Kit::MakeButton(page, "QueueStory", "QUEUE THE WHOLE STORY", ButtonStyle::Danger, {900.0f, 96.0f});
    queue->Keep(queue->onClick.Add([] {
        // The path runs from the canvas through the menu layer to the settings menu. It is
        // searched at the press, so that menu may be built after this page, and a missing node or
        // component makes the press do nothing.
        Node* node = Engine::World::Current().Find(std::string(UI::GameUiTemplates::kGameUiCanvas) + "/" + UI::GameUiTemplates::kMenuLayer +
                                                   "/" + Lab::LabSettingsMenuTemplate::kLabSettingsMenu);
        if (auto* settings = node != nullptr ? node->GetComponent<Lab::LabSettingsMenuUI>() : nullptr) settings->QueueAllMainStories();
    }));
    auto* happy = Kit::MakeButton(page, "Happy", "STAFF HAPPIER BY 0.1", ButtonStyle::Primary, {900.0f, 96.0f});
    happy->Keep(happy->onClick.Add([owner] {
        // This amount is also written in the button's caption, so the two change together.
        if (owner) owner->DEBUG_STAFF_HAPPINSSE(0.1f);
    }));
}

// The debug menu: generated actions, shared variables and the lab's switches, a tab each.
Node& BuildDebugMenu(Node& menus, DebugToolsPanel& panel) {
    Node& root = *menus.AddChild("DebugMenu");
    MenuTemplates::Frame frame = MenuTemplates::BuildFrame(root, {"Debug", {}, {984.0f, 1600.0f}, {0.0f, -40.0f}});
    Node& page = *frame.pages[0];
    // The strip is stretched along the page's top edge, 96 high. The pages below are inset by 96 +
    // kGap to clear it.
    RectTransform& tabs = Kit::Rect(page, "Tabs", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 96.0f});
    const char* captions[] = {"ACTIONS", "VARIABLES", "LAB"};
    // The order of the captions is the order of the pages: below, entry 0 gets the actions, 1 the
    // variables and 2 the lab's switches.
    std::vector<DebugMenu::DebugMenu> entries;
    for (int i = 0; i < 3; ++i) {
        auto* tab = Kit::MakeButton(tabs.GetNode(), captions[i], captions[i], ButtonStyle::Secondary, {288.0f, 88.0f});
        // Anchor and pivot share i / 2, giving 0, 0.5 and 1: the first tab is flush left, the
        // second centred, the third flush right, without offsets. The cast matters, since 1 / 2 in
        // integers would put the second tab on the first.
        tab->GetComponent<RectTransform>()->Set({static_cast<float>(i) / 2.0f, 0.5f}, {static_cast<float>(i) / 2.0f, 0.5f},
                                                {static_cast<float>(i) / 2.0f, 0.5f}, {0.0f, 0.0f}, {288.0f, 88.0f});
        RectTransform& container = Kit::Fill(page, std::string(captions[i]) + "Page", 0.0f, 0.0f, 0.0f, 96.0f + Theme::kGap);
        DebugMenu::DebugMenu entry;
        entry.tab = tab;
        entry.container = &container.GetNode();
        entries.push_back(entry);
    }
    RectTransform& actions = Kit::ScrollList(*entries[0].container->GetComponent<RectTransform>(), 12.0f);
    // The component sits on the tab's page, while its lines go into the content node of the scroll
    // list inside that page.
    entries[0].container->AddComponentWith<DebugMenu::DEBUG_GenereatedActionMenu>([&](DebugMenu::DEBUG_GenereatedActionMenu& m) {
        m.generatedActionTemplate = kActionItem;
        m.contentViewContainer = &actions.GetNode();
    });
    RectTransform& variables = Kit::ScrollList(*entries[1].container->GetComponent<RectTransform>(), 12.0f);
    entries[1].container->AddComponentWith<DebugMenu::DEBUG_SharedVariablesMenu>([&](DebugMenu::DEBUG_SharedVariablesMenu& m) {
        m.shareVarTemplate = kVariableItem;
        m.contentViewContainer = &variables.GetNode();
    });
    BuildLabPage(*entries[2].container, panel);
    // The tab of the page shown is filled, the others outlined.
    std::vector<Engine::Ref<Qev::UI::GraphicalButton>> tabButtons;
    // The cast is unchecked and relies on each tab having come from Kit::MakeButton in the loop
    // above.
    for (const DebugMenu::DebugMenu& entry : entries) tabButtons.emplace_back(static_cast<Qev::UI::GraphicalButton*>(entry.tab.Get()));
    // The button list is captured by value, so each click handler has its own copy after this
    // function has returned.
    auto highlight = [tabButtons](std::size_t chosen) {
        for (std::size_t i = 0; i < tabButtons.size(); ++i) {
            Qev::UI::GraphicalButton* tab = tabButtons[i].Get();
            if (tab == nullptr) continue;
            const bool on = i == chosen;
            // The chosen tab has the primary colour behind panel-coloured text, and the others
            // have the two swapped.
            Kit::Tint(*tab, on ? Theme::kPrimary : Theme::kPanel, on ? Theme::kPrimaryPressed : Theme::kSecondaryPressed);
            if (tab->textComponent) tab->textComponent->color = on ? Theme::kPanel : Theme::kPrimary;
        }
    };
    // This is a second click handler beside the one DEBUG_Menu::OnCreated adds. One recolours and
    // the other changes the page, so their order does not matter, but a direct call to ChangeMenu
    // leaves the colours as they are.
    for (std::size_t i = 0; i < tabButtons.size(); ++i)
        tabButtons[i]->Keep(tabButtons[i]->onClick.Add([highlight, i] { highlight(i); }));
    // Agrees with page 0, which DEBUG_Menu shows first.
    highlight(0);
    // DEBUG_Menu::OnCreated links the tabs and hides the pages by walking debugMenus, so the
    // entries are complete before this and handed over in the setup callback.
    root.AddComponentWith<DebugMenu::DEBUG_Menu>([&](DebugMenu::DEBUG_Menu& m) { m.debugMenus = entries; });
    panel.openDebugVarMenu = &root;
    panel.openDebugVarMenuCloseButton = frame.close;
    return root;
}

// Builds in dependency order: the panel's labels and buttons, then the component that refers to
// them, then the two menus, which are siblings of the panel in the menu layer and not its
// children.
void AddDebugPanel(const LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    Node* menus = world.Find(std::string(UI::GameUiTemplates::kGameUiCanvas) + "/" + UI::GameUiTemplates::kMenuLayer);
    // Without the canvas's menu layer there is no parent to build under, so the panel and both
    // menus are left out.
    if (menus == nullptr) return;
    Node& root = *menus->AddChild("DebugPanel");
    // Anchored at the bottom left, the panel covers 24 to 404 across and 300 to 940 up.
    RectTransform::Of(root).Set({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 300.0f}, {380.0f, 640.0f});
    Kit::Panel body = Kit::MakePanel(root, "Body", {380.0f, 640.0f}, {}, Theme::WithAlpha(Theme::kPanel, 0.94f));
    body.root->Stretch();
    Engine::Text* title = Kit::Label(root, "Title", "DEBUG", TextStyle::Label, Theme::kAccent);
    title->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -20.0f}, {0.0f, 44.0f});
    title->fontStyle = Engine::FontStyle::Bold;
    Engine::Text* version = Kit::Label(root, "Version", "", TextStyle::Caption, Theme::kMutedText);
    version->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -62.0f}, {0.0f, 36.0f});
    // Stretched over the panel's 640, less 200 and moved down by 20, the column is 440 high. It
    // leaves 120 above for the title and version, and 80 below for the last label. The four
    // buttons need 4 * 88 + 3 * 16 = 400, so they fit.
    RectTransform& column = Kit::Rect(root, "Buttons", {0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, {0.0f, -20.0f}, {0.0f, -200.0f});
    auto* layout = column.GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = 16.0f;
    layout->childAlignment = Engine::ChildAlignment::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    Engine::Button* story = PanelButton(column.GetNode(), "NextStory", "NEXT STORY");
    Engine::Button* random = PanelButton(column.GetNode(), "RandomDilemma", "RANDOM DILEMMA");
    Engine::Button* list = PanelButton(column.GetNode(), "Dilemmas", "DILEMMAS");
    Engine::Button* menu = PanelButton(column.GetNode(), "Menu", "ACTIONS & VARS");
    Engine::Text* last = Kit::Label(root, "LastPress", "", TextStyle::Caption, Theme::kMutedText);
    // Stretched across the panel less 24, so 12 stay free on each side. It covers 20 to 60 from
    // the bottom, under the button column that ends at 80.
    last->GetRectTransform().Set({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 20.0f}, {-24.0f, 40.0f});
    last->wrap = false;
    last->raycastTarget = false;
    root.AddComponent<StandaloneInputModuleCustom>();
    root.AddComponentWith<LastEventDebug>([&](LastEventDebug& d) { d.text = last; });

    auto* panel = root.AddComponentWith<DebugToolsPanel>([&](DebugToolsPanel& p) {
        // Uses the settings menu's own constant, so both places name the same version asset.
        p.versionNumber = Engine::Assets::Load<Qev::Utils::VersionNumber>(Lab::LabSettingsMenuTemplate::kVersionNumber);
        p.versionNumberText = version;
        p.playNextStory = story;
        p.playRandomDilemma = random;
        p.dilemmaMenuButton = list;
        p.openDebugVarMenuButton = menu;
    });
    // Both builders write their links into the panel, so they run once it exists.
    BuildDilemmaMenu(*menus, *panel);
    BuildDebugMenu(*menus, *panel);
}

// The row builders are not called directly: constructing these objects registers them under the
// names that the menus keep as their line templates.
const Engine::TemplateRegistrar registerActionItem(kActionItem, BuildActionItem);
const Engine::TemplateRegistrar registerVariableItem(kVariableItem, BuildVariableItem);
const Engine::TemplateRegistrar registerDilemmaEntry(kDilemmaEntry, BuildDilemmaEntry);
// With the other menus, after the story and the dilemmas it plays.
const LabScenePart debugPanelPart(730, "DebugPanel", AddDebugPanel);

}  // namespace

}  // namespace Vornel
