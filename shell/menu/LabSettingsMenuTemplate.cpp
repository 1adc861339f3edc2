// The settings menu of the lab's menu bar, on the menus' shared frame.
#include "shell/menu/LabSettingsMenuTemplate.h"

#include <string>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "gameui/GameUiKit.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/OpenWebPage.h"
#include "gameui/ScrollBarBasedAlphaChanger.h"
#include "gameui/Theme.h"
#include "gameui/menus/ClosedAtStart.h"
#include "gameui/menus/InformationGlossary.h"
#include "gameui/menus/MenuTemplates.h"
#include "base/scenes/LabSceneParts.h"
#include "presentation/widgets/LerpToSlider.h"
#include "shell/hud/CareerLevelUI.h"
#include "shell/menu/LabSettingsMenuUI.h"
#include "shell/menu/ShellContent.h"
#include "shell/scenes/SceneNames.h"
#include "shell/scenes/ShellTemplates.h"

namespace Vornel::Lab {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = UI::GameUiKit;
using UI::MenuTemplates;
using UI::TextStyle;
namespace Theme = UI::Theme;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr const char* kSwitchOff = "UI/Art/SwitchOff";
constexpr const char* kSwitchOn = "UI/Art/SwitchOn";
constexpr const char* kChartArt = "UI/Art/IconChart";
constexpr const char* kBookArt = "UI/Art/IconBook";
constexpr const char* kHomeArt = "UI/Art/IconHome";

// A soft card across the page, placed from the page's top.
Node& Card(Node& page, const std::string& name, float top, float height) {
    // The anchors span the page's width and the pivot sits on the card's upper edge, so top counts
    // downwards from the page's top and a width of 0 means the full page width.
    RectTransform& rect = Kit::Rect(page, name, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top}, {0.0f, height});
    // The background takes no raycasts; only controls placed on the card, such as the switch,
    // react to touch.
    Kit::Sliced(rect.GetNode(), Theme::Art::kButton, Theme::kPanelAlt)->raycastTarget = false;
    return rect.GetNode();
}

// A picture on a white disc at a card's left, and its title and line beside it.
void CardText(Node& card, const char* art, const std::string& title, const std::string& detail, float textWidth) {
    Engine::Image* disc = Kit::Icon(card, "PictureDisc", Theme::Art::kCircle, {0.0f, 0.0f}, 112.0f);
    disc->color = Theme::kPanel;
    disc->raycastTarget = false;
    // Moves the disc from the centre to the card's left. Its centre lies 56 units, half its width,
    // beyond the gap, so its left edge is exactly one gap in.
    disc->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {Theme::kGap + 56.0f, 0.0f}, {112.0f, 112.0f});
    Kit::Icon(disc->GetNode(), "Picture", art, {0.0f, 0.0f}, 72.0f)->raycastTarget = false;
    // The disc ends at one gap plus 112, and the text starts one more gap after that.
    const float left = Theme::kGap + 112.0f + Theme::kGap;
    Engine::Text* heading = Kit::Label(card, "Title", title, TextStyle::Body, Theme::kInk, TextAlignment::LowerLeft);
    heading->fontStyle = Engine::FontStyle::Bold;
    heading->wrap = false;
    heading->raycastTarget = false;
    // The title grows up from 6 units above the card's middle and the detail line hangs from 6
    // below it, which keeps 12 units between them whatever the card's height.
    heading->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {left, 6.0f}, {textWidth, 52.0f});
    Engine::Text* line = Kit::Label(card, "Detail", detail, TextStyle::Caption, Theme::kMutedText, TextAlignment::UpperLeft);
    line->raycastTarget = false;
    line->lineSpacing = 1.1f;
    line->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 1.0f}, {left, -6.0f}, {textWidth, 80.0f});
}

