/*
 * Builds the node trees of the research-project screens in code: card, requirement row, menu,
 * reward popup and on-screen tabs. Each builder fills the root it is given and hands the new nodes
 * to the components that drive them later. The registrars at the end tie template names to the
 * builders, and the menu's pages create their cards and rows through those names. Places are fixed
 * numbers that lean on one another, so a changed size usually means changed offsets beside it.
 */
#include "progression/projects_ui/ProjectsUiTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "lab/actions/GeneratedAction.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "presentation/movement/ScaleToAndBack.h"
#include "presentation/movement/SimpleConstantRotate.h"
#include "presentation/movement/SimpleScaleTo.h"
#include "presentation/widgets/LerpToSlider.h"
#include "presentation/widgets/SlidingNumberText.h"
#include "progression/projects_ui/AvailableReserachProjectsUI.h"
#include "progression/projects_ui/CardSelectAnimation.h"
#include "progression/projects_ui/CurrentRequirementUI.h"
#include "progression/projects_ui/CurrentResearchProjectsUI.h"
#include "progression/projects_ui/OnScreenResearchRequirements.h"
#include "progression/projects_ui/QuestSelection.h"
#include "progression/projects_ui/ResearchProjectCardUI.h"
#include "progression/projects_ui/ResearchProjectInfoUI.h"
#include "progression/projects_ui/ResearchProjectUI.h"
#include "progression/projects_ui/ResearchRequiermentsBox.h"
#include "progression/projects_ui/ResearchRewardPopUpUI.h"

