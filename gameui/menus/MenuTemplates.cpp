/*
 * Builds the glossary menu, the supplier menu and the glossary's title button as node trees, and
 * registers each builder under its template name. Both menus take the same path: the frame builder
 * lays out the panel, tabs and pages and returns pointers to them, the menu component is added to
 * the root, and Wire copies those pointers into it and subscribes its handlers before the pages
 * are filled. That wiring has to come before the menu's creation step, which already reads the
 * wired fields. Small helpers shared by the builders place tab slots, scroll views and list rows.
 */
#include "gameui/menus/MenuTemplates.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "gameui/Theme.h"
#include "gameui/menus/ClosedAtStart.h"
#include "gameui/menus/InformationGlossary.h"
#include "gameui/menus/SupplierUIMenu.h"
#include "presentation/widgets/GraphicalButton.h"

namespace Vornel::UI {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = GameUiKit;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr float kTitleBarHeight = 136.0f;
constexpr float kTabTrackHeight = 104.0f;
// Room the highlight leaves round itself inside the track.
constexpr float kHighlightInset = 8.0f;

const Engine::Color kPageColours[3] = {Theme::kPrimary, Theme::kReputation, Theme::kAccent};

// Slicing keeps the corners unstretched while the middle grows, so one piece of art fits cards and
// pills of many sizes. The image is returned so that callers can turn off raycastTarget on faces
// that are only decoration.
Engine::Image* Sliced(Node& node, const char* art, Engine::Color color) {
    auto* image = node.AddComponent<Engine::Image>();
    image->sprite = Kit::Art(art);
    image->type = Engine::Image::Type::Sliced;
    image->color = color;
    return image;
}

// The tab slots split the track evenly; the highlight takes the open one's slot.
void PlaceInSlot(RectTransform& rect, int slot, int count, float inset) {
    // At least one slot, so a count of 0 cannot divide by zero.
    const float n = static_cast<float>(std::max(count, 1));
    // With three tabs, slot 1 is anchored from 1/3 to 2/3 of the track, so it follows the track's
    // width by itself.
    rect.SetAnchors({static_cast<float>(slot) / n, 0.0f}, {static_cast<float>(slot + 1) / n, 1.0f});
    // With spread anchors the size is relative to the slot: an inset of 8 gives -16 on both axes,
    // which leaves 8 free on each side.
    rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

// Moves the highlight to the slot numbered from 0 and recolours the captions to match. Wire hooks
// this to the menu's tab events. On a frame without tabs the highlight is null and the count is 0,
// so nothing happens.
void ShowTabOpen(const MenuTemplates::Frame& frame, int open) {
    if (frame.highlight) PlaceInSlot(RectTransform::Of(*frame.highlight), open, frame.tabCount, kHighlightInset);
    for (int i = 0; i < frame.tabCount; ++i)
        if (Engine::Text* caption = frame.tabCaptions[static_cast<std::size_t>(i)])
            caption->color = i == open ? Theme::kPanel : Theme::kMutedText;
}

// A vertical scroll view filling the rect; its content grows downwards from the top.
Engine::ScrollRect* VerticalScroll(RectTransform& view, RectTransform*& content, float spacing) {
    Node& node = view.GetNode();
    node.AddComponent<Engine::RectMask2D>();
    // Rays on the view's empty part still drag it.
    node.AddComponent<Engine::Image>()->color = Engine::Color::Clear();
    // The height starts at 0 and has to come from whoever fills the content: the glossary sums its
    // rows in code, the other views use a size fitter. With the pivot on the top edge, a y of 0
    // means scrolled to the top.
    content = &Kit::Rect(node, "Content", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* layout = content->GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    // Rows keep to the centre at their own size instead of being spread over spare room.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* scroll = node.AddComponent<Engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = &view;
    scroll->horizontal = false;
    return scroll;
}

// The pointers go to string literals, which last for the whole run, so the table owns nothing.
struct Tier {
    const char* art;
    const char* heading;
    const char* text;
};
// Indexed by page, so the order has to match the tab captions in BuildSupplierUIMenu: entry 0 goes
// with Budget, entry 2 with Premium.
constexpr Tier kTiers[3] = {
    {"UI/Art/TierBudget", "Budget suppliers",
     "Cheap boxes of stem cells. Expect a good share of them to arrive dead, and your cells to be a little glum."},
    {"UI/Art/TierTrusted", "Trusted suppliers",
     "Fair prices and careful packing. Most cells arrive alive and settle in well."},
    {"UI/Art/TierPremium", "Premium suppliers",
     "The finest lines money can buy, shipped cold and fast. Nearly every cell arrives happy."},
};

}  // namespace

// ---------------------------------------------------------------- frame

Engine::Button* MenuTemplates::CardButton(Node& node) {
    // The button's tint works on this face, so it starts white rather than in a colour of its own.
    Engine::Image* face = Sliced(node, Theme::Art::kButton, Engine::Color::White());
    auto* button = node.AddComponent<Engine::Button>();
    button->targetGraphic = face;
    Kit::Tint(*button, Theme::kPanelAlt, Theme::kBorder);
    return button;
}

// Lays the parts out under the root and returns plain pointers to them; the node tree owns them,
// so the Frame is only good while that tree lives. Tab slots past the count stay null, and so do
// the highlight and the tabs of a frame without captions.
MenuTemplates::Frame MenuTemplates::BuildFrame(Node& root, const FrameSpec& shape) {
    Frame frame;
    RectTransform::Of(root).Stretch();
    root.AddComponent<Engine::CanvasGroup>();
    root.AddComponentWith<Engine::Animator>([](Engine::Animator& a) {
        // Menus move while the lab behind them is paused.
        a.updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
        a.SetController(Engine::Assets::Load<Engine::AnimatorController>(Theme::Anim::kMenuPanel));
    });

    // Anywhere off the panel closes the menu.
    RectTransform& away = Kit::Fill(root, "TapAway");
    // The clear image draws nothing but gives the button a face to be pressed on. It is made
    // before the panel, so the panel comes after it among the root's children.
    auto* clear = away.GetNode().AddComponent<Engine::Image>();
    clear->color = Engine::Color::Clear();
    frame.tapAway = away.GetNode().AddComponent<Engine::Button>();
    // A colour change on press would make the invisible area show.
    frame.tapAway->transition = Engine::Selectable::Transition::None;
    frame.tapAway->targetGraphic = clear;

    frame.panel = Kit::MakePanel(root, "Panel", shape.size, shape.position);
    Node& body = frame.panel.body->GetNode();
    Kit::TitleBar bar = Kit::MakeTitleBar(body, shape.title, true);
    frame.title = bar.title;
    frame.close = bar.close;

    // Distance from the body's top edge to the pages. This value stands for a frame without tabs;
    // the branch below replaces it with one that counts the track as well.
    float top = kTitleBarHeight + Theme::kUnit * 2.0f;
    // Frame and the menu have three tab slots each, so further captions are dropped: five captions
    // give a count of 3.
    frame.tabCount = std::min<int>(static_cast<int>(shape.tabs.size()), 3);
    if (frame.tabCount > 0) {
        RectTransform& track = Kit::Rect(body, "Tabs", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                                         {0.0f, -(kTitleBarHeight + Theme::kGap)}, {-2.0f * Theme::kPadding, kTabTrackHeight});
        Sliced(track.GetNode(), Theme::Art::kPill, Theme::kPanelAlt)->raycastTarget = false;
        // Made before the tabs so that it lies behind their captions. Covering the whole track is
        // only its starting state: ShowTabOpen puts it in a slot when the menu is created and
        // opens page one.
        RectTransform& highlight = Kit::Rect(track.GetNode(), "Highlight", {0, 0}, {1, 1}, kCentre, {0, 0}, {0, 0});
        Sliced(highlight.GetNode(), Theme::Art::kPill, Engine::Color::White())->raycastTarget = false;
        frame.highlight = &highlight.GetNode();
        for (int i = 0; i < frame.tabCount; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            RectTransform& tab = Kit::Rect(track.GetNode(), "Tab" + std::to_string(i + 1), {0, 0}, {1, 1}, kCentre, {0, 0}, {0, 0});
            // No inset here: the press area fills its whole slot, so there are no dead strips
            // between tabs.
            PlaceInSlot(tab, i, frame.tabCount, 0.0f);
            auto* hit = tab.GetNode().AddComponent<Engine::Image>();
            hit->color = Engine::Color::Clear();
            auto* button = tab.GetNode().AddComponent<Engine::Button>();
            button->transition = Engine::Selectable::Transition::None;
            button->targetGraphic = hit;
            Engine::Text* caption = Kit::FillLabel(tab.GetNode(), "Caption", shape.tabs[slot], TextStyle::Label,
                                                   Theme::kMutedText, TextAlignment::MiddleCenter);
            caption->fontStyle = Engine::FontStyle::Bold;
            caption->wrap = false;
            frame.tabs[slot] = &tab.GetNode();
            frame.tabCaptions[slot] = caption;
        }
        // Bar and track make 136 + 104 = 240, plus one gap above the track and one below it.
        top = kTitleBarHeight + Theme::kGap + kTabTrackHeight + Theme::kGap;
    }
    RectTransform& pages = Kit::Fill(body, "Pages", Theme::kPadding, Theme::kPadding, Theme::kPadding, top);
    // A menu without tabs still needs somewhere to put its content, so 0 tabs give one page.
    const int pageCount = std::max(frame.tabCount, 1);
    for (int i = 0; i < pageCount; ++i)
        frame.pages[static_cast<std::size_t>(i)] = &Kit::Fill(pages.GetNode(), "Page" + std::to_string(i + 1)).GetNode();
    return frame;
}

// Run this before the menu's OnCreated, which opens page one and subscribes to hiddenCloseButton.
// If the fields were set later, no tab would be marked open at the start and a tap beside the
// panel would not close the menu.
void MenuTemplates::Wire(PopUpMenuEditorController& menu, const Frame& frame) {
    menu.animator = menu.GetNode().GetComponent<Engine::Animator>();
    menu.hiddenCloseButton = frame.tapAway;
    menu.title = frame.title ? &frame.title->GetNode() : nullptr;
    menu.bg_Highlights = frame.highlight;
    // Slots the frame did not fill are null here, and the menu skips null tabs and pages.
    menu.tab_1 = frame.tabs[0];
    menu.tab_2 = frame.tabs[1];
    menu.tab_3 = frame.tabs[2];
    menu.page_1 = frame.pages[0];
    menu.page_2 = frame.pages[1];
    menu.page_3 = frame.pages[2];
    menu.page_OneColor = kPageColours[0];
    menu.page_TwoColor = kPageColours[1];
    menu.page_ThreeColor = kPageColours[2];
    PopUpMenuEditorController* target = &menu;
    if (frame.close) menu.Keep(frame.close->onClick.Add([target] { target->CloseMenu(); }));
    // Entry i of both tables belongs to tab i. A press on the second tab calls TabTwoPressed,
    // which shows page two and raises onOpenTabTwo, and that event moves the highlight to slot 1.
    void (PopUpMenuEditorController::*const presses[3])() = {&PopUpMenuEditorController::TabOnePressed,
                                                              &PopUpMenuEditorController::TabTwoPressed,
                                                              &PopUpMenuEditorController::TabThreePressed};
    Engine::Event<>* opened[3] = {&menu.onOpenTabOne, &menu.onOpenTabTwo, &menu.onOpenTabThree};
    for (int i = 0; i < frame.tabCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (auto* button = frame.tabs[slot]->GetComponent<Engine::Button>()) {
            auto press = presses[slot];
            menu.Keep(button->onClick.Add([target, press] { (target->*press)(); }));
        }
        // The frame is captured by value because the builder's Frame is a local that is gone when
        // the event is raised. Hooking the event rather than the press means that a page opened
        // from code moves the highlight too.
        menu.Keep(opened[slot]->Add([frame, i] { ShowTabOpen(frame, i); }));
    }
}

// The result includes the gap below the line, so a caller can use it directly as the top offset of
// what comes next.
float MenuTemplates::PageIntro(Node& page, const std::string& text) {
    constexpr float kHeight = 96.0f;
    Engine::Text* intro = Kit::Label(page, "Intro", text, TextStyle::Label, Theme::kMutedText, TextAlignment::MiddleCenter);
    intro->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {-Theme::kGap, kHeight});
    intro->lineSpacing = 1.1f;
    return kHeight + Theme::kGap;
}

MenuTemplates::ListRow MenuTemplates::MakeListRow(Node& list, const std::string& name, const std::string& picture,
                                                  const std::string& title, const std::string& detail,
                                                  const std::string& value) {
    ListRow row;
    RectTransform& rect = Kit::Rect(list, name, kCentre, kCentre, kCentre, {0.0f, 0.0f}, {920.0f, kListRowHeight});
    row.node = &rect.GetNode();
    Sliced(*row.node, Theme::Art::kButton, Theme::kPanelAlt)->raycastTarget = false;
    Engine::Image* disc = Kit::Icon(*row.node, "PictureDisc", Theme::Art::kCircle, {0.0f, 0.0f}, 112.0f);
    disc->color = Theme::kPanel;
    // The anchor is the row's left middle and the pivot the disc's centre, so x is one gap plus
    // the radius of 56. That puts the disc's left edge one gap inside the row.
    disc->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {Theme::kGap + 56.0f, 0.0f}, {112.0f, 112.0f});
    row.picture = Kit::Icon(disc->GetNode(), "Picture", picture, {0.0f, 0.0f}, 80.0f);
    const float textLeft = Theme::kGap + 112.0f + Theme::kGap;
    row.title = Kit::Label(*row.node, "Title", title, TextStyle::Body, Theme::kInk, TextAlignment::MiddleLeft);
    row.title->fontStyle = Engine::FontStyle::Bold;
    row.title->wrap = false;
    // Measured from the row's middle, the title covers -3 to 47 and the detail line below covers
    // -46 to -6, so they stay apart and inside the row's -74 to 74. Changing one height or offset
    // means checking the other.
    row.title->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {textLeft, 22.0f}, {500.0f, 50.0f});
    row.detail = Kit::Label(*row.node, "Detail", detail, TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleLeft);
    row.detail->wrap = false;
    row.detail->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {textLeft, -26.0f}, {500.0f, 40.0f});
    // Anchored and pivoted on the right edge, so the pill stays one gap from it whatever the row's
    // width.
    RectTransform& pill = Kit::Rect(*row.node, "Value", {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-Theme::kGap, 0.0f},
                                    {200.0f, 80.0f});
    Sliced(pill.GetNode(), Theme::Art::kPill, Theme::kPrimarySoft)->raycastTarget = false;
    row.value = Kit::FillLabel(pill.GetNode(), "Text", value, TextStyle::Label, Theme::kPrimaryPressed,
                               TextAlignment::MiddleCenter);
    row.value->fontStyle = Engine::FontStyle::Bold;
    row.value->wrap = false;
    return row;
}

