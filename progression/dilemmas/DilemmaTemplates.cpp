/*
 * Builds the dilemma screen in code and registers it as a template. BuildDilemmaScreen lays out a
 * centred panel with picture, title and question, then three groups holding one, two and three
 * answers, and finally puts the DilemmaUIController on the root with references to these parts.
 * Each answer carries its own DilemmaSelectionObject, which finds that controller by going up
 * through its parents, so the groups must stay below the root.
 */
#include "progression/dilemmas/DilemmaTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "lab/actions/GeneratedAction.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "progression/dilemmas/DilemmaSelectionObject.h"
#include "progression/dilemmas/DilemmaUIController.h"

namespace Vornel::Dilemmas {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = UI::GameUiKit;
using UI::TextStyle;
namespace Theme = UI::Theme;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kPanelSize{984.0f, 1380.0f};
// An answer is 96 units narrower than the panel, which leaves 48 on each side when centred.
constexpr glm::vec2 kAnswerSize{888.0f, 180.0f};
constexpr const char* kAnswerArt = "StoryAndDilemmas/Art/AnswerButton";

Engine::Animator* Animate(Node& node, const char* controller) {
    auto* animator = node.AddComponent<Engine::Animator>();
    animator->SetController(Engine::Assets::Load<Engine::AnimatorController>(controller));
    return animator;
}

void Answer(Node& group, int number) {
    // The zero position is only a start value, as the group's vertical layout places the answers.
    RectTransform& rect = Kit::Rect(group, "Answer" + std::to_string(number), kCentre, kCentre, kCentre, {0.0f, 0.0f}, kAnswerSize);
    Node& node = rect.GetNode();
    auto* face = node.AddComponent<Engine::Image>();
    face->sprite = Kit::Art(kAnswerArt);
    face->type = Engine::Image::Type::Sliced;
    auto* button = node.AddComponent<Engine::Button>();
    button->targetGraphic = face;
    // The button's own state change is off, because DilemmaSelectionObject sets the face colour
    // and the animator does the scaling.
    button->transition = Engine::Selectable::Transition::None;
    // The left inset of 140 keeps the text clear of the number and tick. The tick, the wider of
    // the two, is centred at 74 and 96 wide, so it ends at 122.
    Engine::Text* text = Kit::FillLabel(node, "Text", "", TextStyle::Body, Theme::kInk, TextAlignment::MiddleLeft, 140.0f, 12.0f,
                                        40.0f, 12.0f);
    text->fontStyle = Engine::FontStyle::Bold;
    text->bestFit = true;
    text->minSize = Theme::kLabelSize;
    text->maxSize = Theme::kBodySize;
    text->lineSpacing = 1.05f;
    // The answer's number until it is taken, then its tick.
    Engine::Image* disc = Kit::Icon(node, "Number", Theme::Art::kCircle, {0.0f, 0.0f}, 84.0f);
    disc->color = Theme::kPrimary;
    disc->raycastTarget = false;
    disc->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {74.0f, 0.0f}, {84.0f, 84.0f});
    Engine::Text* digit = Kit::FillLabel(disc->GetNode(), "Digit", std::to_string(number), TextStyle::Heading, Theme::kPanel,
                                         TextAlignment::MiddleCenter);
    digit->fontStyle = Engine::FontStyle::Bold;
    // Created after the disc at the same centre, so it is drawn on top; at 96 units it covers the
    // 84-unit disc, which is never hidden here.
    Engine::Image* tick = Kit::Icon(node, "Tick", "UI/Art/IconTick", {0.0f, 0.0f}, 96.0f);
    tick->raycastTarget = false;
    tick->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {74.0f, 0.0f}, {96.0f, 96.0f});
    // Hidden until SelectThisChoice shows it; ResetButton hides it again.
    tick->GetNode().SetActive(false);
    Engine::Animator* animator = Animate(node, "StoryAndDilemmas/Anim/DilemmaAnswer");
    // Unscaled time keeps the answer's animation running even when game time is slowed or stopped.
    animator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    // The parts are set here, so the searches in OnStarted find them filled. Only uIController is
    // left open, since the controller is added to the root after the answers are built.
    node.AddComponentWith<DilemmaSelectionObject>([&](DilemmaSelectionObject& s) {
        s.choiceNumber = number;
        s.tick = &tick->GetNode();
        s.button = button;
        s.buttonImage = face;
        s.anim = animator;
        s.choiceText = text;
        s.notSelectedColor = Theme::Hex(0xC9D1DE);
    });
}

