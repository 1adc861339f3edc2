/*
 * Builds the game's interface pieces in code, each as new child nodes under a parent the caller
 * gives. Rect and Fill place a node, while SlicedImage, Icon and Label give it a picture or text;
 * panels, buttons, title bars, badges and speech bubbles are put together from these. Sizes,
 * colours and art paths come mostly from Theme. Children are added back to front, so the order of
 * the calls decides what covers what. Decoration has its raycastTarget switched off, so that a
 * press goes through to the button or face beneath it.
 */
#include "gameui/GameUiKit.h"

#include "engine/data/Assets.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "gameui/Theme.h"

namespace Vornel::UI {

namespace {
using Engine::Color;
using Engine::Node;
using Engine::RectTransform;

// Used for both anchors and the pivot, it makes a position an offset from the parent's middle.
constexpr glm::vec2 kCentre{0.5f, 0.5f};

struct ButtonColours {
    Color face;
    Color pressed;
    Color text;
    bool outlined;
};

// Secondary has the panel colour as its face, so it gets an outline to stand out on a panel. A
// value outside the list falls back to Primary.
ButtonColours ColoursOf(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Secondary: return {Theme::kPanel, Theme::kSecondaryPressed, Theme::kPrimary, true};
        case ButtonStyle::Danger: return {Theme::kDanger, Theme::kDangerPressed, Theme::kPanel, false};
        case ButtonStyle::Primary:
        default: return {Theme::kPrimary, Theme::kPrimaryPressed, Theme::kPanel, false};
    }
}

// Sliced drawing keeps the corners of the art at their own size while the middle stretches, so one
// picture serves boxes of different sizes. The image is left open to presses; callers using it as
// decoration switch that off.
Engine::Image* SlicedImage(Node& node, const char* art, Color color) {
    auto* image = node.AddComponent<Engine::Image>();
    image->sprite = GameUiKit::Art(art);
    image->type = Engine::Image::Type::Sliced;
    image->color = color;
    return image;
}
}  // namespace

// Highlighted and selected look the same as normal, so only a press or being disabled changes the
// button's look. The disabled colour is the same face at an alpha of 0.5.
void GameUiKit::Tint(Engine::Selectable& selectable, Color face, Color pressed) {
    auto& colors = selectable.colors;
    colors.normalColor = face;
    colors.highlightedColor = face;
    colors.selectedColor = face;
    colors.pressedColor = pressed;
    colors.disabledColor = Theme::WithAlpha(face, 0.5f);
    colors.fadeDuration = 0.06f;
}

// Where a .json file is found for the path, the sprite is loaded as an asset; otherwise the path
// goes straight to the sprite loader.
Engine::Sprite* GameUiKit::Art(const std::string& path) {
    if (!Engine::Assets::FindFile(path, {".json"}).empty()) return Engine::Assets::Load<Engine::Sprite>(path);
    return Engine::Sprite::Load(path);
}

// On an axis where the two anchors differ, size is added to the stretched span rather than being
// the length itself: a width of 0 between anchors 0 and 1 is the parent's full width.
RectTransform& GameUiKit::Rect(Node& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                               glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = RectTransform::Of(*parent.AddChild(name));
    rect.Set(anchorMin, anchorMax, pivot, position, size);
    return rect;
}

// The four numbers are insets from the parent's edges; negative ones reach beyond it, as the
// panel's shadow does.
RectTransform& GameUiKit::Fill(Node& parent, const std::string& name, float left, float bottom, float right, float top) {
    RectTransform& rect = RectTransform::Of(*parent.AddChild(name));
    rect.Stretch(left, bottom, right, top);
    return rect;
}

// The root carries the size and position, and the body carries the face. Content belongs under the
// body, which is added after the shadow and so covers it.
GameUiKit::Panel GameUiKit::MakePanel(Node& parent, const std::string& name, glm::vec2 size, glm::vec2 position,
                                      Color face) {
    Panel panel;
    panel.root = &Rect(parent, name, kCentre, kCentre, kCentre, position, size);
    // Behind the face, spread round it and dropped below it.
    const float spread = Theme::kShadowSpread;
    // Adding the drop at the top and taking it off at the bottom moves the shadow without resizing
    // it. Were the spread 20 and the drop 6, it would reach 14 above the panel and 26 below.
    RectTransform& shadow =
        Fill(panel.root->GetNode(), "Shadow", -spread, -spread - Theme::kShadowDrop, -spread, -spread + Theme::kShadowDrop);
    Engine::Image* shade = SlicedImage(shadow.GetNode(), Theme::Art::kPanelShadow, Color::White());
    // The rim reaches outside the panel and must not catch presses there.
    shade->raycastTarget = false;
    // Its middle lies under the panel's face: only the soft rim round it shows.
    shade->fillCenter = false;
    RectTransform& body = Fill(panel.root->GetNode(), "Body");
    panel.body = SlicedImage(body.GetNode(), Theme::Art::kPanel, face);
    return panel;
}