// ---------------------------------------------------------------- the menus

void MenuTemplates::BuildGlossaryTitleButton(Node& root) {
    // The height matters beyond looks: the glossary adds up the rect height of its copies to size
    // the list, so ten of these count as 1000.
    RectTransform::Of(root).Set(kCentre, kCentre, kCentre, {0.0f, 0.0f}, {920.0f, 100.0f});
    Engine::Image* face = Sliced(root, Theme::Art::kPill, Engine::Color::White());
    auto* button = root.AddComponent<Qev::UI::GraphicalButton>();
    button->targetGraphic = face;
    Kit::Tint(*button, Theme::kPanelAlt, Theme::kBorder);
    // The term on show cannot be pressed: that is its highlighted look.
    button->colors.disabledColor = Theme::kPrimarySoft;
    // Starts empty because the glossary writes the entry's name into the text it finds in each
    // copy. This is the only text under the root; a second one could be found in its place.
    Engine::Text* caption = Kit::FillLabel(root, "Caption", "", TextStyle::Body, Theme::kInk, TextAlignment::MiddleLeft,
                                           40.0f, 0.0f, 40.0f, 0.0f);
    caption->fontStyle = Engine::FontStyle::Bold;
    caption->wrap = false;
    button->textComponent = caption;
    Engine::Image* chevron = Kit::Icon(root, "Chevron", "UI/Art/IconChevronRight", {0.0f, 0.0f}, 48.0f);
    chevron->color = Theme::kMutedText;
    // The centre is 48 in from the right edge and the icon 48 wide, which leaves 24 free beside
    // it.
    chevron->GetRectTransform().Set({1.0f, 0.5f}, {1.0f, 0.5f}, kCentre, {-48.0f, 0.0f}, {48.0f, 48.0f});
}