// Makes one group of numbered answers below the question. Three answers with their gaps need 3 x
// 180 + 2 x 36 = 612 units of height, so a larger answer or spacing must be checked against the
// room left.
Node& Group(Node& body, const char* name, int answers) {
    RectTransform& rect = Kit::Fill(body, name, Theme::kPadding, 60.0f, Theme::kPadding, 680.0f);
    auto* layout = rect.GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = 36.0f;
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    // Without this the layout would spread the answers over the spare room instead of keeping them
    // together at the top.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    for (int i = 1; i <= answers; ++i) Answer(rect.GetNode(), i);
    // Only the group of two starts visible, so the groups, which fill the same area, do not
    // overlap.
    rect.GetNode().SetActive(answers == 2);
    return rect.GetNode();
}

}  // namespace

void DilemmaTemplates::BuildDilemmaScreen(Node& root) {
    RectTransform::Of(root).Stretch();
    Kit::Panel panel = Kit::MakePanel(root, "Panel", kPanelSize, {0.0f, 0.0f});
    panel.root->Set(kCentre, kCentre, kCentre, {0.0f, 0.0f}, kPanelSize);
    panel.root->GetNode().AddComponent<Engine::CanvasGroup>();
    Node& body = panel.body->GetNode();

    // The kind of dilemma: its picture over its title.
    Engine::Image* disc = Kit::Icon(body, "TypeDisc", Theme::Art::kCircle, {0.0f, 0.0f}, 220.0f);
    disc->color = Theme::kPanel;
    disc->raycastTarget = false;
    // Measured down from the top of the body, the disc takes 40 to 260, the title 276 to 340 and
    // the question 360 to 650. Moving or enlarging one means shifting those below it.
    disc->GetRectTransform().Set({0.5f, 1.0f}, {0.5f, 1.0f}, kCentre, {0.0f, -150.0f}, {220.0f, 220.0f});
    Engine::Image* picture = Kit::Icon(disc->GetNode(), "Picture", "StoryAndDilemmas/Art/DilemmaSocial", {0.0f, 0.0f}, 210.0f);
    picture->raycastTarget = false;
    Engine::Text* title = Kit::Label(body, "Title", "", TextStyle::Heading, Theme::kAccent);
    title->fontStyle = Engine::FontStyle::Bold;
    title->wrap = false;
    // The anchors span the full width, so the negative width is a margin: one padding on each
    // side. The question below takes 16 more per side.
    title->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -276.0f}, {-2.0f * Theme::kPadding, 64.0f});
    Engine::Text* question = Kit::Label(body, "Question", "", TextStyle::Body, Theme::kInk, TextAlignment::UpperCenter);
    question->lineSpacing = 1.15f;
    // A long question shrinks to fit its fixed height, down to the label size, rather than pushing
    // the answers down.
    question->bestFit = true;
    question->minSize = Theme::kLabelSize;
    question->maxSize = Theme::kHeadingSize - 4;
    question->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -360.0f}, {-2.0f * Theme::kPadding - 32.0f, 290.0f});

    Node& one = Group(body, "OneChoice", 1);
    Node& two = Group(body, "TwoChoices", 2);
    Node& three = Group(body, "ThreeChoices", 3);

    Engine::Text* debugId = Kit::Label(body, "DebugId", "", TextStyle::Caption, Theme::kMutedText);
    debugId->GetRectTransform().Set({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 24.0f}, {-2.0f * Theme::kPadding, 40.0f});

    Engine::Animator* animator = Animate(root, "StoryAndDilemmas/Anim/DilemmaPanel");
    // Added last because it needs the parts built above. All three groups are handed over, as the
    // number of answers is not known when the screen is built.
    root.AddComponentWith<DilemmaUIController>([&](DilemmaUIController& c) {
        c.titleText = title;
        c.dilemmaChoiceText = question;
        c.oneChoiceGroup = &one;
        c.twoChoiceGroup = &two;
        c.threeChoiceGroup = &three;
        c.dilemmaImage = picture;
        c.dilemmaDisplayAnimator = animator;
        c.ACTION_SendDilemmaStaffMemberHome =
            Engine::Assets::Load<GeneratedAction>(GeneratedAction::DATA_LOCATION + GeneratedAction::PREFIX + "SEND_DILEMMA_STAFF_HOME");
        c.onShowDilemmaChoiceSFX = Engine::Assets::Load<Qev::SimpleAudioEvent>("Audio/SFX/SFX_Message");
        c.debug_IDText = debugId;
    });
}

namespace {
// Registers the builder during static initialisation, so the name can be instantiated once the
// program runs.
const Engine::TemplateRegistrar registerScreen(DilemmaTemplates::kDilemmaScreen, DilemmaTemplates::BuildDilemmaScreen);
}  // namespace

}  // namespace Vornel::Dilemmas
