/*
 * Builds the tutorial's two canvases in code and registers each builder under its template name.
 * Both builders start with MakeCanvas and then hang their nodes below the root. The popup's
 * builder hands each control to TutorialPopUp as it is made and wires the three buttons to its
 * page and close methods. The hand's builder gives TutorialHand its rect, canvas and group
 * together with the default tap and drag actions, which move that rect later.
 */
#include "tutorial/TutorialTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "tutorial/TutorialPopUp.h"
#include "tutorial/hand/DragHandAction.h"
#include "tutorial/hand/TapHandAction.h"
#include "tutorial/hand/TutorialHand.h"

namespace Vornel::Tutorial {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = UI::GameUiKit;
namespace Theme = UI::Theme;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kPanelSize{920.0f, 1340.0f};
// 96 units narrower than the panel, which leaves 48 on either side when centred in it.
constexpr glm::vec2 kPictureSize{824.0f, 500.0f};
// Where the finger's tip is on the hand's picture: the hand's place is that point.
constexpr glm::vec2 kHandSize{200.0f, 260.0f};

Engine::Canvas& MakeCanvas(Node& root, int sortingOrder) {
    RectTransform::Of(root);
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->referenceResolution = Theme::kReferenceResolution;
    // Looked up once, when the canvas is built. BaseHandAction later reads this camera's
    // orthographicSize to decide how far the hand tilts.
    canvas->worldCamera = Engine::Camera::Main();
    return *canvas;
}

Qev::UI::GraphicalButton* PageButton(Node& row, const char* name, const char* caption, UI::ButtonStyle style, float width) {
    Qev::UI::GraphicalButton* button = Kit::MakeButton(row, name, caption, style, {width, Theme::kButtonHeight});
    // A button that is switched to disabled keeps its normal colour instead of greying out.
    button->colors.disabledColor = button->colors.normalColor;
    return button;
}

}  // namespace