void MenuTemplates::BuildInformationGlossary(Node& root) {
    // With no captions there is one page, and pages[0] holds both the term list and the entry
    // card.
    Frame frame = BuildFrame(root, {"Lab glossary", {}, {984.0f, 1600.0f}, {0.0f, -40.0f}});
    auto* glossary = root.AddComponent<InformationGlossary>();
    Wire(*glossary, frame);
    Node& page = *frame.pages[0];
    constexpr float kTermsHeight = 560.0f;
    RectTransform& terms = Kit::Rect(page, "Terms", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kTermsHeight});
    RectTransform* termsContent = nullptr;
    VerticalScroll(terms, termsContent, 12.0f);

    // The card takes what the list leaves: its top inset is the list's 560 plus one gap.
    RectTransform& card = Kit::Fill(page, "Entry", 0.0f, 0.0f, 0.0f, kTermsHeight + Theme::kGap);
    Sliced(card.GetNode(), Theme::Art::kPanel, Theme::kPanelAlt)->raycastTarget = false;
    Engine::Image* disc = Kit::Icon(card.GetNode(), "PictureDisc", Theme::Art::kCircle, {0.0f, 0.0f}, 200.0f);
    disc->color = Theme::kPanel;
    disc->GetRectTransform().Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -Theme::kPadding}, {200.0f, 200.0f});
    // This icon shows only until the first selection, which swaps in the entry's sprite or hides
    // the node. The disc behind it stays either way.
    Engine::Image* picture = Kit::Icon(disc->GetNode(), "Picture", Theme::Art::kIconCells, {0.0f, 0.0f}, 156.0f);
    Engine::Text* title = Kit::Label(card.GetNode(), "Title", "", TextStyle::Heading, Theme::kInk);
    // The title runs from 252 to 316 below the card's top; the text view starts at 332, so 16
    // stays free between them.
    title->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -252.0f}, {-2.0f * Theme::kPadding, 64.0f});
    title->wrap = false;
    RectTransform& about = Kit::Fill(card.GetNode(), "About", Theme::kPadding, Theme::kPadding, Theme::kPadding, 332.0f);
    RectTransform* aboutContent = nullptr;
    VerticalScroll(about, aboutContent, 0.0f);
    Engine::Text* description = Kit::Label(aboutContent->GetNode(), "Description", "", TextStyle::Body, Theme::kInk,
                                           TextAlignment::UpperLeft);
    description->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    description->lineSpacing = 1.15f;
    // The content takes its height from the text, so a longer description gives a longer scroll.
    aboutContent->GetNode().AddComponent<Engine::ContentSizeFitter>()->verticalFit =
        Engine::ContentSizeFitter::FitMode::PreferredSize;
    // The description was made with no height, so the layout has to size it; otherwise it would
    // keep that 0 and the fitter would have nothing to measure.
    if (auto* layout = aboutContent->GetNode().GetComponent<Engine::VerticalLayoutGroup>()) {
        layout->childControlWidth = true;
        layout->childControlHeight = true;
    }

    glossary->informationTitleScrollViewContent = termsContent;
    glossary->informationScrollViewContent = aboutContent;
    // A template name, not a node: the glossary instantiates by it, so it has to match the name
    // registered at the end of this file.
    glossary->informationTitleButton = kGlossaryTitleButton;
    glossary->image = picture;
    glossary->titleText = title;
    glossary->descriptionText = description;
    // The loading order becomes the order of the list, and the first entry is the one selected on
    // opening.
    for (auto* item : Engine::Assets::LoadAll<InformationGlossaryItem>(InformationGlossaryItem::DATA_LOCATION))
        glossary->informationGlossaryItems.emplace_back(item);
    root.AddComponent<ClosedAtStart>();
}