namespace Vornel::Quests {

namespace {

using Engine::Color;
using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = UI::GameUiKit;
using UI::ButtonStyle;
using UI::TextStyle;
namespace Theme = UI::Theme;
using namespace Lab::ResearchProjects;

// Anchors and pivots run from 0 to 1 with y pointing up, so {0, 1} is the top left corner and an
// offset downwards is negative.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};

namespace Art {
// These are plain strings, so a renamed asset shows up when the art is loaded and not when the
// code is compiled.
constexpr const char* kClock = "Quests/Art/Clock";
constexpr const char* kTick = "Quests/Art/Tick";
constexpr const char* kCross = "Quests/Art/Cross";
constexpr const char* kBack = "Quests/Art/Back";
constexpr const char* kDot = "Quests/Art/Dot";
constexpr const char* kRays = "Quests/Art/RewardRays";
constexpr const char* kCircle = "Quests/Art/RewardCircle";
constexpr const char* kRibbon = "Quests/Art/Ribbon";
constexpr const char* kGrant = "Quests/Art/Grant";
constexpr const char* kTypeResearch = "Quests/Art/TypeResearch";
}  // namespace Art
namespace Anim {
constexpr const char* kRewardPopup = "Quests/Anim/RewardPopup";
constexpr const char* kProjectTabs = "Quests/Anim/ProjectTabs";
constexpr const char* kRequirementBox = "Quests/Anim/RequirementBox";
}  // namespace Anim

// The width of 888 is shared by the tab strip and the details. The row size below repeats it by
// hand, so the two must change together.
constexpr glm::vec2 kCardSize{888.0f, 300.0f};
constexpr float kCardGap = 32.0f;
// Clears the tab strip, which starts at 160 and is 104 high, so it ends at 264. The background
// behind the pages starts 8 units sooner, at 280.
constexpr float kPageTop = 288.0f;
// Cards in the column of one page; MakePage adds one more for the details.
constexpr int kCards = 3;
// Used both for the details in the menu and for the on-screen box, so a change here alters the
// height of both.
constexpr int kRows = 4;
constexpr glm::vec2 kRowSize{888.0f, 112.0f};
// The width is the box's 560 less the layout's padding of 16 on each side. The two are written
// apart and must be kept in step.
constexpr glm::vec2 kHudRowSize{528.0f, 96.0f};
constexpr float kBoxWidth = 560.0f;

// A sliced image keeps its corners undistorted at any size. Raycasts are off, so these shapes do
// not catch presses meant for a button behind them.
Engine::Image* Sliced(Node& node, const char* art, Color color) {
    auto* image = node.AddComponent<Engine::Image>();
    image->sprite = Kit::Art(art);
    image->type = Engine::Image::Type::Sliced;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// Using one point for both anchors gives the label a fixed size instead of stretching it with its
// parent. The label is returned so that calls can be nested around it.
Engine::Text* Place(Engine::Text* label, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    label->GetRectTransform().Set(anchor, anchor, pivot, position, size);
    return label;
}

Engine::Text* Bold(Engine::Text* label) {
    label->fontStyle = Engine::FontStyle::Bold;
    return label;
}

// A bar the game fills; the player cannot drag it.
Qev::UI::LerpToSlider* ProgressBar(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position,
                                   glm::vec2 size, Color fill) {
    // Three nested nodes: the track carries the background and the slider, the area spans the
    // track, and the bar inside it is the part the slider resizes.
    RectTransform& track = Kit::Rect(parent, name, anchor, anchor, pivot, position, size);
    Sliced(track.GetNode(), Theme::Art::kPill, Theme::kBorder);
    RectTransform& area = Kit::Fill(track.GetNode(), "FillArea");
    RectTransform& bar = Kit::Fill(area.GetNode(), "Fill");
    Sliced(bar.GetNode(), Theme::Art::kPill, fill);
    auto* slider = track.GetNode().AddComponent<Engine::Slider>();
    slider->fillRect = &bar;
    slider->SetInteractable(false);
    // No state tint, as a bar that is never interactable should not look switched off.
    slider->transition = Engine::Selectable::Transition::None;
    // The slider holds the value and this component moves it, so the game sets the number here and
    // not on the slider.
    auto* lerp = track.GetNode().AddComponent<Qev::UI::LerpToSlider>();
    lerp->slider = slider;
    lerp->animationTime = 2.0f;
    return lerp;
}

// --------------------------------------------------------------- the card

void CardRequirementSlot(Node& row, ResearchProjectCardUI& card, int index) {
    // Slots start at 0, 188 and 376. Each chip is 176 wide, which leaves 12 between them, and the
    // third ends at 552 inside the 600 of the goals strip.
    RectTransform& chip = Kit::Rect(row, "Goal" + std::to_string(index), kLeft, kLeft, kLeft, {static_cast<float>(index) * 188.0f, 0.0f},
                                    {176.0f, 76.0f});
    Node& node = chip.GetNode();
    Sliced(node, Theme::Art::kPill, Theme::kPanelAlt);
    auto* slot = node.AddComponent<ResearchProjectCardRequirement>();
    // The chip is its own container, so switching that off takes the background, icon and amount
    // away together.
    slot->container = &node;
    Engine::Image* icon = Kit::Icon(node, "Icon", Theme::Art::kIconFeed, {0.0f, 0.0f}, 60.0f);
    icon->GetRectTransform().Set(kLeft, kLeft, kCentre, {42.0f, 0.0f}, {60.0f, 60.0f});
    slot->requirementImage = icon;
    slot->requirementAmount = Place(Bold(Kit::Label(node, "Amount", "0", TextStyle::Label, Theme::kInk, TextAlignment::MiddleLeft)),
                                    kLeft, kLeft, {82.0f, 0.0f}, {88.0f, 60.0f});
    // A long amount shrinks, down to size 20, and stays on one line because wrapping is off.
    slot->requirementAmount->bestFit = true;
    slot->requirementAmount->minSize = 20;
    slot->requirementAmount->maxSize = Theme::kLabelSize;
    slot->requirementAmount->wrap = false;
    // The order of adding is the order of the card's slots, left to right.
    card.requirements.emplace_back(slot);
}

void CardRewardSlot(Node& row, ResearchProjectCardUI& card, int index) {
    // Each slot is made at 0, since the layout group on the row spreads them out.
    RectTransform& rect = Kit::Rect(row, "Reward" + std::to_string(index), kLeft, kLeft, kLeft, {0.0f, 0.0f}, {132.0f, 64.0f});
    Node& node = rect.GetNode();
    auto* slot = node.AddComponent<ResearchProjectCardReward>();
    Engine::Image* icon = Kit::Icon(node, "Icon", Theme::Art::kIconGrant, {0.0f, 0.0f}, 56.0f);
    icon->GetRectTransform().Set(kLeft, kLeft, kCentre, {28.0f, 0.0f}, {56.0f, 56.0f});
    slot->rewardImage = icon;
    slot->rewardText = Place(Bold(Kit::Label(node, "Quality", "+", TextStyle::Heading, Theme::kPrimary, TextAlignment::MiddleLeft)),
                             kLeft, kLeft, {62.0f, 0.0f}, {80.0f, 60.0f});
    slot->rewardText->wrap = false;
    card.rewards.emplace_back(slot);
}

}  // namespace

// Makes the one card used for offered projects, running projects and the details; MakeCard later
// sets which kind it is and where it stands. Children are added from back to front: the face, the
// contents, then the overlay.
void ProjectsUiTemplates::BuildProjectCard(Node& root) {
    // The pivot is the centre, so the card turns and grows about its middle, and a position given
    // to it means the middle and not the top edge.
    RectTransform::Of(root).Set(kTop, kTop, kCentre, {0.0f, 0.0f}, kCardSize);
    auto* card = root.AddComponent<ResearchProjectCardUI>();
    Kit::Panel face = Kit::MakePanel(root, "Face", kCardSize);
    face.root->Stretch();
    auto* press = root.AddComponent<Engine::Button>();
    // The button sits on the root while its colours go to the body of the face, so a press tints
    // the visible panel.
    press->targetGraphic = face.body;
    Kit::Tint(*press, Theme::kPanel, Theme::kSecondaryPressed);
    card->acceptButton = press;

    RectTransform& content = Kit::Fill(root, "Project");
    Node& body = content.GetNode();
    card->projectContainer = &body;

    Engine::Image* disc = Kit::Icon(body, "TypeDisc", Theme::Art::kCircle, {0.0f, 0.0f}, 184.0f);
    // The x is a margin of 36 plus half the disc's 184, as the pivot is the centre. The disc thus
    // runs from 36 to 220, and the text beside it starts at 248.
    disc->GetRectTransform().Set(kLeft, kLeft, kCentre, {36.0f + 92.0f, 0.0f}, {184.0f, 184.0f});
    disc->color = Theme::kPrimarySoft;
    card->questTypeImage = Kit::Icon(disc->GetNode(), "Type", Art::kTypeResearch, {0.0f, 0.0f}, 136.0f);

    Engine::Text* title = Bold(Kit::Label(body, "Title", "", TextStyle::Heading, Theme::kInk, TextAlignment::UpperLeft));
    title->GetRectTransform().Set(kTopLeft, kTopLeft, kTopLeft, {248.0f, -28.0f}, {440.0f, 104.0f});
    // Long titles shrink towards size 30 before they outgrow the space of 440 by 104.
    title->bestFit = true;
    title->minSize = 30;
    title->maxSize = Theme::kHeadingSize;
    title->lineSpacing = 1.0f;
    card->questTitleText = title;

    // Anchor and pivot are both the top right corner, so the pill keeps 24 units to the card's
    // right edge whatever its width.
    RectTransform& time = Kit::Rect(body, "Time", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-24.0f, -28.0f}, {184.0f, 64.0f});
    Sliced(time.GetNode(), Theme::Art::kPill, Theme::kAccentSoft);
    Engine::Image* clock = Kit::Icon(time.GetNode(), "Clock", Art::kClock, {0.0f, 0.0f}, 44.0f);
    clock->GetRectTransform().Set(kLeft, kLeft, kCentre, {32.0f, 0.0f}, {44.0f, 44.0f});
    card->timeToComplete =
        Place(Bold(Kit::Label(time.GetNode(), "Days", "5", TextStyle::Label, Theme::kInk, TextAlignment::MiddleRight)), kLeft, kLeft,
              {58.0f, 0.0f}, {50.0f, 56.0f});
    Place(Kit::Label(time.GetNode(), "Unit", "DAYS", TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleLeft), kLeft, kLeft,
          {116.0f, 0.0f}, {64.0f, 56.0f})
        ->wrap = false;
    // The whole pill is handed over, so the clock, number and unit show or hide as one.
    card->timeContrainer = &time.GetNode();

    // The pivot is halfway up, so y gives the strip's middle: at -178 with a height of 76 it
    // covers 140 to 216 from the card's top. The rewards at -252 cover 220 to 284, which leaves 16
    // below them.
    RectTransform& goals = Kit::Rect(body, "Goals", kTopLeft, kTopLeft, kLeft, {248.0f, -178.0f}, {600.0f, 76.0f});
    for (int i = 0; i < 3; ++i) CardRequirementSlot(goals.GetNode(), *card, i);