void TutorialTemplates::BuildPopUpCanvas(Node& root) {
    MakeCanvas(root, kPopUpSortingOrder);
    Node& view = Kit::Fill(root, "TutorialPopUp").GetNode();
    auto* popUp = view.AddComponent<TutorialPopUp>();
    popUp->doNotDestoryOnLoad = false;

    // The grey behind the popup also keeps touches off what it covers.
    popUp->fadeImage = Kit::Scrim(view, "Fade", Theme::kScrim, true);

    Kit::Panel panel = Kit::MakePanel(view, "Panel", kPanelSize, {0.0f, 40.0f});
    Node& panelNode = panel.root->GetNode();
    panelNode.AddComponent<Engine::CanvasGroup>();
    auto* anim = panelNode.AddComponent<Engine::Animator>();
    anim->SetController(Engine::Assets::Load<Engine::AnimatorController>(Theme::Anim::kMenuPanel));
    popUp->anim = anim;
    Node& body = panel.body->GetNode();
    // Half the panel's height is 670, the offset that brings the badge to the top edge.
    Kit::Badge(panelNode, "Badge", Theme::Art::kIconFlask, Theme::kPrimary, {0.0f, kPanelSize.y * 0.5f}, 168.0f);

    // Under the badge that stands over the panel's top edge.
    Kit::TitleBar bar = Kit::MakeTitleBar(body, "", false);
    // The title's parent is moved, so the whole bar shifts and not only the label. That parent
    // must exist and carry a RectTransform, as neither is checked.
    bar.title->GetRectTransform().GetNode().Parent()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, -72.0f});
    bar.title->alignment = TextAlignment::MiddleCenter;
    popUp->title = bar.title;

    // Hung from the top: the tile covers 240 to 740 units below the body's upper edge. In a body
    // as tall as the panel (1340) that ends 600 above the bottom, and the points, which reach from
    // 216 to 556, fit below it with 44 to spare.
    RectTransform& tile = Kit::Rect(body, "Picture", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -240.0f}, kPictureSize);
    auto* tileFace = tile.GetNode().AddComponent<Engine::Image>();
    tileFace->sprite = Kit::Art(Theme::Art::kPanel);
    tileFace->type = Engine::Image::Type::Sliced;
    tileFace->color = Theme::kPanelAlt;
    tileFace->raycastTarget = false;
    // The insets leave 776 by 452 of the 824 by 500 tile, and preserveAspect fits the page's
    // picture into that without stretching it.
    RectTransform& picture = Kit::Fill(tile.GetNode(), "Image", 24.0f, 24.0f, 24.0f, 24.0f);
    auto* image = picture.GetNode().AddComponent<Engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    popUp->mainImage = image;

    // The anchors stretch over the body's width, so the negative width is an inset: kPadding + 24
    // stays free on each side.
    RectTransform& points = Kit::Rect(body, "Points", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 216.0f},
                                      {-2.0f * (Theme::kPadding + 24.0f), 340.0f});
    Engine::Text* text = Kit::FillLabel(points.GetNode(), "Text", "", UI::TextStyle::Body, Theme::kInk, TextAlignment::UpperLeft);
    text->lineSpacing = 1.15f;
    // A long text shrinks from the body size down to the label size at the least, so the fixed
    // height of 340 can hold more lines.
    text->bestFit = true;
    text->minSize = Theme::kLabelSize;
    text->maxSize = Theme::kBodySize;
    popUp->bulletPoints = text;

    RectTransform& row = Kit::Rect(body, "Buttons", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 48.0f},
                                   {0.0f, Theme::kButtonHeight});
    auto* layout = row.GetNode().AddComponent<Engine::HorizontalLayoutGroup>();
    layout->spacing = Theme::kGap;
    layout->childAlignment = Engine::ChildAlignment::MiddleCenter;
    // Without the forced expansion the buttons keep their own widths of 300 and 420 and stay
    // together in the middle, rather than being spread over the row.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    Qev::UI::GraphicalButton* previous = PageButton(row.GetNode(), "Previous", "BACK", UI::ButtonStyle::Secondary, 300.0f);
    Qev::UI::GraphicalButton* next = PageButton(row.GetNode(), "Next", "NEXT", UI::ButtonStyle::Primary, 420.0f);
    Qev::UI::GraphicalButton* done = PageButton(row.GetNode(), "Continue", "CONTINUE", UI::ButtonStyle::Primary, 420.0f);
    popUp->previousButton = &previous->GetNode();
    popUp->nextButton = &next->GetNode();
    popUp->continueButton = &done->GetNode();
    // The lambdas capture the popup as a plain pointer, so these listeners must not outlive it;
    // Keep gives the popup the result of each Add.
    popUp->Keep(previous->onClick.Add([popUp] { popUp->PreviousPage(); }));
    popUp->Keep(next->onClick.Add([popUp] { popUp->NextPage(); }));
    popUp->Keep(done->onClick.Add([popUp] { popUp->ClosePopUp(); }));
    // Only the panel is switched off. TutorialPopUp sits on the view above it, which stays active.
    panelNode.SetActive(false);
}

void TutorialTemplates::BuildHandCanvas(Node& root) {
    Engine::Canvas& canvas = MakeCanvas(root, kHandSortingOrder);
    auto* group = root.AddComponent<Engine::CanvasGroup>();
    // A hint only: touches go through to what it points at.
    group->blocksRaycasts = false;
    group->interactable = false;
    // Starts invisible; TutorialHand receives this group below and can fade the hand through it.
    group->alpha = 0.0f;
    // The pivot at the top centre is the fingertip, so the tilting and scaling done by the hand
    // actions leave the tip on its target.
    RectTransform& hand = Kit::Rect(root, "Hand", kCentre, kCentre, {0.5f, 1.0f}, {0.0f, 0.0f}, kHandSize);
    auto* picture = hand.GetNode().AddComponent<Engine::Image>();
    picture->sprite = Kit::Art(kHandArt);
    picture->raycastTarget = false;
    // The setup captures locals by reference, so it has to run within this call.
    root.AddComponentWith<TutorialHand>([&](TutorialHand& h) {
        h.doNotDestoryOnLoad = false;
        h.hand = &hand;
        h.parentCanvas = &canvas;
        h.canvasGroup = group;
        h.defaultTapAction = Engine::Assets::Load<TapHandAction>(kDefaultTap);
        h.defaultDragAction = Engine::Assets::Load<DragHandAction>(kDefaultDrag);
    });
}

namespace {
// Constructed with the program's static objects, so the names are tied to their builders without
// an explicit call.
const Engine::TemplateRegistrar registerPopUp(TutorialTemplates::kPopUpCanvas, TutorialTemplates::BuildPopUpCanvas);
const Engine::TemplateRegistrar registerHand(TutorialTemplates::kHandCanvas, TutorialTemplates::BuildHandCanvas);
}  // namespace

}  // namespace Vornel::Tutorial
