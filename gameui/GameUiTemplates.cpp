/*
 * Builds the node trees of the UI canvas, the screen fade and the popups in code, each builder
 * filling in a root node it is handed. The registrars at the bottom bind the builders to their
 * names, and BuildGameUiCanvas then makes the fade and the popups by name, in the order that
 * stacks them. A popup builder puts the transition and popup component on the root, lays out its
 * panel or bubbles through the kit, and hands the widgets to the popup's fields. The popup works
 * through those pointers afterwards, so a new widget must be assigned as well as drawn.
 */
#include "gameui/GameUiTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/data/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "gameui/AreYouSurePopup.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/DialoguePopup.h"
#include "gameui/GameUiKit.h"
#include "gameui/LerpInTransition.h"
#include "gameui/ScaleTransition.h"
#include "gameui/ScorePopup.h"
#include "gameui/Theme.h"
#include "gameui/VornelPopupManager.h"
#include "presentation/popups/PopupManager.h"
#include "presentation/widgets/FadeTransition.h"

namespace Vornel::UI {

namespace {
using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = GameUiKit;

// Used as anchor and pivot alike, so a position given with it is the offset of the rect's middle
// from its parent's middle.
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// A popup fills the screen (so its transition scales or fades the whole of it about the centre).
template <class P>
P* PopupRoot(Node& root) {
    RectTransform::Of(root).Stretch();
    auto* scale = root.AddComponent<Util::ScaleTransition>();
    scale->transitionTime = Theme::kPopupScaleTime;
    auto* popup = root.AddComponent<P>();
    // P needs a transition field that accepts a ScaleTransition; the remaining fields differ by
    // popup and are left to the builder.
    popup->transition = scale;
    return popup;
}

// A row of buttons along the bottom of a panel's body; hidden buttons drop out and the rest close up.
Node& ButtonRow(Node& body) {
    // The anchors run from the left to the right edge of the body, so the width of 0 means as wide
    // as the body; the row's lower edge sits 48 units above the bottom.
    RectTransform& row = Kit::Rect(body, "Buttons", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 48.0f},
                                   {0.0f, Theme::kButtonHeight});
    auto* layout = row.GetNode().AddComponent<Engine::HorizontalLayoutGroup>();
    layout->spacing = Theme::kGap;
    layout->childAlignment = Engine::ChildAlignment::MiddleCenter;
    // With expansion off the buttons keep the widths they were made with and gather in the middle,
    // instead of being spread over the row.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return row.GetNode();
}

// Popup buttons stay in their colours while locked: they lock only for the popup's exit.
Qev::UI::GraphicalButton* PopupButton(Node& row, const std::string& name, const std::string& caption, ButtonStyle style,
                                      float width) {
    Qev::UI::GraphicalButton* button = Kit::MakeButton(row, name, caption, style, {width, Theme::kButtonHeight});
    // The colour is copied once, after MakeButton has styled the button; a later change of
    // normalColor has to be copied again.
    button->colors.disabledColor = button->colors.normalColor;
    return button;
}

// Acts at once, despite the name: the root is left at scale zero, so the popup has no visible size
// until its scale is raised.
void ResetScaleOnHide(Node& root) { root.GetTransform().SetLocalScale(glm::vec3(0.0f)); }
}  // namespace

void GameUiTemplates::BuildScreenFade(Node& root) {
    RectTransform::Of(root).Stretch();
    auto* image = root.AddComponent<Engine::Image>();
    // Starts in the same colour as clearColor below, so the first fade sets out from the clear
    // state without a jump.
    image->color = Theme::WithAlpha(Theme::kScrim, 0.0f);
    // Catches presses only once grey; the fade switches it.
    image->raycastTarget = false;
    auto* fade = root.AddComponent<BGFadeMangager>();
    fade->doNotDestoryOnLoad = false;
    fade->backgroundImage = image;
    // Both ends share the scrim's colour and differ in alpha alone, so the fade changes opacity
    // and not hue.
    fade->blackColor = Theme::kScrim;
    fade->clearColor = Theme::WithAlpha(Theme::kScrim, 0.0f);
}