// With blocking set, the sheet takes the presses meant for what lies under it; without, it only
// colours the view.
Engine::Image* GameUiKit::Scrim(Node& parent, const std::string& name, Color color, bool blocking) {
    RectTransform& rect = Fill(parent, name);
    auto* image = rect.GetNode().AddComponent<Engine::Image>();
    image->color = color;
    image->raycastTarget = blocking;
    return image;
}

int GameUiKit::SizeOf(TextStyle style) {
    switch (style) {
        case TextStyle::Display: return Theme::kDisplaySize;
        case TextStyle::Title: return Theme::kTitleSize;
        case TextStyle::Heading: return Theme::kHeadingSize;
        case TextStyle::Label: return Theme::kLabelSize;
        case TextStyle::Caption: return Theme::kCaptionSize;
        case TextStyle::Body:
        default: return Theme::kBodySize;
    }
}

bool GameUiKit::IsBold(TextStyle style) {
    return style == TextStyle::Display || style == TextStyle::Title || style == TextStyle::Heading;
}

// The label's rect is not placed here: that is left to the caller or to a layout group, and
// FillLabel stretches it over the parent.
Engine::Text* GameUiKit::Label(Node& parent, const std::string& name, const std::string& text, TextStyle style, Color color,
                               Engine::TextAlignment alignment) {
    Node* node = parent.AddChild(name);
    RectTransform::Of(*node);
    auto* label = node->AddComponent<Engine::Text>();
    label->text = text;
    label->font = Theme::kFont;
    label->fontStyle = IsBold(style) ? Engine::FontStyle::Bold : Engine::FontStyle::Normal;
    label->fontSize = SizeOf(style);
    label->color = color;
    label->alignment = alignment;
    // A caption would otherwise take the press meant for its button.
    label->raycastTarget = false;
    return label;
}

Engine::Text* GameUiKit::FillLabel(Node& parent, const std::string& name, const std::string& text, TextStyle style,
                                   Color color, Engine::TextAlignment alignment, float left, float bottom, float right,
                                   float top) {
    Engine::Text* label = Label(parent, name, text, style, color, alignment);
    label->GetRectTransform().Stretch(left, bottom, right, top);
    return label;
}

Engine::Image* GameUiKit::Sliced(Node& node, const char* art, Color color) { return SlicedImage(node, art, color); }

