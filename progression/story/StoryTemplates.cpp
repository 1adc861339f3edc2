/*
 * Builds the node trees of the story views in code and registers each builder under a template
 * name. UseTheGameViews writes the view and renderer names into the StoryManager, while the two
 * bubble names go to the dialogue view, which needs them for its lines. A builder adds the view
 * component to the root it is given, makes the parts, and stores pointers to them in the view's
 * fields; speaker names and story text start empty. The portrait renderer is tied to the cards by
 * shared picture sizes and matching background colours, so those must change together.
 */
#include "progression/story/StoryTemplates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "progression/story/NewspaperStoryBuilder.h"
#include "progression/story/OnScreenSoloStoryBuilder.h"
#include "progression/story/StoryManager.h"
#include "progression/story/TwoStaffStoryBuilder.h"
#include "staff/character/StaffAnimationTrigger.h"
#include "staff/character/StaffCharacterTemplate.h"
#include "staff/character/StaffDialogueRenderer.h"

namespace Vornel::Story {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = UI::GameUiKit;
namespace Theme = UI::Theme;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Both folders end in a slash because asset names are appended to them directly.
constexpr const char* kArt = "StoryAndDilemmas/Art/";
constexpr const char* kAnim = "StoryAndDilemmas/Anim/";

// Loads the controller by its name under kAnim and returns the animator, so a builder can hand it
// to its view. Callers that only need the animation to be there, such as the bubbles, drop the
// result.
Engine::Animator* Animate(Node& node, const std::string& controller) {
    auto* animator = node.AddComponent<Engine::Animator>();
    animator->SetController(Engine::Assets::Load<Engine::AnimatorController>(kAnim + controller));
    return animator;
}

// The name is the asset's file name alone; the folder comes from the trigger class.
Staff::StaffAnimationTrigger* Trigger(const std::string& name) {
    return Engine::Assets::Load<Staff::StaffAnimationTrigger>(Staff::StaffAnimationTrigger::DATA_LOCATION + name);
}

// A rounded tile in the colour, for parts of a page.
Engine::Image* Tile(Node& parent, const std::string& name, Engine::Color color) {
    // Fill without insets covers the whole parent, so the size of a tile is set by the node it is
    // put in.
    RectTransform& rect = Kit::Fill(parent, name);
    auto* image = rect.GetNode().AddComponent<Engine::Image>();
    image->sprite = Kit::Art(Theme::Art::kPanel);
    image->type = Engine::Image::Type::Sliced;
    image->color = color;
    // Decoration must not take touches, or it would catch them ahead of the controls it lies over.
    image->raycastTarget = false;
    return image;
}

// Places a label by its top centre, so fromTop.y is negative and counts down from the parent's top
// edge: -96 starts the text 96 units below it. The label is returned so that callers can go on to
// set its font style and fitting.
Engine::Text* Line(Node& parent, const std::string& name, const std::string& text, UI::TextStyle style,
                   Engine::Color color, TextAlignment alignment, glm::vec2 fromTop, glm::vec2 size) {
    Engine::Text* label = Kit::Label(parent, name, text, style, color, alignment);
    label->GetRectTransform().Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, fromTop, size);
    return label;
}

// Measured like Line, from the top centre, so rules and labels of a page can share one column of
// offsets.
void Rule(Node& parent, const std::string& name, float fromTop, float width, float height, Engine::Color color) {
    RectTransform& rule = Kit::Rect(parent, name, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, fromTop}, {width, height});
    auto* line = rule.GetNode().AddComponent<Engine::Image>();
    line->color = color;
    line->raycastTarget = false;
}