    // The caption takes the first 124 units, and the slots take the 472 from 128 to the strip's
    // end at 600.
    RectTransform& rewards = Kit::Rect(body, "Rewards", kTopLeft, kTopLeft, kLeft, {248.0f, -252.0f}, {600.0f, 64.0f});
    Place(Kit::Label(rewards.GetNode(), "Caption", "REWARD", TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleLeft), kLeft,
          kLeft, {0.0f, 0.0f}, {124.0f, 48.0f})
        ->wrap = false;
    // Slots rated OFF drop out and the others close up.
    RectTransform& slots = Kit::Rect(rewards.GetNode(), "Slots", kLeft, kLeft, kLeft, {128.0f, 0.0f}, {472.0f, 64.0f});
    auto* slotRow = slots.GetNode().AddComponent<Engine::HorizontalLayoutGroup>();
    slotRow->spacing = 12.0f;
    slotRow->childAlignment = Engine::ChildAlignment::MiddleLeft;
    // With forced expansion the remaining slots would spread over the whole width; without it they
    // stay packed at the left.
    slotRow->childForceExpandWidth = false;
    slotRow->childForceExpandHeight = false;
    // The count comes from the card class, so the slots built here match the number it can
    // display.
    for (int i = 0; i < ResearchProjectCardUI::MaxDisplayReward; ++i) CardRewardSlot(slots.GetNode(), *card, i);