void GameUiTemplates::BuildPopupText(Node& root) {
    auto* popup = PopupRoot<Qev::UI::PopupText>(root);
    Kit::Panel panel = Kit::MakePanel(root, "Panel", {Theme::kPopupWidth, 560.0f});
    Node& body = panel.body->GetNode();
    // The margins are left, bottom, right, top. The 200 at the bottom keeps the text off the
    // button row; in a body 560 high, 560 - 200 - 56 leaves 304 units for the message.
    Engine::Text* message = Kit::FillLabel(body, "Message", "", TextStyle::Body, Theme::kInk, TextAlignment::MiddleCenter,
                                           56.0f, 200.0f, 56.0f, 56.0f);
    // The message can be of any length, so its size may vary between the two bounds to fit the
    // box.
    message->bestFit = true;
    message->minSize = Theme::kLabelSize;
    message->maxSize = Theme::kHeadingSize;
    Node& row = ButtonRow(body);
    // The row lays its children out in order, so Cancel stands left of Confirm. The captions are
    // starting values: the popup receives both text components, and the confirm button's node,
    // which it can hide to leave Cancel alone in the middle.
    Qev::UI::GraphicalButton* cancel = PopupButton(row, "Cancel", "OK", ButtonStyle::Secondary, 360.0f);
    Qev::UI::GraphicalButton* confirm = PopupButton(row, "Confirm", "OK", ButtonStyle::Primary, 360.0f);
    popup->messageBox = message;
    popup->cancelButtonText = cancel->textComponent;
    popup->confirmButtonText = confirm->textComponent;
    popup->confirmationButton = &confirm->GetNode();
    // The handlers capture the popup as a raw pointer and must not outlive it, so what Add returns
    // is handed to the popup to keep.
    popup->Keep(cancel->onClick.Add([popup] { popup->ClosePopup(); }));
    popup->Keep(confirm->onClick.Add([popup] { popup->ConfirmPopup(); }));
    ResetScaleOnHide(root);
    root.SetActive(false);
}

void GameUiTemplates::BuildPopupOptionButton(Node& root) {
    // The size is fixed here because the picker's list does not expand its children; each row
    // keeps its 784 by 136.
    RectTransform::Of(root).Set(kCentre, kCentre, kCentre, {0.0f, 0.0f}, {784.0f, 136.0f});
    auto* face = root.AddComponent<Engine::Image>();
    face->sprite = Kit::Art(Theme::Art::kButton);
    face->type = Engine::Image::Type::Sliced;
    auto* button = root.AddComponent<Qev::UI::GraphicalButton>();
    button->targetGraphic = face;
    Kit::Tint(*button, Theme::kPanelAlt, Theme::kBorder);
    // Icon centres the picture in the row, so the Set that follows moves it to the left edge. The
    // 48 is half of a 96-unit icon: at that size the picture's left side lies exactly at the
    // padding.
    Engine::Image* picture = Kit::Icon(root, "Picture", Theme::Art::kIconCells, {0.0f, 0.0f}, Theme::kIconSize);
    picture->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {Theme::kPadding + 48.0f, 0.0f},
                                    {Theme::kIconSize, Theme::kIconSize});
    // The left margin repeats the picture's extent, padding plus icon size, and adds the gap and 8
    // more, so the caption starts clear of it. Change the two together.
    Engine::Text* caption = Kit::FillLabel(root, "Caption", "", TextStyle::Body, Theme::kInk, TextAlignment::MiddleLeft,
                                           Theme::kPadding + Theme::kIconSize + Theme::kGap + 8.0f, 0.0f, Theme::kPadding, 0.0f);
    caption->fontStyle = Engine::FontStyle::Bold;
    caption->wrap = false;
    // This button is put together by hand and not by MakeButton, so its picture and caption have
    // to be assigned for users of the button to reach them.
    button->imageComponent = picture;
    button->textComponent = caption;
}