// A coloured pill with a white name on it, over the edge of what it labels.
Engine::Text* NamePlate(Node& parent, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, Engine::Color color) {
    // The anchor serves as both minimum and maximum, which keeps the plate at 300 by 72 whatever
    // the size of its parent.
    RectTransform& plate = Kit::Rect(parent, "NamePlate", anchor, anchor, pivot, position, {300.0f, 72.0f});
    auto* pill = plate.GetNode().AddComponent<Engine::Image>();
    pill->sprite = Kit::Art(Theme::Art::kPill);
    pill->type = Engine::Image::Type::Sliced;
    pill->color = color;
    pill->raycastTarget = false;
    Engine::Text* name = Kit::FillLabel(plate.GetNode(), "Name", "", UI::TextStyle::Label, Theme::kPanel,
                                        TextAlignment::MiddleCenter, Theme::kGap, 0.0f, Theme::kGap, 0.0f);
    name->fontStyle = Engine::FontStyle::Bold;
    // A long name stays on one line and shrinks instead, from the label size down to four below
    // the caption size. With wrapping on, it could break into a second line that the 72-unit pill
    // has little room for.
    name->wrap = false;
    name->bestFit = true;
    name->minSize = Theme::kCaptionSize - 4;
    name->maxSize = Theme::kLabelSize;
    return name;
}

// The parts of one card that the dialogue view needs, passed back together. The pointers own
// nothing; the nodes belong to the tree under the parent.
struct Portrait {
    Node* card = nullptr;
    Engine::RawImage* image = nullptr;
    Engine::Text* name = nullptr;
};

// A speaker's card: their picture on a soft face of their side's colour, their name on a pill.
Portrait MakePortrait(Node& parent, const std::string& name, glm::vec2 position, Engine::Color face, Engine::Color plate) {
    constexpr float kInset = 20.0f;
    // The inset is added on both sides, so the card is 408 + 40 = 448 wide and 520 + 40 = 560
    // high, and the picture inside keeps one canvas unit per texture pixel.
    constexpr glm::vec2 kCard{StoryTemplates::kPortraitWidth + 2.0f * kInset, StoryTemplates::kPortraitHeight + 2.0f * kInset};
    Kit::Panel panel = Kit::MakePanel(parent, name, kCard, position, face);
    RectTransform& picture = Kit::Fill(panel.body->GetNode(), "Picture", kInset, kInset, kInset, kInset);
    auto* image = picture.GetNode().AddComponent<Engine::RawImage>();
    image->raycastTarget = false;
    // A texel in from each edge, so a card drawn smaller never samples beyond the picture.
    constexpr float kTexelX = 1.0f / StoryTemplates::kPortraitWidth;
    constexpr float kTexelY = 1.0f / StoryTemplates::kPortraitHeight;
    // The rectangle is an origin and a size, so the size has to give up two texels, one for each
    // side: 406 of the 408 pixels across are shown.
    image->uvRect = {kTexelX, kTexelY, 1.0f - 2.0f * kTexelX, 1.0f - 2.0f * kTexelY};
    // Over the listener's card while the other one speaks.
    Tile(panel.body->GetNode(), "Shade", Theme::WithAlpha(Theme::kInk, 0.0f));
    Portrait portrait;
    portrait.card = &panel.root->GetNode();
    portrait.image = image;
    // The plate hangs on the panel's root and its centre is 8 above the bottom edge. Being 72
    // high, it reaches from 28 below the edge to 44 above it.
    portrait.name = NamePlate(panel.root->GetNode(), {0.5f, 0.0f}, kCentre, {0.0f, 8.0f}, plate);
    return portrait;
}

// The root takes the full reference width and kBubbleHeight, the same number the dialogue view is
// given as its step per bubble. The speech shape is 250 high in a root of 340, which leaves 90
// units between one bubble and the next.
void Bubble(Node& root, UI::BubbleSide side) {
    RectTransform::Of(root).Set(kCentre, kCentre, kCentre, {0.0f, 0.0f},
                                {Theme::kReferenceResolution.x, static_cast<float>(StoryTemplates::kBubbleHeight)});
    root.AddComponent<Engine::CanvasGroup>();
    Kit::SpeechBubble bubble = Kit::MakeSpeechBubble(root, "Speech", side, {860.0f, 250.0f}, 52.0f);
    // Each bubble has the same size however long its line is, so the text shrinks to fit, no
    // further than the caption size.
    bubble.text->bestFit = true;
    bubble.text->minSize = Theme::kCaptionSize;
    bubble.text->maxSize = Theme::kBodySize;
    Animate(root, "StoryBubble");
}