// Turns the view into a scrolling window and returns the content node, under which the caller adds
// the rows. The mask clips rows outside the view, the layout group stacks them, and the fitter
// makes the content as tall as they need, which gives the scroll its range.
RectTransform& GameUiKit::ScrollList(RectTransform& view, float spacing) {
    view.GetNode().AddComponent<Engine::RectMask2D>();
    // Rays on the view's empty part still drag it.
    view.GetNode().AddComponent<Engine::Image>()->color = Color::Clear();
    // Anchored and pivoted at the top, so the content grows downwards as rows are added and the
    // first row stays at the top.
    RectTransform& content = Rect(view.GetNode(), "Content", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* layout = content.GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    // Without forced expansion, rows are not spread out to fill spare room.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    content.GetNode().AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view.GetNode().AddComponent<Engine::ScrollRect>();
    scroll->content = &content;
    scroll->viewport = &view;
    scroll->horizontal = false;
    return content;
}

Qev::UI::GraphicalButton* GameUiKit::MakeButton(Node& parent, const std::string& name, const std::string& caption,
                                                ButtonStyle style, glm::vec2 size, glm::vec2 position) {
    const ButtonColours colours = ColoursOf(style);
    RectTransform& rect = Rect(parent, name, kCentre, kCentre, kCentre, position, size);
    Node& node = rect.GetNode();
    // The picture stays white here; the button's colour comes from Tint below.
    Engine::Image* face = SlicedImage(node, Theme::Art::kButton, Color::White());
    if (colours.outlined) {
        RectTransform& outline = Fill(node, "Outline");
        // The outline lies over the face, so it must let presses through.
        SlicedImage(outline.GetNode(), Theme::Art::kButtonOutline, Theme::kPrimary)->raycastTarget = false;
    }
    auto* button = node.AddComponent<Qev::UI::GraphicalButton>();
    button->targetGraphic = face;
    button->imageComponent = face;
    Tint(*button, colours.face, colours.pressed);
    Engine::Text* label =
        FillLabel(node, "Caption", caption, TextStyle::Body, colours.text, Engine::TextAlignment::MiddleCenter, Theme::kGap, 0.0f,
                  Theme::kGap, 0.0f);
    // Body text is not bold by IsBold, so the caption is made bold after the label is built.
    label->fontStyle = Engine::FontStyle::Bold;
    label->wrap = false;
    button->textComponent = label;
    return button;
}

GameUiKit::TitleBar GameUiKit::MakeTitleBar(Node& body, const std::string& title, bool withClose) {
    TitleBar bar;
    constexpr float kBarHeight = 136.0f;
    RectTransform& rect = Rect(body, "TitleBar", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kBarHeight});
    // Keeps the title's right edge clear of the close button, or just a padding from the bar's
    // edge when there is none.
    const float closeRoom = withClose ? Theme::kMinTapHeight + Theme::kPadding : Theme::kPadding;
    bar.title = FillLabel(rect.GetNode(), "Title", title, TextStyle::Title, Theme::kInk, Engine::TextAlignment::MiddleLeft,
                          Theme::kPadding + Theme::kUnit, 0.0f, closeRoom, 0.0f);
    bar.title->wrap = false;
    // A long title shrinks from the title size down to the heading size, since it may not wrap.
    bar.title->bestFit = true;
    bar.title->minSize = Theme::kHeadingSize;
    bar.title->maxSize = Theme::kTitleSize;
    // A hairline under the bar.
    RectTransform& rule = Rect(rect.GetNode(), "Rule", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-2.0f * Theme::kPadding, 3.0f});
    auto* line = rule.GetNode().AddComponent<Engine::Image>();
    line->color = Theme::kBorder;
    line->raycastTarget = false;
    // Without a close button, bar.close keeps its default value, so a caller must not expect a
    // button there.
    if (!withClose) return bar;
    const float size = Theme::kMinTapHeight;
    // Anchor and pivot are both at the right middle, so the button sits one gap in from the bar's
    // right edge at any bar width.
    RectTransform& close = Rect(rect.GetNode(), "Close", {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-Theme::kGap, 0.0f}, {size, size});
    auto* disc = close.GetNode().AddComponent<Engine::Image>();
    disc->sprite = Art(Theme::Art::kCircle);
    disc->preserveAspect = true;
    auto* button = close.GetNode().AddComponent<Engine::Button>();
    button->targetGraphic = disc;
    Tint(*button, Theme::kPanelAlt, Theme::kBorder);
    // The cross takes no presses, so the whole disc acts as the button.
    Icon(close.GetNode(), "Cross", Theme::Art::kIconClose, {0.0f, 0.0f}, 72.0f)->color = Theme::kInk;
    bar.close = button;
    return bar;
}