void GameUiTemplates::BuildPopupScrollViewSelect(Node& root) {
    auto* picker = PopupRoot<Qev::UI::PopupScrollViewSelect>(root);
    Kit::Panel panel = Kit::MakePanel(root, "Panel", {Theme::kPopupWidth, 1200.0f});
    Node& body = panel.body->GetNode();
    picker->titleText = Kit::MakeTitleBar(body, "", false).title;
    // The larger top margin leaves the title its strip above the list; the mask then cuts off rows
    // that scroll past the view's edges.
    RectTransform& view = Kit::Fill(body, "ScrollView", Theme::kPadding, Theme::kPadding, Theme::kPadding, 136.0f + Theme::kGap);
    view.GetNode().AddComponent<Engine::RectMask2D>();
    // Anchored and pivoted at the top edge of the view, so any height the content gains extends
    // downwards and the first row stays at the top.
    RectTransform& content = Kit::Rect(view.GetNode(), "Content", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                                       {0.0f, 0.0f});
    auto* layout = content.GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = 16.0f;
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* scroll = view.GetNode().AddComponent<Engine::ScrollRect>();
    scroll->content = &content;
    scroll->viewport = &view;
    scroll->horizontal = false;
    // The row is made by its registered name, and that name is also given to the picker. This
    // instance serves as the pattern: it is switched off so that it neither shows nor takes a
    // place in the list.
    Node* templ = root.GetWorld().Instantiate(kPopupOptionButton, &content.GetNode());
    picker->scrollRect = scroll;
    picker->layoutGroup = layout;
    picker->templateButtonTemplate = kPopupOptionButton;
    if (templ) {
        picker->templateButton = templ->GetComponent<Engine::Button>();
        templ->SetActive(false);
    }
    ResetScaleOnHide(root);
    root.SetActive(false);
}

void GameUiTemplates::BuildAreYouSurePopup(Node& root) {
    auto* popup = PopupRoot<AreYouSurePopup>(root);
    constexpr glm::vec2 kSize{Theme::kPopupWidth, 660.0f};
    // The panel sits 40 lower to balance the badge on its top edge. The panel reaches from -370 to
    // 290, and the badge, 92 in radius and centred at 290, reaches 382, so the whole is nearly
    // centred.
    Kit::Panel panel = Kit::MakePanel(root, "Panel", kSize, {0.0f, -40.0f});
    Node& body = panel.body->GetNode();
    // Placed under the panel's root and not its body, at half the panel's height, so it straddles
    // the top edge and moves with the panel.
    Kit::Badge(panel.root->GetNode(), "Badge", Theme::Art::kIconFlask, Theme::kPrimary, {0.0f, kSize.y * 0.5f}, 184.0f);
    // The badge hangs 92 units into the panel, so the top margin of 112 leaves 20 between it and
    // the text.
    Engine::Text* message = Kit::FillLabel(body, "Message", "", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleCenter,
                                           56.0f, 200.0f, 56.0f, 112.0f);
    message->bestFit = true;
    message->minSize = Theme::kLabelSize;
    message->maxSize = Theme::kHeadingSize;
    message->lineSpacing = 1.1f;
    Node& row = ButtonRow(body);
    // All three buttons are made in the one row, and the popup gets the buttons themselves. No
    // click is wired here, unlike in BuildPopupText.
    popup->noButton = PopupButton(row, "No", "NO", ButtonStyle::Secondary, 360.0f);
    popup->yesButton = PopupButton(row, "Yes", "YES", ButtonStyle::Primary, 360.0f);
    popup->okButton = PopupButton(row, "Ok", "OK", ButtonStyle::Primary, 480.0f);
    popup->poptext = message;
    // This builder leaves the root active, where the other scaling popups are also switched off.
    ResetScaleOnHide(root);
}