// Makes the button only; the caller must connect onClick, as the view to finish is not known here.
Qev::UI::GraphicalButton* CloseButton(Node& parent, const std::string& caption, float bottom) {
    Qev::UI::GraphicalButton* button =
        Kit::MakeButton(parent, "Close", caption, UI::ButtonStyle::Primary, {520.0f, Theme::kButtonHeight});
    // Replaces the placement MakeButton gave: the button now sits at the bottom centre, its lower
    // edge the given distance above the parent's.
    Engine::RectTransform::Of(button->GetNode()).Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, bottom},
                                   {520.0f, Theme::kButtonHeight});
    return button;
}

// What differs between the newspaper and the journal. It is filled by position in BuildNewsView
// and BuildJournalView, so a new or moved field means changing both of those lists. The picture is
// a name under kArt, and banded chooses a coloured header over plain rules.
struct PageLook {
    float height;
    const char* kicker;
    const char* edition;
    const char* picture;
    bool banded;
    std::vector<std::string> titles;
};

// Lays out either page from top to bottom, storing each changing label in the view as it is made.
// The header depends on the look; everything below it hangs from editionTop.
void BuildPage(Node& root, const PageLook& look) {
    RectTransform::Of(root).Stretch();
    root.AddComponent<Engine::CanvasGroup>();
    auto* view = root.AddComponent<NewspaperStoryBuilder>();
    view->animator = Animate(root, "StoryPage");
    view->newsPaperTitles = look.titles;

    const glm::vec2 kPageSize{968.0f, look.height};
    Kit::Panel page = Kit::MakePanel(root, "Page", kPageSize, {0.0f, 10.0f});
    Node& body = page.body->GetNode();
    // A margin of 48 on each side: 968 - 96 = 872 units for the text, rules and picture.
    const float kWidth = kPageSize.x - 2.0f * 48.0f;
    // The title lies on the coloured band when there is one, so it needs the light panel colour
    // there and ink on the plain page.
    const Engine::Color titleColour = look.banded ? Theme::kPanel : Theme::kInk;

    // The band is made before the kicker and title so that they are drawn over it. It runs from 24
    // to 256 below the top.
    if (look.banded) {
        RectTransform& band = Kit::Rect(body, "Band", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -24.0f},
                                        {kPageSize.x - 48.0f, 232.0f});
        Tile(band.GetNode(), "Face", Theme::kReputation);
    }
    Line(body, "Kicker", look.kicker, UI::TextStyle::Caption, look.banded ? Theme::WithAlpha(Theme::kPanel, 0.8f) : Theme::kMutedText,
         TextAlignment::MiddleCenter, {0.0f, -52.0f}, {kWidth, 40.0f})
        ->fontStyle = Engine::FontStyle::Bold;
    Engine::Text* title = Line(body, "Title", "", UI::TextStyle::Display, titleColour, TextAlignment::MiddleCenter,
                               {0.0f, -96.0f}, {kWidth, 112.0f});
    title->wrap = false;
    title->bestFit = true;
    title->minSize = Theme::kHeadingSize;
    title->maxSize = Theme::kDisplaySize;
    view->titleText = title;
    // Without a band, a thick and a thin rule close off the title. The title box ends at 96 + 112
    // = 208, and the rules follow at 216 and 227.
    if (!look.banded) {
        Rule(body, "RuleTop", -216.0f, kWidth, 5.0f, Theme::kInk);
        Rule(body, "RuleUnder", -227.0f, kWidth, 2.0f, Theme::kInk);
    }
    // The edition line starts 16 below the band's lower edge at 256, or 11 below the thin rule,
    // which ends at 229. The parts further down are offsets from this value, so changing it moves
    // them all together.
    const float editionTop = look.banded ? -272.0f : -240.0f;
    Line(body, "Edition", look.edition, UI::TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleLeft,
         {0.0f, editionTop}, {kWidth, 44.0f})
        ->fontStyle = Engine::FontStyle::Bold;
    // Shares one row with the edition label: the same box, but aligned right where the other is
    // aligned left. The two texts would meet if both grew long.
    view->editionText = Line(body, "Day", "", UI::TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleRight,
                             {0.0f, editionTop}, {kWidth, 44.0f});
    view->editionText->fontStyle = Engine::FontStyle::Bold;
    Rule(body, "RuleEdition", editionTop - 52.0f, kWidth, 2.0f, Theme::kBorder);

    // From here each box starts a little below the end of the one above, counted from editionTop:
    // headline 84 to 234, picture 256 to 660, article 692 to 882, quote 908 to 1058. Making one
    // taller means moving those after it.
    Engine::Text* headline = Line(body, "SubHeading", "", UI::TextStyle::Title, Theme::kInk, TextAlignment::UpperLeft,
                                  {0.0f, editionTop - 84.0f}, {kWidth, 150.0f});
    headline->bestFit = true;
    headline->minSize = Theme::kHeadingSize;
    headline->maxSize = Theme::kTitleSize;
    headline->lineSpacing = 1.05f;
    view->subHeaderText = headline;

    RectTransform& art = Kit::Rect(body, "Picture", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f},
                                   {0.0f, editionTop - 256.0f}, {kWidth, 404.0f});
    auto* picture = art.GetNode().AddComponent<Engine::Image>();
    // The std::string is needed for the join, since two plain character pointers cannot be added.
    picture->sprite = Kit::Art(std::string(kArt) + look.picture);
    // The picture is fitted inside the 872 by 404 box with its own proportions, not stretched to
    // fill it.
    picture->preserveAspect = true;
    picture->raycastTarget = false;

    Engine::Text* article = Line(body, "Article", "", UI::TextStyle::Body, Theme::kInk, TextAlignment::UpperLeft,
                                 {0.0f, editionTop - 692.0f}, {kWidth, 190.0f});
    article->lineSpacing = 1.15f;
    article->bestFit = true;
    article->minSize = Theme::kLabelSize;
    article->maxSize = Theme::kBodySize;
    view->mainBodyText = article;

    RectTransform& quote = Kit::Rect(body, "Quote", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f},
                                     {0.0f, editionTop - 908.0f}, {kWidth, 150.0f});
    Tile(quote.GetNode(), "Face", Theme::kPrimarySoft);
    // Anchored along the full left edge, so the height is relative: -36 makes the bar 36 shorter
    // than the quote box, 150 - 36 = 114.
    RectTransform& bar = Kit::Rect(quote.GetNode(), "Bar", {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f},
                                   {14.0f, -36.0f});
    // The bar covers 28 to 42 from the left, and the quote text starts at 72, clear of it.
    bar.SetAnchoredPosition({28.0f, 0.0f});
    auto* barImage = bar.GetNode().AddComponent<Engine::Image>();
    barImage->sprite = Kit::Art(Theme::Art::kPill);
    barImage->type = Engine::Image::Type::Sliced;
    barImage->color = Theme::kPrimary;
    barImage->raycastTarget = false;
    Engine::Text* said = Kit::FillLabel(quote.GetNode(), "Text", "", UI::TextStyle::Heading, Theme::kPrimaryPressed,
                                        TextAlignment::MiddleLeft, 72.0f, 16.0f, 40.0f, 16.0f);
    said->bestFit = true;
    said->minSize = Theme::kLabelSize;
    said->maxSize = Theme::kHeadingSize;
    view->quoteHeaderText = said;
    // The view gets the whole box as well as the text, so the tile and bar can be handled together
    // with the words.
    view->quoteBox = &quote.GetNode();

    Qev::UI::GraphicalButton* close = CloseButton(body, "CLOSE", 56.0f);
    // The handler holds a bare pointer to the view, so the subscription is handed to that same
    // view to keep.
    view->Keep(close->onClick.Add([view] { view->FinishStory(); }));
}

}  // namespace