// Builds the card with its switch and returns the toggle, which the caller stores in the menu;
// nothing here reads or saves the setting.
Engine::Toggle* PlayDataCard(Node& page, float top) {
    Node& card = Card(page, "PlayData", top, 220.0f);
    CardText(card, kChartArt, "Share play data", "Anonymous numbers on how you play help us balance the lab.", 560.0f);
    RectTransform& rect = Kit::Rect(card, "Switch", {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-Theme::kGap, 0.0f}, {176.0f, 96.0f});
    auto* track = rect.GetNode().AddComponent<Engine::Image>();
    track->sprite = Kit::Art(kSwitchOff);
    Engine::Image* on = Kit::Icon(rect.GetNode(), "On", kSwitchOn, {0.0f, 0.0f}, 96.0f);
    // The icon is made 96 units square, so it is stretched to cover the whole 176 by 96 track.
    on->GetRectTransform().Stretch();
    // Touches pass through to the track beneath, which belongs to the toggle's own node.
    on->raycastTarget = false;
    auto* toggle = rect.GetNode().AddComponent<Engine::Toggle>();
    toggle->targetGraphic = track;
    // The toggle shows this picture only while it is on; the off picture stays underneath at all
    // times and takes the press tint as the target graphic.
    toggle->graphic = on;
    Kit::Tint(*toggle, Engine::Color::White(), Theme::kSecondaryPressed);
    return toggle;
}

// Placed like Card, but the whole face is a button, so the rect is made here and CardButton
// dresses it. The texts and pictures on it ignore raycasts, so a press anywhere on the card
// reaches the button.
Engine::Button* GlossaryCard(Node& page, float top) {
    RectTransform& rect = Kit::Rect(page, "Glossary", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top}, {0.0f, 180.0f});
    Engine::Button* button = MenuTemplates::CardButton(rect.GetNode());
    CardText(rect.GetNode(), kBookArt, "Lab glossary", "What every word in the lab means.", 560.0f);
    Engine::Image* chevron = Kit::Icon(rect.GetNode(), "Chevron", "UI/Art/IconChevronRight", {0.0f, 0.0f}, 56.0f);
    chevron->color = Theme::kMutedText;
    chevron->raycastTarget = false;
    // Centred 60 units in from the right edge, the 56-unit arrow covers the stretch from 32 to 88.
    chevron->GetRectTransform().Set({1.0f, 0.5f}, {1.0f, 0.5f}, kCentre, {-60.0f, 0.0f}, {56.0f, 56.0f});
    return button;
}

// The player's career stage and the way to the next, as the main story moves it.
void CareerCard(Node& page, float top) {
    Node& card = Card(page, "Career", top, 200.0f);
    // The text is narrower here than on the other cards, 440 against 560, to leave room for the
    // progress bar at the right. The detail is empty because its label becomes the stage name
    // below.
    CardText(card, Theme::Art::kIconFlask, "Your career", "", 440.0f);
    // The flask is drawn for a coloured disc.
    card.FindChild("PictureDisc")->GetComponent<Engine::Image>()->color = Theme::kPrimary;
    // CardText's detail label is reused for the stage. The names "PictureDisc" and "Detail" must
    // match those CardText gives its nodes, as the results of these lookups are used without a
    // check.
    Engine::Text* stage = card.FindChild("Detail")->GetComponent<Engine::Text>();
    stage->SetText("");
    stage->fontSize = Kit::SizeOf(TextStyle::Body);
    stage->color = Theme::kPrimary;
    stage->fontStyle = Engine::FontStyle::Bold;
    stage->wrap = false;
    RectTransform& bar = Kit::Rect(card, "Progress", {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-Theme::kGap - 8.0f, 0.0f}, {260.0f, 36.0f});
    auto* track = bar.GetNode().AddComponent<Engine::Image>();
    track->sprite = Kit::Art(Theme::Art::kPill);
    track->type = Engine::Image::Type::Sliced;
    track->color = Theme::kBorder;
    track->raycastTarget = false;
    // An inset of 6 on each side leaves the track visible as a rim: in the 260 by 36 bar, the fill
    // has at most 248 by 24.
    RectTransform& area = Kit::Fill(bar.GetNode(), "FillArea", 6.0f, 6.0f, 6.0f, 6.0f);
    RectTransform& fill = Kit::Fill(area.GetNode(), "Fill");
    auto* fillImage = fill.GetNode().AddComponent<Engine::Image>();
    fillImage->sprite = Kit::Art(Theme::Art::kPill);
    fillImage->type = Engine::Image::Type::Sliced;
    fillImage->color = Theme::kPrimary;
    fillImage->raycastTarget = false;
    auto* slider = bar.GetNode().AddComponent<Engine::Slider>();
    slider->fillRect = &fill;
    // The bar only displays progress; the player cannot drag it.
    slider->interactable = false;
    auto* gliding = bar.GetNode().AddComponentWith<Qev::UI::LerpToSlider>([&](Qev::UI::LerpToSlider& l) { l.slider = slider; });
    Engine::Text* next = Kit::Label(card, "NextStage", "next stage", TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleRight);
    // The label covers 28 to 68 units below the card's middle. The bar ends 18 below it, so 10
    // units stay free between them.
    next->GetRectTransform().Set({1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-Theme::kGap - 8.0f, -48.0f}, {260.0f, 40.0f});
    next->wrap = false;
    // CareerLevelUI gets the gliding component rather than the slider itself, so its progress
    // reaches the bar through that component.
    card.AddComponentWith<CareerLevelUI>([&](CareerLevelUI& c) {
        c.careerLevelText = stage;
        c.levelProgressionSlider = gliding;
    });
}