void GameUiTemplates::BuildScorePopup(Node& root) {
    auto* popup = PopupRoot<ScorePopup>(root);
    Kit::Panel panel = Kit::MakePanel(root, "Panel", {Theme::kPopupWidth, 940.0f});
    Node& body = panel.body->GetNode();
    // Heights are measured from the middle of a 940-high body: the disc covers 30 to 410, the
    // title -112 to -8, the description -271 to -121, and the hint, anchored to the bottom, -426
    // to -378. Moving one piece means checking its neighbours.
    Engine::Image* disc = Kit::Icon(body, "PictureDisc", Theme::Art::kCircle, {0.0f, 220.0f}, 380.0f);
    disc->color = Theme::kPanelAlt;
    // A child of the disc, so it follows it; 300 within 380 leaves a rim of 40 on each side.
    Engine::Image* picture = Kit::Icon(disc->GetNode(), "Picture", Theme::Art::kScoreGood, {0.0f, 0.0f}, 300.0f);
    Engine::Text* title = Kit::Label(body, "Result", ScorePopup::kSuccess, TextStyle::Display, Theme::kInk);
    title->GetRectTransform().Set(kCentre, kCentre, kCentre, {0.0f, -60.0f}, {760.0f, 104.0f});
    title->wrap = false;
    Engine::Text* description = Kit::Label(body, "Description", "", TextStyle::Body, Theme::kMutedText);
    description->GetRectTransform().Set(kCentre, kCentre, kCentre, {0.0f, -196.0f}, {760.0f, 150.0f});
    description->lineSpacing = 1.1f;
    Engine::Text* hint = Kit::Label(body, "Hint", "Tap anywhere to continue", TextStyle::Caption, Theme::kMutedText);
    hint->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 44.0f}, {760.0f, 48.0f});
    popup->gameSuccessText = title;
    popup->gameDescriptionText = description;
    popup->performanceImage = picture;
    // Both pictures are fetched now so the popup can swap between them; the image starts on the
    // good one.
    popup->goodPerformanceSprite = Kit::Art(Theme::Art::kScoreGood);
    popup->badPerformanceSprite = Kit::Art(Theme::Art::kScoreBad);
    ResetScaleOnHide(root);
    root.SetActive(false);
}

void GameUiTemplates::BuildDialoguePopup(Node& root) {
    // PopupRoot is not used because this popup fades instead of scaling, so the root is stretched
    // here.
    RectTransform::Of(root).Stretch();
    auto* fade = root.AddComponent<Qev::FadeTransition>();
    fade->fadeDuration = Theme::kPopupFadeTime;
    // Invisible until shown; it stays active meanwhile so its bubbles are sized before the first line.
    root.AddComponent<Engine::CanvasGroup>()->alpha = 0.0f;
    auto* popup = root.AddComponent<DialoguePopup>();
    popup->transition = fade;
    popup->maxCharCount = kBubbleCharacters;
    popup->maxLines = kBubbleLines;
    constexpr glm::vec2 kBubble{900.0f, 360.0f};
    constexpr float kBubbleBottom = 200.0f;
    // Builds one speaker's bubble and gathers the pieces the popup needs. It captures by
    // reference, which is fine as it is called just below and not stored.
    auto side = [&](BubbleSide which, const char* name) {
        Kit::SpeechBubble bubble = Kit::MakeSpeechBubble(root, name, which, kBubble, kBubbleBottom);
        auto* slide = bubble.root->GetNode().AddComponent<Util::LerpInTransition>();
        const auto edge = which == BubbleSide::Left ? Util::LerpInTransition::TransitionSide::Left
                                                    : Util::LerpInTransition::TransitionSide::Right;
        slide->transitionDuration = Theme::kBubbleSlideTime;
        // Both directions use the same edge, so a bubble leaves where it came in. Easing out slows
        // it as it arrives; easing in lets it gather speed as it goes.
        slide->transitionIn = {Qev::EasingLerps::Cubic, Qev::EasingLerps::EaseOut, edge};
        slide->transitionOut = {Qev::EasingLerps::Cubic, Qev::EasingLerps::EaseIn, edge};
        bubble.text->minSize = Theme::kCaptionSize;
        bubble.text->maxSize = Theme::kHeadingSize;
        DialoguePopup::DialogueObjects objects;
        objects.transition = slide;
        objects.dialogueText = bubble.text;
        objects.image = bubble.bubble;
        objects.namePlate = bubble.namePlate;
        objects.namePlateText = bubble.namePlateText;
        return objects;
    };
    popup->leftDialogue = side(BubbleSide::Left, "Left");
    popup->rightDialogue = side(BubbleSide::Right, "Right");
}