void MenuTemplates::BuildSupplierUIMenu(Node& root) {
    // Three captions give three pages, which the loop below relies on when it dereferences
    // pages[0] to pages[2].
    Frame frame = BuildFrame(root, {"Cell suppliers", {"Budget", "Trusted", "Premium"}, {984.0f, 1600.0f}, {0.0f, -40.0f}});
    auto* menu = root.AddComponent<SupplierUIMenu>();
    Wire(*menu, frame);
    // Pointers to the menu's own lists, so the loop can fill the one that belongs to its page.
    std::vector<Engine::Ref<Engine::Image>>* images[3] = {&menu->page1Images, &menu->page2Images, &menu->page3Images};
    for (std::size_t i = 0; i < 3; ++i) {
        Node& page = *frame.pages[i];
        RectTransform& banner = Kit::Rect(page, "Banner", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 300.0f});
        Sliced(banner.GetNode(), Theme::Art::kPanel, Theme::kPanelAlt)->raycastTarget = false;
        Engine::Image* art = Kit::Icon(banner.GetNode(), "Art", kTiers[i].art, {0.0f, 0.0f}, 236.0f);
        // 118 is half the art's width, so its left edge sits one padding inside the banner.
        art->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {Theme::kPadding + 118.0f, 0.0f}, {236.0f, 236.0f});
        Engine::Text* heading = Kit::Label(banner.GetNode(), "Heading", kTiers[i].heading, TextStyle::Heading, Theme::kInk,
                                           TextAlignment::MiddleLeft);
        // Starts 300 from the left, clear of the art, and is 330 narrower than the banner, so 30
        // stays free on the right.
        heading->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {300.0f, -40.0f}, {-330.0f, 60.0f});
        heading->wrap = false;
        Engine::Text* text = Kit::Label(banner.GetNode(), "About", kTiers[i].text, TextStyle::Label, Theme::kMutedText,
                                        TextAlignment::UpperLeft);
        // The banner is 300 high, so the text gets 300 - 136 = 164, starting 112 below the top and
        // ending 24 above the bottom.
        text->GetRectTransform().Set({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {300.0f, -112.0f}, {-330.0f, -136.0f});
        text->lineSpacing = 1.1f;
        // The suppliers' offer cards go in this list; it scrolls when they do not fit.
        RectTransform& view = Kit::Fill(page, "OffersView", 0.0f, 0.0f, 0.0f, 300.0f + Theme::kGap);
        RectTransform* offers = nullptr;
        VerticalScroll(view, offers, 20.0f);
        offers->GetNode().SetName("Offers");
        offers->GetNode().AddComponent<Engine::ContentSizeFitter>()->verticalFit =
            Engine::ContentSizeFitter::FitMode::PreferredSize;
        images[i]->emplace_back(art);
    }
    root.AddComponent<ClosedAtStart>();
}

namespace {
// Constructing these objects is what registers the builders; nothing refers to them afterwards. A
// new menu template needs its own line here before it can be instantiated by name.
const Engine::TemplateRegistrar registerGlossary(MenuTemplates::kInformationGlossary, MenuTemplates::BuildInformationGlossary);
const Engine::TemplateRegistrar registerSuppliers(MenuTemplates::kSupplierUIMenu, MenuTemplates::BuildSupplierUIMenu);
const Engine::TemplateRegistrar registerTitleButton(MenuTemplates::kGlossaryTitleButton, MenuTemplates::BuildGlossaryTitleButton);
}  // namespace

}  // namespace Vornel::UI