// The studio's pages, side by side, each opening in the browser.
void LinkRow(Node& page, float top) {
    struct Link {
        const char* name;
        const char* caption;
    };
    const Link links[] = {{"LINK_Website", "OUR WEBSITE"}, {"LINK_PrivacyPolicy", "PRIVACY POLICY"}};
    const float width = 440.0f;
    for (std::size_t i = 0; i < std::size(links); ++i) {
        auto* link = Engine::Assets::Load<Util::OpenWebPage>(std::string("Data/Shell/Links/") + links[i].name);
        // A link whose asset does not load gets no button. The other keeps its side, since the
        // place follows from the index and not from the buttons made so far.
        if (link == nullptr) continue;
        auto* button = Kit::MakeButton(page, links[i].name, links[i].caption, UI::ButtonStyle::Secondary, {width, 112.0f});
        const float x = i == 0 ? 0.0f : 1.0f;
        // The same x serves as anchor and pivot, so the first button sits flush with the page's
        // left edge and the second with its right. The page must be wider than 880 units for them
        // to stay apart.
        button->GetComponent<RectTransform>()->Set({x, 1.0f}, {x, 1.0f}, {x, 1.0f}, {0.0f, -top}, {width, 112.0f});
        // The listener keeps this handle instead of the raw pointer and checks it at each press.
        Engine::Ref<Util::OpenWebPage> target(link);
        button->Keep(button->onClick.Add([target] {
            if (target) target->OpenUrl();
        }));
    }
}

void BuildSettingsPage(Node& page, LabSettingsMenuUI& menu) {
    // From here top is a running offset, starting where the intro ends. Each step below adds the
    // height of the card just built (220, 180, 200) plus a gap, so a card's height must be changed
    // in both places. From an intro ending at T, the links start at T + 600 plus three gaps.
    float top = MenuTemplates::PageIntro(page, "Your lab is saved as you play.");
    menu.GDPR_toggle = PlayDataCard(page, top);
    top += 220.0f + Theme::kGap;
    menu.informationGlossaryButton = GlossaryCard(page, top);
    top += 180.0f + Theme::kGap;
    CareerCard(page, top);
    top += 200.0f + Theme::kGap;
    LinkRow(page, top);

    // Along the bottom: the way out, what it does, and the version.
    Engine::Text* version = Kit::Label(page, "Version", "", TextStyle::Caption, Theme::kMutedText);
    // The bottom rows are placed from the page's foot upwards: the version covers 0 to 44, the
    // note 76 to 120, and the button starts at 136. A taller row means moving those above it.
    version->GetRectTransform().Set({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 44.0f});
    version->wrap = false;
    // Left empty here; the menu receives the label to fill in and, in Build, the version number
    // itself.
    menu.versionNumberText = version;
    Engine::Text* note = Kit::Label(page, "SavedFirst", "Your lab is saved before you go.", TextStyle::Caption, Theme::kMutedText);
    note->GetRectTransform().Set({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 76.0f}, {0.0f, 44.0f});
    note->wrap = false;
    auto* leave = Kit::MakeButton(page, "MainMenu", "BACK TO MAIN MENU", UI::ButtonStyle::Secondary, {760.0f, Theme::kButtonHeight});
    leave->GetComponent<RectTransform>()->Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 136.0f}, {760.0f, Theme::kButtonHeight});
    // The uneven side insets make room for the home picture. Centred 300 units left of the middle
    // of a 760-unit button and 64 wide, it covers 48 to 112 from the button's left edge.
    leave->textComponent->GetRectTransform().Stretch(96.0f, 0.0f, 24.0f, 0.0f);
    Kit::Icon(leave->GetNode(), "Icon", kHomeArt, {-300.0f, 0.0f}, 64.0f)->raycastTarget = false;
    menu.mainMenuButton = leave;
}