void GameUiTemplates::BuildGameUiCanvas(Node& root) {
    Engine::World& world = root.GetWorld();
    RectTransform::Of(root);
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->sortingOrder = kCanvasSortingOrder;
    canvas->referenceResolution = Theme::kReferenceResolution;

    // Later siblings draw over earlier ones, so the order of the calls from here to the end is the
    // stacking order; moving one changes what covers what.
    world.Instantiate(kScreenFade, &root);
    // The layers are empty rects found by path, such as GameUICanvas/Menus, so they must stay
    // direct children of the root under these names.
    Kit::Fill(root, kMenuLayer);
    Kit::Fill(root, kRewardLayer);

    Node& layer = Kit::Fill(root, kPopupLayer).GetNode();
    // The first child of the popup layer: it lies behind every popup made below, yet over the
    // menus, and catches presses meant for them.
    Engine::Image* block = Kit::Scrim(layer, "Block", Theme::kPopupBlock, true);
    block->GetNode().AddComponent<Engine::CanvasGroup>();
    block->GetNode().AddComponent<Engine::Animator>()->SetController(
        Engine::Assets::Load<Engine::AnimatorController>(Theme::Anim::kPopupBlock));
    // Must start inactive, since an active block would take the presses of the whole screen with
    // no popup open.
    block->GetNode().SetActive(false);

    auto* manager = layer.AddComponent<Qev::UI::PopupManager>();
    manager->doNotDestoryOnLoad = false;
    manager->backgroundBlock = &block->GetNode();
    auto* facade = layer.AddComponent<VornelPopupManager>();
    facade->doNotDestoryOnLoad = false;

    // Each popup component sits on the root of its template, so GetComponent on the new node finds
    // it. If no node comes back, the field is left as it was.
    auto make = [&](const char* name) { return world.Instantiate(name, &layer); };
    if (Node* n = make(kPopupText)) manager->popUpText = n->GetComponent<Qev::UI::PopupText>();
    if (Node* n = make(kPopupScrollViewSelect)) manager->popUpScrollSelect = n->GetComponent<Qev::UI::PopupScrollViewSelect>();
    if (Node* n = make(kAreYouSurePopup)) facade->areYouSure = n->GetComponent<AreYouSurePopup>();
    if (Node* n = make(kScorePopup)) facade->popUpScore = n->GetComponent<ScorePopup>();
    if (Node* n = make(kDialoguePopup)) facade->popUpDialogue = n->GetComponent<DialoguePopup>();
    Kit::Fill(root, kAboveRewardsLayer);
}

namespace {
// These objects register their builders during static initialisation; nothing is built until a
// name is instantiated, so their order among themselves does not matter.
const Engine::TemplateRegistrar registerCanvas(GameUiTemplates::kGameUiCanvas, GameUiTemplates::BuildGameUiCanvas);
const Engine::TemplateRegistrar registerFade(GameUiTemplates::kScreenFade, GameUiTemplates::BuildScreenFade);
const Engine::TemplateRegistrar registerText(GameUiTemplates::kPopupText, GameUiTemplates::BuildPopupText);
// Needed although the canvas never makes it directly: the picker's builder instantiates it by
// name.
const Engine::TemplateRegistrar registerOption(GameUiTemplates::kPopupOptionButton, GameUiTemplates::BuildPopupOptionButton);
const Engine::TemplateRegistrar registerPicker(GameUiTemplates::kPopupScrollViewSelect,
                                               GameUiTemplates::BuildPopupScrollViewSelect);
const Engine::TemplateRegistrar registerAreYouSure(GameUiTemplates::kAreYouSurePopup, GameUiTemplates::BuildAreYouSurePopup);
const Engine::TemplateRegistrar registerScore(GameUiTemplates::kScorePopup, GameUiTemplates::BuildScorePopup);
const Engine::TemplateRegistrar registerDialogue(GameUiTemplates::kDialoguePopup, GameUiTemplates::BuildDialoguePopup);
}  // namespace

}  // namespace Vornel::UI