// Must run before the first story is played, because the manager makes its views from these names.
// The scene part calls it while it sets up the manager component.
void StoryTemplates::UseTheGameViews(StoryManager& manager) {
    manager.soloStoryBuilder = kSoloView;
    manager.twoStaffStoryBuilder = kTwoStaffView;
    manager.journalStoryBuilder = kJournalView;
    manager.newsStoryBuilder = kNewsView;
    manager.onScreenSoloStoryBuilder = kOnScreenSoloView;
    manager.staffDialogueRendererTemplate = kDialogueRenderer;
}

// Serves both the two-person and the solo template, so the tree has two cards in either case and
// the difference is left to the view.
void StoryTemplates::BuildDialogueView(Node& root) {
    RectTransform::Of(root).Stretch();
    root.AddComponent<Engine::CanvasGroup>();
    auto* view = root.AddComponent<TwoStaffStoryBuilder>();
    view->animator = Animate(root, "StoryView");
    // Has to equal the height Bubble gives its root, which is why both read the same constant.
    view->bubbleHeight = kBubbleHeight;
    view->leftSpeechBubbleTemplate = kLeftBubble;
    view->rightSpeechBubbleTemplate = kRightBubble;
    view->talkingAnimation = Trigger("SA_TwoStaff_Talking");
    view->idleAnimation = Trigger("SA_TwoStaff_Idle");

    // The bubbles pile up from just above the portraits, the newest at the bottom.
    RectTransform& chat = Kit::Fill(root, "Chat", 0.0f, 836.0f, 0.0f, 72.0f);
    // The chat and the portraits each have a canvas group and an animator of their own, so each
    // can be animated apart from the other and from the whole view.
    chat.GetNode().AddComponent<Engine::CanvasGroup>();
    view->chatAnim = Animate(chat.GetNode(), "StoryChat");
    // The viewport clips what has scrolled out of the chat area, so older bubbles are cut off at
    // its edge instead of running up the screen.
    RectTransform& viewport = Kit::Fill(chat.GetNode(), "Viewport");
    viewport.GetNode().AddComponent<Engine::RectMask2D>();
    // Stretched across the viewport but pinned to its bottom edge by anchor and pivot. The height
    // starts at zero, and as it grows the content extends upwards.
    RectTransform& content = Kit::Rect(viewport.GetNode(), "Content", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f},
                                       {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* layout = content.GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    // Forced expansion would spread the bubbles over spare room; without it they keep the size
    // their own root sets.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* scroll = viewport.GetNode().AddComponent<Engine::ScrollRect>();
    scroll->content = &content;
    scroll->viewport = &viewport;
    scroll->horizontal = false;
    view->contentPane = &content.GetNode();
    view->scrollArea = scroll;

    // A strip 820 high along the bottom of the screen. The chat area ends 836 above the bottom, so
    // 16 units stay free between them; the two numbers must move together.
    RectTransform& portraits = Kit::Rect(root, "Portraits", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f},
                                         {0.0f, 820.0f});
    portraits.GetNode().AddComponent<Engine::CanvasGroup>();
    view->staffAnim = Animate(portraits.GetNode(), "StoryPortraits");
    // The cards' centres are 536 apart and each card is 448 wide, which leaves 88 units between
    // them. Each face colour is also the background of that character's camera, so the picture has
    // no visible edge on its card.
    const Portrait a = MakePortrait(portraits.GetNode(), "PortraitA", {-268.0f, 100.0f}, Theme::kPrimarySoft, Theme::kPrimary);
    const Portrait b = MakePortrait(portraits.GetNode(), "PortraitB", {268.0f, 100.0f}, Theme::kAccentSoft, Theme::kAccent);
    view->portraitA = a.card;
    view->portraitAImage = a.image;
    view->portraitAName = a.name;
    view->portraitB = b.card;
    view->portraitBImage = b.image;
    view->portraitBName = b.name;

    // Under the portraits, so it goes out with them when pressed.
    Qev::UI::GraphicalButton* next = CloseButton(portraits.GetNode(), "CONTINUE", 56.0f);
    // Hidden while the conversation runs. The view is given the node in its list of objects to
    // activate after the story, so the player cannot press on before then.
    next->GetNode().SetActive(false);
    view->objectsToActivatePostStory.emplace_back(&next->GetNode());
    view->Keep(next->onClick.Add([view] { view->FinishStory(); }));
}