// Takes no menu, as nothing on this page is wired to it: the scrolling, the bar and the fade work
// among themselves.
void BuildCreditsPage(Node& page) {
    RectTransform& mark = Kit::Rect(page, "Mark", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -Theme::kGap}, {200.0f, 200.0f});
    Kit::Icon(mark.GetNode(), "Logo", Shell::ShellTemplates::Art::kGameMark, {0.0f, 0.0f}, 200.0f)->raycastTarget = false;
    Engine::Text* title = Kit::Label(page, "Title", "Vornel", TextStyle::Title, Theme::kInk);
    title->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -240.0f}, {0.0f, 80.0f});
    title->wrap = false;

    // The credits roll in a well with a thin bar at its side; a fade at its foot says there is
    // more below, and goes as the end comes into view.
    RectTransform& well = Kit::Fill(page, "Credits", 0.0f, 0.0f, 0.0f, 352.0f);
    Kit::Sliced(well.GetNode(), Theme::Art::kButton, Theme::kPanelAlt);
    // Clips the lines to the well; without it the credits would run over the title and out of the
    // page.
    well.GetNode().AddComponent<Engine::RectMask2D>();
    // Starts with no height and hangs from the well's top. The fitter below gives it the height of
    // all its lines, which is the length the scroll rect can move through.
    RectTransform& lines = Kit::Rect(well.GetNode(), "Lines", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* layout = lines.GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = 4.0f;
    layout->padding = {0, 0, 32, 96};
    lines.GetNode().AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    layout->childForceExpandWidth = true;
    // Spare height is not shared out among the lines, so they stay 4 units apart.
    layout->childForceExpandHeight = false;
    // Without the content the page is still built, with an empty well.
    if (const Menu::ShellContent* content = Menu::ShellContent::Load()) {
        int index = 0;
        // True at first, so the very first line is a heading. For the lines "Art", "A", "",
        // "Sound", the flag makes "Art" and "Sound" headings and the other two body text.
        bool heading = true;
        for (const std::string& line : content->credits) {
            // Headings come first in each group; an empty line starts the next group.
            Engine::Text* label = Kit::Label(lines.GetNode(), "Line" + std::to_string(++index), line,
                                             heading ? TextStyle::Caption : TextStyle::Body, heading ? Theme::kPrimary : Theme::kInk);
            // An empty line is half as high as a written one, 24 against 48, and so serves as the
            // space between groups.
            label->GetRectTransform().SetSizeDelta({820.0f, line.empty() ? 24.0f : 48.0f});
            label->wrap = false;
            label->raycastTarget = false;
            if (heading) label->fontStyle = Engine::FontStyle::Bold;
            // Set after the line is made, so it decides the style of the next one. After several
            // empty lines in a row, the next written line is still a heading.
            heading = line.empty();
        }
    }
    // Stretched over the well's height less 48, so the bar stops 24 units short of each end; it is
    // 12 wide and stands 12 in from the right.
    RectTransform& barRect = Kit::Rect(well.GetNode(), "Bar", {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-12.0f, 0.0f}, {12.0f, -48.0f});
    Kit::Sliced(barRect.GetNode(), Theme::Art::kPill, Theme::kBorder);
    RectTransform& handle = Kit::Fill(barRect.GetNode(), "Handle");
    Kit::Sliced(handle.GetNode(), Theme::Art::kPill, Theme::WithAlpha(Theme::kMutedText, 0.7f))->raycastTarget = false;
    auto* bar = barRect.GetNode().AddComponent<Engine::Scrollbar>();
    bar->handleRect = &handle;
    bar->direction = Engine::Scrollbar::Direction::BottomToTop;
    auto* scroll = well.GetNode().AddComponent<Engine::ScrollRect>();
    scroll->content = &lines;
    // The well is both the viewport and the mask. The bar and the fade are its children beside the
    // lines, not inside them, so they stay still while the credits move.
    scroll->viewport = &well;
    scroll->horizontal = false;
    scroll->verticalScrollbar = bar;
    // Made after the lines so that it is drawn over them.
    RectTransform& foot = Kit::Rect(well.GetNode(), "MoreBelow", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 140.0f});
    Engine::Image* fade = Kit::Icon(foot.GetNode(), "Fade", "UI/Art/FadeDown", {0.0f, 0.0f}, 64.0f);
    fade->GetRectTransform().Stretch();
    fade->raycastTarget = false;
    // Lets the picture spread over the whole strip, which is far wider than it is high.
    fade->preserveAspect = false;
    well.GetNode().AddComponentWith<ScrollBarBasedAlphaChanger>([&](ScrollBarBasedAlphaChanger& a) {
        a.imageToChange = fade;
        a.scrollBar = bar;
    });
}