Engine::Image* GameUiKit::Icon(Node& parent, const std::string& name, const std::string& art, glm::vec2 position, float size) {
    RectTransform& rect = Rect(parent, name, kCentre, kCentre, kCentre, position, {size, size});
    auto* image = rect.GetNode().AddComponent<Engine::Image>();
    image->sprite = Art(art);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// A kind outside the list gets the Cells picture, so the result is never null for want of a case.
const char* GameUiKit::ArtOf(IconKind kind) {
    switch (kind) {
        case IconKind::Grant: return Theme::Art::kIconGrant;
        case IconKind::Reputation: return Theme::Art::kIconReputation;
        case IconKind::Feed: return Theme::Art::kIconFeed;
        case IconKind::Cells:
        default: return Theme::Art::kIconCells;
    }
}

Engine::Image* GameUiKit::Icon(Node& parent, IconKind kind, glm::vec2 position, float size) {
    const char* art = ArtOf(kind);
    const std::string path(art);
    // Names the node after the last part of the path: "a/b/feed" gives "feed". Without a slash,
    // rfind returns npos, and adding 1 wraps it to 0, so the whole path is used.
    return Icon(parent, path.substr(path.rfind('/') + 1), art, position, size);
}

RectTransform& GameUiKit::Badge(Node& parent, const std::string& name, const std::string& art, Color disc, glm::vec2 position,
                                float diameter) {
    RectTransform& rect = Rect(parent, name, kCentre, kCentre, kCentre, position, {diameter, diameter});
    auto* ring = rect.GetNode().AddComponent<Engine::Image>();
    ring->sprite = Art(Theme::Art::kCircle);
    ring->color = Theme::kPanel;
    ring->raycastTarget = false;
    // Leaves a rim of two units on each side. With a diameter of 100 and a unit of 8, the disc
    // would be 68 across and the icon about 42. The diameter must exceed four units, or nothing is
    // left for the disc.
    const float inner = diameter - 2.0f * Theme::kUnit * 2.0f;
    Engine::Image* face = Icon(rect.GetNode(), "Disc", Theme::Art::kCircle, {0.0f, 0.0f}, inner);
    face->color = disc;
    Icon(face->GetNode(), "Icon", art, {0.0f, 0.0f}, inner * 0.62f);
    return rect;
}

// Builds one bubble for either side from the same numbers: x is the edge it hangs on, and
// towardsMiddle turns an inward distance into a signed offset. The text and the name start empty,
// for the caller to fill in.
GameUiKit::SpeechBubble GameUiKit::MakeSpeechBubble(Node& parent, const std::string& name, BubbleSide side, glm::vec2 size,
                                                    float bottomMargin) {
    const bool left = side == BubbleSide::Left;
    const float x = left ? 0.0f : 1.0f;
    const float towardsMiddle = left ? 1.0f : -1.0f;
    // The root takes the shadow in at its sides, so a bubble slid just off-screen leaves no trace.
    const float margin = Theme::kShadowSpread + Theme::kUnit;
    SpeechBubble bubble;
    // The root starts a margin nearer the edge than the face should, and is two margins wider. The
    // face, inset by that margin, therefore ends up exactly kScreenMargin from the parent's edge
    // and size.x wide.
    bubble.root = &Rect(parent, name, {x, 0.0f}, {x, 0.0f}, {x, 0.0f}, {(Theme::kScreenMargin - margin) * towardsMiddle, bottomMargin},
                        {size.x + 2.0f * margin, size.y});
    Node& root = bubble.root->GetNode();
    Panel face = MakePanel(root, "Bubble", size);
    // MakePanel centres the face at a fixed size; stretching it makes it follow the root if that
    // is resized. The anchors decide what the size delta means, so the two must change together.
    face.root->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    face.root->SetSizeDelta({-2.0f * margin, 0.0f});
    face.root->SetAnchoredPosition({0.0f, 0.0f});
    bubble.bubble = face.body;
    // The tail under the bubble's corner, towards the speaker's side; it overlaps the face a little,
    // white on white, so no seam shows.
    constexpr glm::vec2 kTail{64.0f, 48.0f};
    // Hung by its top edge 6 above the root's bottom, the 48 high tail overlaps the face by 6 and
    // hangs 42 below it.
    RectTransform& tail = Rect(root, "Tail", {x, 0.0f}, {x, 0.0f}, {x, 1.0f}, {(margin + 72.0f) * towardsMiddle, 6.0f}, kTail);
    auto* tailImage = tail.GetNode().AddComponent<Engine::Image>();
    tailImage->sprite = Art(left ? Theme::Art::kBubbleTailLeft : Theme::Art::kBubbleTailRight);
    tailImage->raycastTarget = false;
    Node& body = face.body->GetNode();
    // The top inset of 64 clears the name plate: 72 high and centred 4 above the edge, the plate
    // reaches 32 down into the bubble.
    bubble.text = FillLabel(body, "Text", "", TextStyle::Body, Theme::kInk, Engine::TextAlignment::UpperLeft, 56.0f, 48.0f,
                            56.0f, 64.0f);
    bubble.text->lineSpacing = 1.1f;
    // "Tap to go on": a small chevron in the far corner.
    Engine::Image* next = Icon(body, "Next", Theme::Art::kIconNext, {0.0f, 0.0f}, 56.0f);
    next->color = Theme::kBorder;
    // Icon places it in the centre, so it is moved here to the bottom corner away from the
    // speaker: 44 in from the side and 40 up.
    next->GetRectTransform().Set({1.0f - x, 0.0f}, {1.0f - x, 0.0f}, kCentre, {-44.0f * towardsMiddle, 40.0f}, {56.0f, 56.0f});
    // The name plate sits over the bubble's top edge, on the speaker's side.
    RectTransform& plate =
        Rect(root, "NamePlate", {x, 1.0f}, {x, 1.0f}, {x, 0.5f}, {(margin + 40.0f) * towardsMiddle, 4.0f}, {400.0f, 72.0f});
    auto* pill = SlicedImage(plate.GetNode(), Theme::Art::kPill, left ? Theme::kPrimary : Theme::kAccent);
    pill->raycastTarget = false;
    // The node is handed out beside its text, so the whole plate can be hidden and not just
    // emptied.
    bubble.namePlate = &plate.GetNode();
    bubble.namePlateText = FillLabel(plate.GetNode(), "Name", "", TextStyle::Label, Theme::kPanel,
                                     Engine::TextAlignment::MiddleCenter, Theme::kGap, 0.0f, Theme::kGap, 0.0f);
    bubble.namePlateText->fontStyle = Engine::FontStyle::Bold;
    bubble.namePlateText->wrap = false;
    // A long name shrinks to stay on the plate's single line, down to four below the caption size.
    bubble.namePlateText->bestFit = true;
    bubble.namePlateText->minSize = Theme::kCaptionSize - 4;
    bubble.namePlateText->maxSize = Theme::kLabelSize;
    return bubble;
}

}  // namespace Vornel::UI