void StoryTemplates::BuildLeftBubble(Node& root) { Bubble(root, UI::BubbleSide::Left); }

void StoryTemplates::BuildRightBubble(Node& root) { Bubble(root, UI::BubbleSide::Right); }

// The plain layout with ruled title. Several mastheads are passed, and the choice among them is
// left to the view.
void StoryTemplates::BuildNewsView(Node& root) {
    BuildPage(root, {1540.0f, "MORNING EDITION", "LAB PAGES", "NewsPicture", false,
                     {"THE DAILY PIPETTE", "CELL CITY GAZETTE", "THE PETRI POST", "MORNING MICROSCOPE"}});
}

// The banded layout, so the edition line and all below it sit 32 lower than on the newspaper page.
void StoryTemplates::BuildJournalView(Node& root) {
    BuildPage(root, {1400.0f, "PEER REVIEWED", "RESEARCH ARTICLE", "JournalPicture", true,
                     {"THE PIPETTE QUARTERLY", "LETTERS IN PETRI SCIENCE", "ANNALS OF THE CULTURE CLUB"}});
}

void StoryTemplates::BuildOnScreenSoloView(Node& root) {
    RectTransform::Of(root).Stretch();
    auto* group = root.AddComponent<Engine::CanvasGroup>();
    // Over the running lab: touches go through to it.
    group->blocksRaycasts = false;
    auto* view = root.AddComponent<OnScreenSoloStoryBuilder>();
    view->animator = Animate(root, "StoryBox");
    view->talkingAnimation = Trigger("SA_OnScreenSolo_Talking");

    Kit::Panel box = Kit::MakePanel(root, "Box", {984.0f, 340.0f});
    // MakePanel's own placement is replaced: the box stands at the bottom centre, 232 above the
    // screen's lower edge.
    box.root->Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 232.0f}, {984.0f, 340.0f});
    Node& body = box.body->GetNode();
    box.body->raycastTarget = false;

    RectTransform& card = Kit::Rect(body, "Portrait", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {28.0f, 0.0f},
                                    {280.0f, 284.0f});
    Tile(card.GetNode(), "Face", Theme::kPrimarySoft);
    // The inset leaves a picture area of 256 by 260. The part of the texture shown is about 375 by
    // 364 pixels, close to the same shape, so the face is hardly distorted; a new card size needs
    // a new crop.
    RectTransform& picture = Kit::Fill(card.GetNode(), "Picture", 12.0f, 12.0f, 12.0f, 12.0f);
    auto* image = picture.GetNode().AddComponent<Engine::RawImage>();
    image->raycastTarget = false;
    // The head and shoulders of the portrait picture.
    image->uvRect = {0.04f, 0.3f, 0.92f, 0.7f};
    view->portrait = &card.GetNode();
    view->portraitImage = image;
    // Pinned to the box's top left corner with its centre 4 above the edge, so 40 of its 72 units
    // stand out over the box.
    view->portraitName = NamePlate(box.root->GetNode(), {0.0f, 1.0f}, {0.0f, 0.5f}, {48.0f, 4.0f}, Theme::kPrimary);

    // The left inset clears the portrait, which ends at 28 + 280 = 308, by 28 units. The right
    // inset of 64 leaves a margin on the side of the arrow.
    Engine::Text* text = Kit::FillLabel(body, "Text", "", UI::TextStyle::Body, Theme::kInk, TextAlignment::MiddleLeft,
                                        336.0f, 40.0f, 64.0f, 44.0f);
    text->bestFit = true;
    text->minSize = Theme::kLabelSize - 2;
    text->maxSize = Theme::kBodySize;
    text->lineSpacing = 1.1f;
    view->boxText = text;

    Engine::Image* more = Kit::Icon(body, "More", Theme::Art::kIconNext, {0.0f, 0.0f}, 56.0f);
    more->color = Theme::kPrimary;
    // Set again from the bottom right corner with a centred pivot, so an animation that scales the
    // arrow does so about its middle.
    more->GetRectTransform().Set({1.0f, 0.0f}, {1.0f, 0.0f}, kCentre, {-44.0f, 40.0f}, {56.0f, 56.0f});
    Animate(more->GetNode(), "StoryMore");
    // Only an image that hints at more to come, despite the field's name: no button component is
    // added in this view.
    view->flashingButton = &more->GetNode();
}