// Puts the registered template into the lab's menu layer and gives it what only the scene has: the
// save manager and the glossary. It gives up quietly if the layer, the copy or its menu component
// is not there.
void AddSettingsMenu(const LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    const std::string layer = std::string(UI::GameUiTemplates::kGameUiCanvas) + "/" + UI::GameUiTemplates::kMenuLayer;
    Node* menus = world.Find(layer);
    if (menus == nullptr) return;
    Node* root = world.Instantiate(LabSettingsMenuTemplate::kLabSettingsMenu, menus);
    auto* menu = root != nullptr ? root->GetComponent<LabSettingsMenuUI>() : nullptr;
    if (menu == nullptr) return;
    menu->saveManager = context.saveManager;
    // Looked up once, so the glossary must already stand in the layer. If it does not, the menu's
    // reference stays as it was and the rest of the menu is still set up.
    if (Node* glossary = world.Find(layer + "/" + UI::MenuTemplates::kInformationGlossary))
        menu->informationGlossary = glossary->GetComponent<UI::InformationGlossary>();
}

// After the glossary it opens, before the HUD gives the menu bar its menus.
const LabScenePart settingsMenuPart(720, "SettingsMenu", AddSettingsMenu);

}  // namespace

void LabSettingsMenuTemplate::Build(Node& root) {
    // The order of the tab names is the order of the pages: pages[0] is SETTINGS and pages[1]
    // CREDITS. A tab added or moved here must be matched in the two page calls below.
    MenuTemplates::Frame frame =
        MenuTemplates::BuildFrame(root, {"Settings", {"SETTINGS", "CREDITS"}, {984.0f, 1600.0f}, {0.0f, -40.0f}});
    auto* menu = root.AddComponentWith<LabSettingsMenuUI>([](LabSettingsMenuUI& m) {
        m.mainMenuScene = SceneNames::kMainMenu;
        m.versionNumber = Engine::Assets::Load<Qev::Utils::VersionNumber>(kVersionNumber);
    });
    MenuTemplates::Wire(*menu, frame);
    BuildSettingsPage(*frame.pages[0], *menu);
    BuildCreditsPage(*frame.pages[1]);
    root.AddComponent<UI::ClosedAtStart>();
}

namespace {
// Registers Build during static initialisation, under the same name that AddSettingsMenu
// instantiates.
const Engine::TemplateRegistrar registerSettingsMenu(LabSettingsMenuTemplate::kLabSettingsMenu, LabSettingsMenuTemplate::Build);
}  // namespace

}  // namespace Vornel::Lab