    // Added last so that it lies over the contents. At 0.6 alpha the card still shows through, and
    // it stays off until the card is to look disabled.
    Engine::Image* overlay = Kit::Scrim(root, "Disabled", Theme::WithAlpha(Theme::kPanel, 0.6f), false);
    card->disableProjectOverlay = &overlay->GetNode();
    overlay->GetNode().SetActive(false);
}

// Builds both layouts that CurrentRequirementUI switches between: the bar and count for goals
// above 1, and the caption for yes-or-no goals. The texts given here, such as "/ 10", are
// placeholders until the first update.
void ProjectsUiTemplates::BuildRequirementRow(Node& root) {
    RectTransform::Of(root).Set(kTop, kTop, kCentre, {0.0f, 0.0f}, kRowSize);
    Sliced(root, Theme::Art::kPanel, Theme::kPanel);
    auto* row = root.AddComponent<CurrentRequirementUI>();
    Engine::Image* icon = Kit::Icon(root, "Icon", Theme::Art::kIconFeed, {0.0f, 0.0f}, 76.0f);
    icon->GetRectTransform().Set(kLeft, kLeft, kCentre, {64.0f, 0.0f}, {76.0f, 76.0f});
    row->requirementImage = icon;
    row->taskText = Place(Bold(Kit::Label(root, "Task", "", TextStyle::Label, Theme::kInk, TextAlignment::MiddleLeft)), kLeft, kLeft,
                          {124.0f, 22.0f}, {460.0f, 44.0f});
    row->percentageComplete = ProgressBar(root, "Bar", kLeft, kLeft, {124.0f, -24.0f}, {500.0f, 24.0f}, Theme::kPrimary);

    // The goal fills the right 96 units and the value ends 100 from the right edge. Both are
    // right-aligned, so a longer value grows to the left, away from the goal.
    RectTransform& count = Kit::Rect(root, "Count", {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-32.0f, 0.0f}, {200.0f, 72.0f});
    Engine::Text* goal = Place(Kit::Label(count.GetNode(), "Goal", "/ 10", TextStyle::Label, Theme::kMutedText, TextAlignment::MiddleRight),
                               {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {96.0f, 60.0f});
    goal->wrap = false;
    row->goalText = goal;
    Engine::Text* value = Place(Bold(Kit::Label(count.GetNode(), "Value", "0", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleRight)),
                                {1.0f, 0.5f}, {1.0f, 0.5f}, {-100.0f, 0.0f}, {100.0f, 64.0f});
    value->wrap = false;
    // The counting component writes into the label beside it on the same node; showing or hiding
    // it hides the label too.
    auto* number = value->GetNode().AddComponent<Qev::UI::SlidingNumberText>();
    number->numberText = value;
    number->isInt = true;
    number->animationTime = 2.0f;
    row->currentValueText = number;

    // Ends 124 from the right edge. The mark, centred 64 from that edge and 72 wide, reaches from
    // 28 to 100, which leaves 24 between the two.
    RectTransform& task = Kit::Rect(root, "YesOrNo", {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-124.0f, 0.0f}, {124.0f, 56.0f});
    Place(Kit::Label(task.GetNode(), "Caption", "TO DO", TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleRight), kCentre,
          kCentre, {0.0f, 0.0f}, {124.0f, 56.0f})
        ->wrap = false;
    row->taskContainer = &task.GetNode();
    // A child of the row and not of the yes-or-no box, because a met counting goal shows its tick
    // while that box is hidden.
    Engine::Image* mark = Kit::Icon(root, "Mark", Art::kCross, {0.0f, 0.0f}, 72.0f);
    mark->GetRectTransform().Set({1.0f, 0.5f}, {1.0f, 0.5f}, kCentre, {-64.0f, 0.0f}, {72.0f, 72.0f});
    row->taskCompleteImage = mark;
    row->tickIcon = Kit::Art(Art::kTick);
    row->crossIcon = Kit::Art(Art::kCross);
}

namespace {

// A page of the menu: its cards in a column, the details panel's card in the first card's place,
// and the details under it, which grow in when a card comes forward.
struct Page {
    // The pointers are borrowed for the time of building; what must last is copied into the
    // components.
    Node* node = nullptr;
    std::vector<ResearchProjectCardUI*> cards;
    ResearchProjectCardUI* infoCard = nullptr;
    ResearchProjectInfoUI* info = nullptr;
    CardSelectAnimation* animation = nullptr;
    // Left empty by MakePage, as the two pages need different buttons.
    Node* buttons = nullptr;
};

// Gives the card's centre below the page's top: half a card and a margin of 16, then 332 for each
// card before it. Cards 0, 1 and 2 lie at -166, -498 and -830.
float CardY(int index) { return -(kCardSize.y * 0.5f + 16.0f + static_cast<float>(index) * (kCardSize.y + kCardGap)); }

ResearchProjectCardUI* MakeCard(Node& page, const std::string& name, bool current, int slot) {
    // Created by template name, so the card component looked up below is the one BuildProjectCard
    // adds.
    Node* node = page.GetWorld().Instantiate(ProjectsUiTemplates::kProjectCard, &page);
    node->SetName(name);
    RectTransform::Of(*node).SetAnchoredPosition({0.0f, CardY(slot)});
    auto* card = node->GetComponent<ResearchProjectCardUI>();
    card->isCurrentProject = current;
    // An offered card binds its own tap; a running card's tap is wired here.
    if (current && card->acceptButton) card->Keep(card->acceptButton->onClick.Add([card] { card->SelectQuest(); }));
    return card;
}

// Builds a page for either tab; the flag marks its cards as running projects. The caller still has
// to add the buttons and the component that fills the cards.
Page MakePage(Node& body, const char* name, bool current) {
    Page page;
    RectTransform& rect = Kit::Fill(body, name, 0.0f, 24.0f, 0.0f, kPageTop);
    page.node = &rect.GetNode();
    for (int i = 0; i < kCards; ++i) page.cards.push_back(MakeCard(*page.node, "Card" + std::to_string(i), current, i));
    // Stands in slot 0 like the first card, and is added after the column so that it is drawn over
    // it.
    page.infoCard = MakeCard(*page.node, "InfoCard", current, 0);

    RectTransform& details = Kit::Fill(*page.node, "Details");
    page.info = details.GetNode().AddComponent<ResearchProjectInfoUI>();
    page.info->researchCard = page.infoCard;
    // The whole group grows from the top of the first card's place.
    RectTransform& group = Kit::Rect(details.GetNode(), "Information", kTop, kTop, kTop, {0.0f, -(kCardSize.y + 40.0f)},
                                     {kCardSize.x, 940.0f});
    // The group's top lies 340 below the page's top. The first card spans 16 to 316, so 24 units
    // stay free between card and details.
    Node& info = group.GetNode();

    RectTransform& about = Kit::Rect(info, "About", kTop, kTop, kTop, {0.0f, 0.0f}, {kCardSize.x, 208.0f});
    Sliced(about.GetNode(), Theme::Art::kPanel, Theme::kPanel);
    Engine::Text* description = Kit::FillLabel(about.GetNode(), "Description", "", TextStyle::Body, Theme::kInk,
                                               TextAlignment::MiddleLeft, Theme::kPadding, 16.0f, Theme::kPadding, 16.0f);
    // A long description shrinks from body size down to caption size, so the panel can keep its
    // fixed height of 208.
    description->bestFit = true;
    description->minSize = Theme::kCaptionSize;
    description->maxSize = Theme::kBodySize;
    description->lineSpacing = 1.1f;
    page.info->projectDescriptionText = description;

    RectTransform& pays = Kit::Rect(info, "Pays", kTop, kTop, kTop, {0.0f, -232.0f}, {kCardSize.x, 72.0f});
    Place(Kit::Label(pays.GetNode(), "Caption", "GRANT ON COMPLETION", TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleLeft),
          kLeft, kLeft, {8.0f, 0.0f}, {420.0f, 56.0f})
        ->wrap = false;
    Engine::Image* coin = Kit::Icon(pays.GetNode(), "Grant", Theme::Art::kIconGrant, {0.0f, 0.0f}, 64.0f);
    // Measured from the right: the coin's centre is at 236, so it covers 268 to 204. The amount,
    // 190 wide and 8 from the edge, starts at 198 and leaves 6 between them.
    coin->GetRectTransform().Set({1.0f, 0.5f}, {1.0f, 0.5f}, kCentre, {-236.0f, 0.0f}, {64.0f, 64.0f});
    page.info->questRewardGrantText =
        Place(Bold(Kit::Label(pays.GetNode(), "Amount", "0", TextStyle::Title, Theme::kInk, TextAlignment::MiddleLeft)),
              {1.0f, 0.5f}, {1.0f, 0.5f}, {-8.0f, 0.0f}, {190.0f, 68.0f});
    page.info->questRewardGrantText->wrap = false;

    // Row centres lie at -368, -490, -612 and -734, a row of 112 and a gap of 10 apart. The last
    // row ends at 790, just above the buttons at 808, so a fifth row would need the buttons moved.
    for (int i = 0; i < kRows; ++i) {
        Node* row = info.GetWorld().Instantiate(ProjectsUiTemplates::kRequirementRow, &info);
        row->SetName("Requirement" + std::to_string(i));
        RectTransform::Of(*row).SetAnchoredPosition({0.0f, -368.0f - static_cast<float>(i) * (kRowSize.y + 10.0f)});
        page.info->requirmentUI.emplace_back(row->GetComponent<CurrentRequirementUI>());
    }

    RectTransform& buttons = Kit::Rect(info, "Buttons", kTop, kTop, kTop, {0.0f, -808.0f}, {kCardSize.x, Theme::kButtonHeight});
    page.buttons = &buttons.GetNode();

    // The animation gets the column's cards, the details card as the place to fly to, and the
    // group as the part to grow. They must exist by now.
    page.animation = page.node->AddComponent<CardSelectAnimation>();
    for (ResearchProjectCardUI* card : page.cards) page.animation->projectUIElements.emplace_back(card);
    page.animation->projectInfoUI = page.info;
    page.animation->projectInfoCard = page.infoCard;
    page.animation->questInformationObjects = &info;
    // Replaces the default of 15, which is far too small for a layout where neighbouring cards lie
    // 332 units apart.
    page.animation->moveSpeed = 4200.0f;
    page.animation->moveLerpType = {Qev::EasingLerps::Cubic, Qev::EasingLerps::EaseOut};
    page.animation->scaleSpeed = 5.0f;
    // An eased-out Back curve runs a little past its target and settles, so the cards and details
    // swell slightly as they arrive.
    page.animation->scaleLerpType = {Qev::EasingLerps::Back, Qev::EasingLerps::EaseOut};
    page.animation->rotateSpeed = 360.0f;
    page.animation->rotateLerpType = {Qev::EasingLerps::Quad, Qev::EasingLerps::EaseOut};
    return page;
}

// The x is counted from the middle of the button row, so buttons on the left take negative values.
Qev::UI::GraphicalButton* Button(Node& row, const char* name, const char* caption, ButtonStyle style, float width, float x) {
    auto* button = Kit::MakeButton(row, name, caption, style, {width, Theme::kButtonHeight}, {x, 0.0f});
    return button;
}

// The two tabs as one segmented control: the open one filled, the other plain.
void StyleTabs(Qev::UI::GraphicalButton& open, Qev::UI::GraphicalButton& other) {
    // Each call colours both tabs, as the one that was open must lose its fill when the other
    // gains it.
    Kit::Tint(open, Theme::kPrimary, Theme::kPrimaryPressed);
    if (open.textComponent) open.textComponent->color = Theme::kPanel;
    // Alpha 0 lets the strip's own background show through, so the closed tab looks like part of
    // the strip.
    Kit::Tint(other, Theme::WithAlpha(Theme::kPanelAlt, 0.0f), Theme::kBorder);
    // Set as well, so that the closed tab stays plain when it cannot be pressed.
    other.colors.disabledColor = Theme::WithAlpha(Theme::kPanelAlt, 0.0f);
    if (other.textComponent) other.textComponent->color = Theme::kMutedText;
}

}  // namespace

// Assembles the menu from back to front: the screen-wide catcher, the panel, the tabs and the two
// pages. The menu component comes near the end because it is handed the finished parts, and its
// subscriptions link the buttons to it and to the page animations.
void ProjectsUiTemplates::BuildResearchProjectMenu(Node& root) {
    RectTransform::Of(root).Stretch();
    // The hidden close button: a press beside the panel closes the menu.
    auto* away = root.AddChild("CloseOutside");
    RectTransform::Of(*away).Stretch();
    // A button needs a graphic for presses to land on, so this one is there but fully transparent.
    // Being added before the panel, it lies behind it.
    auto* catcher = away->AddComponent<Engine::Image>();
    catcher->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    auto* hidden = away->AddComponent<Engine::Button>();
    hidden->targetGraphic = catcher;
    hidden->transition = Engine::Selectable::Transition::None;

    // Under the lab's top bar, down to near the bottom of the screen.
    Kit::Panel panel = Kit::MakePanel(root, "Panel", {984.0f, 1640.0f}, {0.0f, -64.0f});
    Node& body = panel.body->GetNode();
    // Presses on the panel stop there.
    panel.body->raycastTarget = true;
    Kit::TitleBar bar = Kit::MakeTitleBar(body, "Research projects", true);

    // Two tabs of 436 centred at -222 and 222 cover -440 to -4 and 4 to 440, so the strip of 888
    // shows 4 units at each end and 8 between them.
    RectTransform& tabs = Kit::Rect(body, "Tabs", kTop, kTop, kTop, {0.0f, -160.0f}, {kCardSize.x, 104.0f});
    Sliced(tabs.GetNode(), Theme::Art::kPill, Theme::kPanelAlt);
    auto* tabOne = Kit::MakeButton(tabs.GetNode(), "Offered", "OFFERED", ButtonStyle::Primary, {436.0f, 88.0f}, {-222.0f, 0.0f});
    auto* tabTwo = Kit::MakeButton(tabs.GetNode(), "Running", "RUNNING", ButtonStyle::Primary, {436.0f, 88.0f}, {222.0f, 0.0f});

    // Made before the pages so that it is drawn behind their cards.
    RectTransform& well = Kit::Fill(body, "PageBackground", 24.0f, 16.0f, 24.0f, kPageTop - 8.0f);
    Sliced(well.GetNode(), Theme::Art::kPanel, Theme::kPanelAlt);

    Page offered = MakePage(body, "OfferedPage", false);
    // Accept covers -108 to 432 and Back covers -444 to -124, which leaves 16 between them and
    // puts Back flush with the left edge of the 888 row.
    auto* accept = Button(*offered.buttons, "Accept", "ACCEPT", ButtonStyle::Primary, 540.0f, 162.0f);
    auto* backOne = Button(*offered.buttons, "Back", "BACK", ButtonStyle::Secondary, 320.0f, -284.0f);
    auto* offeredPage = offered.node->AddComponent<AvailableReserachProjectsUI>();
    // Filled from the same list as the animation, so both know the cards in the same order. The
    // details card is in neither list.
    for (ResearchProjectCardUI* card : offered.cards) offeredPage->projectUIElements.emplace_back(card);
    offeredPage->acceptQuestButton = accept;
    offeredPage->cardSelectAnimation = offered.animation;

    // Takes the same place in the panel as the offered page; the menu component receives both so
    // that it can switch between them.
    Page running = MakePage(body, "RunningPage", true);
    auto* abort = Button(*running.buttons, "Abort", "ABORT", ButtonStyle::Danger, 260.0f, 0.0f);
    auto* claim = Button(*running.buttons, "Claim", "CLAIM REWARD", ButtonStyle::Primary, 420.0f, 204.0f);
    auto* backTwo = Button(*running.buttons, "Back", "BACK", ButtonStyle::Secondary, 240.0f, -324.0f);
    RectTransform::Of(abort->GetNode()).SetAnchoredPosition({-24.0f, 0.0f});
    // Abort goes to the details card and claim to the details panel, so each button is driven by a
    // different component.
    running.infoCard->abortBtn = abort;
    running.info->claimRewardsButton = claim;
    auto* runningPage = running.node->AddComponent<CurrentResearchProjectsUI>();
    for (ResearchProjectCardUI* card : running.cards) runningPage->projectUIElements.emplace_back(card);
    runningPage->questInfoUI = running.info;
    runningPage->cardSelectAnimation = running.animation;

    root.AddComponent<Engine::Animator>()->SetController(Engine::Assets::Load<Engine::AnimatorController>(Theme::Anim::kMenuPanel));
    auto* menu = root.AddComponent<ResearchProjectUI>();
    menu->hiddenCloseButton = hidden;
    menu->closeMenuAction = Engine::Assets::Load<GeneratedAction>(GeneratedAction::DATA_LOCATION + GeneratedAction::PREFIX + "CLOSE_MENU");
    menu->title = &bar.title->GetNode();
    menu->tab_1 = &tabOne->GetNode();
    menu->tab_2 = &tabTwo->GetNode();
    menu->page_1 = offered.node;
    menu->page_2 = running.node;
    // The menu keeps these subscriptions. Their handlers hold raw pointers to parts of this same
    // tree, so they must not outlive it.
    menu->Keep(bar.close->onClick.Add([menu] { menu->CloseMenu(); }));
    menu->Keep(tabOne->onClick.Add([menu] { menu->TabOnePressed(); }));
    menu->Keep(tabTwo->onClick.Add([menu] { menu->TabTwoPressed(); }));
    // Copies the animation pointer out of the page, which is a local and is gone once the builder
    // returns. Capturing the page by reference would leave the handler with nothing to read.
    menu->Keep(backOne->onClick.Add([animation = offered.animation] { animation->ShowMainProjects(); }));
    menu->Keep(backTwo->onClick.Add([animation = running.animation] { animation->ShowMainProjects(); }));
    // The two handlers pass the tabs in opposite order, as the first argument is the one drawn as
    // open.
    menu->Keep(menu->onOpenTabOne.Add([tabOne, tabTwo] { StyleTabs(*tabOne, *tabTwo); }));
    menu->Keep(menu->onOpenTabTwo.Add([tabOne, tabTwo] { StyleTabs(*tabTwo, *tabOne); }));
    // Neither event has been raised yet, so the starting look, with the first tab open, is set by
    // hand.
    StyleTabs(*tabOne, *tabTwo);
}

void ProjectsUiTemplates::BuildResearchRewardPopup(Node& root) {
    RectTransform::Of(root).Stretch();
    auto* popup = root.AddComponent<ResearchRewardPopUpUI>();
    auto* animator = root.AddComponent<Engine::Animator>();
    // Unscaled time lets the popup play even while the game's time is slowed or stopped.
    animator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(Engine::Assets::Load<Engine::AnimatorController>(Anim::kRewardPopup));
    popup->anim = animator;

    RectTransform& contentRect = Kit::Fill(root, "Content");
    Node& content = contentRect.GetNode();
    // Gives everything below this node one shared alpha, apart from the root that carries the
    // popup and its animator.
    content.AddComponent<Engine::CanvasGroup>();
    Kit::Scrim(content, "Scrim", Theme::WithAlpha(Theme::kShadow, 0.72f), true);
    RectTransform& stage = Kit::Rect(content, "Stage", kCentre, kCentre, kCentre, {0.0f, 40.0f}, {1080.0f, 1400.0f});
    Node& stageNode = stage.GetNode();

    // Added before the circle, which has the same centre and so covers the middle of the rays.
    Engine::Image* rays = Kit::Icon(stageNode, "Rays", Art::kRays, {0.0f, 20.0f}, 1500.0f);
    auto* spin = rays->GetNode().AddComponent<Qev::Movement::SimpleConstantRotate>();
    spin->RotationAxis = Qev::VectorAxis::WorldForward;
    popup->rays = rays;
    popup->rotation = spin;

    RectTransform& circleRect = Kit::Rect(stageNode, "Circle", kCentre, kCentre, kCentre, {0.0f, 20.0f}, {820.0f, 820.0f});
    auto* circle = circleRect.GetNode().AddComponent<Engine::RawImage>();
    // A raw image takes a texture and not a sprite, so the texture is taken from the sprite. If
    // the art is missing, the circle is left without one.
    if (Engine::Sprite* picture = Kit::Art(Art::kCircle)) circle->texture = picture->GetTexture();
    circle->raycastTarget = false;
    auto* pulse = circleRect.GetNode().AddComponent<Qev::Movement::ScaleToAndBack>();
    pulse->startingScale = glm::vec3(1.0f);
    pulse->startingScaleEnd = glm::vec3(1.05f);
    pulse->enableTimeToScale = 0.12f;
    pulse->scaleOnEnable = true;
    pulse->easingType = Qev::EasingLerps::Quad;
    pulse->inOutType = Qev::EasingLerps::EaseOut;
    // Switched off while being built: with scaleOnEnable set, turning the component on is what
    // starts the pulse from 1 to 1.05.
    pulse->SetEnabled(false);
    popup->bgCircle = circle;

    RectTransform& ribbon = Kit::Rect(stageNode, "Ribbon", kCentre, kCentre, kCentre, {0.0f, 470.0f}, {880.0f, 180.0f});
    auto* ribbonImage = ribbon.GetNode().AddComponent<Engine::Image>();
    ribbonImage->sprite = Kit::Art(Art::kRibbon);
    ribbonImage->raycastTarget = false;
    // The side margins of 100 keep the text off the ribbon's ends. A longer title shrinks on its
    // one line, down to heading size.
    Engine::Text* title = Kit::FillLabel(ribbon.GetNode(), "Title", ResearchRewardPopUpUI::kSuccessTitle, TextStyle::Title,
                                         Theme::kPanel, TextAlignment::MiddleCenter, 100.0f, 40.0f, 100.0f, 10.0f);
    title->wrap = false;
    title->bestFit = true;
    title->minSize = Theme::kHeadingSize;
    title->maxSize = Theme::kTitleSize;
    popup->titleText = title;

    Place(Kit::Label(stageNode, "Caption", "YOUR LAB EARNED", TextStyle::Label, Theme::kMutedText), kCentre, kCentre, {0.0f, 190.0f},
          {700.0f, 56.0f});
    // Hidden items drop out of the row and the shown ones stay centred.
    RectTransform& items = Kit::Rect(stageNode, "Items", kCentre, kCentre, kCentre, {0.0f, 40.0f}, {690.0f, 172.0f});
    auto* itemRow = items.GetNode().AddComponent<Engine::HorizontalLayoutGroup>();
    // Three icons of 172 and two gaps of 58 take 632 of the row's 690 units.
    itemRow->spacing = 58.0f;
    itemRow->childAlignment = Engine::ChildAlignment::MiddleCenter;
    itemRow->childForceExpandWidth = false;
    itemRow->childForceExpandHeight = false;
    for (int i = 0; i < 3; ++i) {
        Engine::Image* icon = Kit::Icon(items.GetNode(), "Item" + std::to_string(i), Theme::Art::kIconGrant, {0.0f, 0.0f}, 172.0f);
        auto* pop = icon->GetNode().AddComponent<Qev::Movement::SimpleScaleTo>();
        pop->scaleOnEnable = true;
        pop->startingScale = glm::vec3(0.0f);
        pop->startingScaleEnd = glm::vec3(1.0f);
        // The icons take 0.3, 0.38 and 0.46 seconds to grow, so items enabled together settle one
        // after another from left to right.
        pop->enableTimeToScale = 0.3f + 0.08f * static_cast<float>(i);
        pop->easingType = Qev::EasingLerps::Back;
        pop->inOutType = Qev::EasingLerps::EaseOut;
        Engine::Text* amount = Bold(Kit::Label(icon->GetNode(), "Amount", "", TextStyle::Heading, Theme::kInk));
        // Hangs 12 units below the icon. As the icon's child, the amount grows with it and is
        // hidden with it.
        amount->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, kTop, {0.0f, -12.0f}, {220.0f, 64.0f});
        amount->wrap = false;
        popup->displayItems.push_back({icon, amount});
        // Starts inactive, because enabling the icon sets off its growth from 0.
        icon->GetNode().SetActive(false);
    }
}

// Builds the strip of three project tabs and the requirement box below it. The selection and the
// box hold references to each other, so both are created before they are linked, and their rows
// and buttons are filled in afterwards.
void ProjectsUiTemplates::BuildProjectsHud(Node& root) {
    RectTransform::Of(root).Stretch();
    RectTransform& area = Kit::Rect(root, "Tabs", kTopLeft, kTopLeft, kTopLeft, {Theme::kScreenMargin, -kTabsTop},
                                    {3.0f * kTabWidth, kTabHeight});
    // The strip has a node of its own beside the box's anchor, so its animator and any hiding of
    // it leave the box alone.
    Node& strip = *area.GetNode().AddChild("Strip");
    RectTransform::Of(strip).Stretch();
    auto* selection = strip.AddComponent<UI::QuestSelection>();
    selection->emptyTabIcon = Kit::Art(Art::kTypeResearch);

    for (int i = 0; i < 3; ++i) {
        RectTransform& tab = Kit::Rect(strip, "Tab" + std::to_string(i + 1), kLeft, kLeft, kLeft,
                                       {static_cast<float>(i) * kTabWidth, 0.0f}, {kTabWidth, kTabHeight});
        // The face is 16 narrower than its tab, which leaves a gap between neighbours, while the
        // button covers the full tab node.
        Kit::Panel face = Kit::MakePanel(tab.GetNode(), "Face", {kTabWidth - 16.0f, kTabHeight - 8.0f});
        auto* button = tab.GetNode().AddComponent<Engine::Button>();
        button->targetGraphic = face.body;
        Kit::Tint(*button, Theme::kPanel, Theme::kSecondaryPressed);
        Engine::Image* icon = Kit::Icon(tab.GetNode(), "Icon", Art::kTypeResearch, {0.0f, 18.0f}, 64.0f);
        Engine::Text* label = Bold(Kit::Label(tab.GetNode(), "Title", "", TextStyle::Caption, Theme::kInk));
        label->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 10.0f}, {kTabWidth - 36.0f, 40.0f});
        label->wrap = false;
        label->bestFit = true;
        label->minSize = 18;
        label->maxSize = Theme::kCaptionSize;
        // Tabs are added from left to right, so the index in this list is also the tab's place in
        // the strip.
        selection->questButtons.push_back({button, label, icon});
    }
    // Added after the tabs to lie over them. Its image ignores raycasts, so the tabs below still
    // receive presses, and its alpha starts at 0.
    RectTransform& ring = Kit::Rect(strip, "Highlight", kLeft, kLeft, kLeft, {0.0f, 0.0f}, {kTabWidth, kTabHeight});
    Engine::Image* outline = Sliced(ring.GetNode(), Theme::Art::kButtonOutline, Theme::kPrimary);
    ring.GetNode().AddComponent<Engine::CanvasGroup>()->alpha = 0.0f;
    (void)outline;
    auto* tabsAnimator = strip.AddComponent<Engine::Animator>();
    tabsAnimator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    tabsAnimator->SetController(Engine::Assets::Load<Engine::AnimatorController>(Anim::kProjectTabs));

    // Under the tabs: the box's place is tab i's left edge, i x the tab width from the strip's middle.
    RectTransform& anchor = Kit::Rect(area.GetNode(), "BoxAnchor", {0.5f, 0.0f}, {0.5f, 0.0f}, kCentre, {0.0f, -12.0f}, {0.0f, 0.0f});
    // The strip is three tabs wide, so -1.5 tab widths from its middle is the left edge of the
    // first tab.
    RectTransform& boxRect = Kit::Rect(anchor.GetNode(), "RequirementBox", kCentre, kCentre, kTopLeft,
                                       {-1.5f * kTabWidth, 0.0f}, {kBoxWidth, 0.0f});
    Node& boxNode = boxRect.GetNode();
    auto* box = boxNode.AddComponent<UI::ResearchRequiermentsBox>();
    auto* boxAnimator = boxNode.AddComponent<Engine::Animator>();
    boxAnimator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    boxAnimator->SetController(Engine::Assets::Load<Engine::AnimatorController>(Anim::kRequirementBox));
    box->anim = boxAnimator;
    box->questSelectionController = selection;
    // Completes the link in the other direction; each of the two needs the other at run time.
    selection->questRequrementsDisplay = box;

    RectTransform& content = Kit::Rect(boxNode, "Content", kTopLeft, kTopLeft, kTopLeft, {0.0f, 0.0f}, {kBoxWidth, 0.0f});
    content.GetNode().AddComponent<Engine::CanvasGroup>();
    Kit::Panel panel = Kit::MakePanel(content.GetNode(), "Panel", {kBoxWidth, 200.0f});
    // With the pivot at the top left, a change of height moves the bottom edge and the box grows
    // downwards. The 200 is a starting height, as the box component is given this rect to resize.
    panel.root->Set(kTopLeft, kTopLeft, kTopLeft, {0.0f, 0.0f}, {kBoxWidth, 200.0f});
    box->requirementsBox = panel.root;
    // The layout stacks the rows and the button below. With four rows shown they need 4 x 96 for
    // the rows, 72 for the button, 4 x 8 of spacing and 32 of padding, 520 in all.
    auto* layout = panel.body->GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = 8.0f;
    layout->padding = {16.0f, 16.0f, 16.0f, 16.0f};
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    box->boxLayoutGroup = layout;
    box->baseBoxHeight = 24.0f;
    box->boxAnimateSpeed = 1400.0f;

    for (int i = 0; i < kRows; ++i) {
        RectTransform& rowRect = Kit::Rect(panel.body->GetNode(), "Row" + std::to_string(i), kTop, kTop, kTop, {0.0f, 0.0f}, kHudRowSize);
        Node& rowNode = rowRect.GetNode();
        // The row's fades write to this group's alpha. Without it they would end at once and the
        // contents would switch without fading.
        rowNode.AddComponent<Engine::CanvasGroup>();
        auto* row = rowNode.AddComponent<UI::OnScreenResearchRequirements>();
        Engine::Image* dot = Kit::Icon(rowNode, "Dot", Art::kDot, {0.0f, 0.0f}, 22.0f);
        dot->GetRectTransform().Set(kLeft, kLeft, kCentre, {14.0f, 0.0f}, {22.0f, 22.0f});
        row->requirementCompleteDot = dot;
        // Replace the component's plain red and green with the theme's colours.
        row->inCompleteColor = Theme::kAccent;
        row->completeColor = Theme::kFeed;
        Engine::Image* icon = Kit::Icon(rowNode, "Icon", Theme::Art::kIconFeed, {0.0f, 0.0f}, 64.0f);
        icon->GetRectTransform().Set(kLeft, kLeft, kCentre, {70.0f, 0.0f}, {64.0f, 64.0f});
        row->requirementImage = icon;
        // Text and bar both start at 112. The text ends at 372, which is where the count begins:
        // 528 less its margin of 12 and width of 144.
        row->requirementText = Place(Bold(Kit::Label(rowNode, "Task", "", TextStyle::Label, Theme::kInk, TextAlignment::MiddleLeft)),
                                     kLeft, kLeft, {112.0f, 18.0f}, {260.0f, 44.0f});
        row->requirementText->wrap = false;
        row->requirementSlider = ProgressBar(rowNode, "Bar", kLeft, kLeft, {112.0f, -22.0f}, {256.0f, 24.0f}, Theme::kPrimary);
        RectTransform& count = Kit::Rect(rowNode, "Count", {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-12.0f, 0.0f}, {144.0f, 56.0f});
        // The count twice: a soft shadow under the ink.
        row->requirmentSliderText_B = Kit::FillLabel(count.GetNode(), "Shadow", "", TextStyle::Label, Theme::kPanelAlt,
                                                     TextAlignment::MiddleRight, 0.0f, -2.0f, 0.0f, 2.0f);
        Bold(row->requirmentSliderText_B);
        // Added after the shadow so that it is drawn over it. The row writes the same string into
        // both, and neither may wrap, or the two would come apart.
        row->requirmentSliderText_A =
            Bold(Kit::FillLabel(count.GetNode(), "Value", "", TextStyle::Label, Theme::kInk, TextAlignment::MiddleRight));
        row->requirmentSliderText_A->wrap = false;
        row->requirmentSliderText_B->wrap = false;
        box->requiremntUIObjects.emplace_back(row);
    }
    // The last line of the box opens the project in the menu.
    auto* more = Kit::MakeButton(panel.body->GetNode(), "Details", "DETAILS", ButtonStyle::Secondary, {kHudRowSize.x, 72.0f});
    if (more->textComponent) more->textComponent->fontSize = Theme::kLabelSize;
    box->questInformationButton = more;

    // The claim button hangs under the box, following its bottom edge as the box grows.
    Node& panelRoot = panel.root->GetNode();
    constexpr glm::vec2 kBottom{0.5f, 0.0f};
    // A child of the panel's root and not of its body, so the layout group does not stack it among
    // the rows.
    auto* claim = Kit::MakeButton(panelRoot, "Claim", "CLAIM REWARD", ButtonStyle::Primary, {kBoxWidth - 40.0f, Theme::kMinTapHeight});
    RectTransform::Of(claim->GetNode()).Set(kBottom, kBottom, kTop, {0.0f, 0.0f}, {kBoxWidth - 40.0f, Theme::kMinTapHeight});
    Kit::Tint(*claim, Theme::kGrant, Theme::Hex(0xD99A12));
    if (claim->textComponent) claim->textComponent->color = Theme::kInk;
    box->questCompleteButton = claim;
    // Two empty nodes mark the ends of the button's slide: its top 16 below the box's bottom edge
    // when in, and 48 above that edge when out. Both hang from the edge, so they move with the
    // box.
    RectTransform& in = Kit::Rect(panelRoot, "ClaimIn", kBottom, kBottom, kTop, {0.0f, -16.0f}, {0.0f, 0.0f});
    RectTransform& out = Kit::Rect(panelRoot, "ClaimOut", kBottom, kBottom, kTop, {0.0f, 48.0f}, {0.0f, 0.0f});
    box->questCompletedInTransform = &in.GetNode();
    box->questCompletedOutTransform = &out.GetNode();
    // Sliding in, the button runs slightly past its place and settles; sliding out, it starts
    // slowly and speeds up.
    box->lerpInSettings = {Qev::EasingLerps::Back, Qev::EasingLerps::EaseOut};
    box->lerpOutSettings = {Qev::EasingLerps::Cubic, Qev::EasingLerps::EaseIn};
    box->buttonAnimateSpeed = 600.0f;
    // Starts at the out mark and hidden, so its first slide in begins from there.
    RectTransform::Of(claim->GetNode()).SetAnchoredPosition(out.AnchoredPosition());
    claim->GetNode().SetActive(false);
}

namespace {
// These objects register the builders as they are constructed at program start, so a new template
// needs a line here. The card and the row must be registered before a menu is created, as MakePage
// asks for them by name.
const Engine::TemplateRegistrar registerMenu(ProjectsUiTemplates::kResearchProjectMenu, ProjectsUiTemplates::BuildResearchProjectMenu);
const Engine::TemplateRegistrar registerCard(ProjectsUiTemplates::kProjectCard, ProjectsUiTemplates::BuildProjectCard);
const Engine::TemplateRegistrar registerRow(ProjectsUiTemplates::kRequirementRow, ProjectsUiTemplates::BuildRequirementRow);
const Engine::TemplateRegistrar registerPopup(ProjectsUiTemplates::kResearchRewardPopup,
                                              ProjectsUiTemplates::BuildResearchRewardPopup);
const Engine::TemplateRegistrar registerHud(ProjectsUiTemplates::kProjectsHud, ProjectsUiTemplates::BuildProjectsHud);
}  // namespace

}  // namespace Vornel::Quests