// Sets up two characters side by side, each filmed by its own camera into its own texture. The
// textures are made first because the cameras need their addresses.
void StoryTemplates::BuildDialogueRenderer(Node& root) {
    root.GetTransform().SetPosition({kPortraitStageX, 0.0f, 0.0f});
    auto* renderer = root.AddComponent<Staff::StaffDialogueRenderer>();
    auto a = std::make_unique<Engine::RenderTexture>(kPortraitWidth, kPortraitHeight, "PortraitA");
    auto b = std::make_unique<Engine::RenderTexture>(kPortraitWidth, kPortraitHeight, "PortraitB");
    // Builds one character and its camera at the same x, so each camera looks straight at its own
    // character.
    auto slot = [&](const char* name, float x, Engine::Color background, Engine::RenderTexture* texture) {
        Node* character = root.AddChild(std::string("Character") + name);
        character->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        Staff::CharacterVisual* visual = Staff::StaffCharacterTemplate::Build(*character);
        // Built empty: its animator waits until the slot is given someone with parts to move.
        if (auto* animator = character->GetComponent<Engine::Animator>()) animator->SetEnabled(false);
        Node* cameraNode = root.AddChild(std::string("Camera") + name);
        // Head and shoulders of a character about 2.2 units tall standing at the root.
        cameraNode->GetTransform().SetLocalPosition({x, 1.56f, -10.0f});
        auto* camera = cameraNode->AddComponent<Engine::Camera>();
        // Half the height of the view: centred at 1.56 it shows 0.54 to 2.58, which includes the
        // top of a 2.2-unit head. With the texture's 408 by 520 shape the view is about 1.6 units
        // wide.
        camera->orthographicSize = 1.02f;
        camera->backgroundColor = background;
        camera->targetTexture = texture;
        return std::make_pair(visual, camera);
    };
    const auto [visualA, cameraA] = slot("A", 0.0f, Theme::kPrimarySoft, a.get());
    // 40 units apart is far more than the 1.6 a camera sees, so neither character can appear in
    // the other's portrait.
    const auto [visualB, cameraB] = slot("B", 40.0f, Theme::kAccentSoft, b.get());
    renderer->characterAVisual = visualA;
    renderer->characterBVisual = visualB;
    renderer->characterACamera = cameraA;
    renderer->characterBCamera = cameraB;
    // Moving the pointers hands over ownership without moving the textures, so the addresses
    // already given to the cameras stay valid. This has to come after both slots are built, as a
    // and b are empty from here on.
    renderer->OwnRenderTextures(std::move(a), std::move(b));
}

namespace {
// These objects register the builders during static initialisation. The names are compile-time
// constants, so they are ready whatever the order in which source files are initialised. A new
// view needs a line here as well as its name and builder.
const Engine::TemplateRegistrar registerTwoStaff(StoryTemplates::kTwoStaffView, StoryTemplates::BuildDialogueView);
const Engine::TemplateRegistrar registerSolo(StoryTemplates::kSoloView, StoryTemplates::BuildDialogueView);
const Engine::TemplateRegistrar registerLeft(StoryTemplates::kLeftBubble, StoryTemplates::BuildLeftBubble);
const Engine::TemplateRegistrar registerRight(StoryTemplates::kRightBubble, StoryTemplates::BuildRightBubble);
const Engine::TemplateRegistrar registerNews(StoryTemplates::kNewsView, StoryTemplates::BuildNewsView);
const Engine::TemplateRegistrar registerJournal(StoryTemplates::kJournalView, StoryTemplates::BuildJournalView);
const Engine::TemplateRegistrar registerOnScreen(StoryTemplates::kOnScreenSoloView, StoryTemplates::BuildOnScreenSoloView);
const Engine::TemplateRegistrar registerRenderer(StoryTemplates::kDialogueRenderer, StoryTemplates::BuildDialogueRenderer);
}  // namespace

}  // namespace Vornel::Story
