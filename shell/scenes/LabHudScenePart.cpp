// The lab's HUD: along the top the grant, the reputation, the lab's stats and the clock with its
// speed and skip-day buttons; along the bottom the menu bar. The root moves both borders off the
// screen while a menu, story or dilemma has it.
#include <iterator>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "gameui/GameUiKit.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/Theme.h"
#include "presentation/movement/ScaleToAndBack.h"
#include "presentation/widgets/CanvasHelper.h"
#include "presentation/widgets/IntSlidingNumberText.h"
#include "presentation/widgets/LerpToSlider.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/quests/ActiveQuest.h"
#include "progression/quests/QuestManager.h"
#include "shell/hud/ClockRequirementUI.h"
#include "shell/hud/ClockUI.h"
#include "shell/hud/GrantAndRepUI.h"
#include "gameui/InteractionBlocker.h"
#include "gameui/rewards/RewardVisualController.h"
#include "foundation/util/TransformExtension.h"
#include "shell/hud/LabStatsUI.h"
#include "shell/hud/LabUIManager.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "shell/hud/HamburgerUI.h"
#include "shell/hud/Temp_UIManager.h"
#include "shell/hud/TempFeedWarning.h"
#include "shell/audio/SimpleButtonAudioScript.h"
#include "shell/audio/SimplePlayAudioOnWake.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "engine/ui/GridLayoutGroup.h"
#include "gameui/menus/SupplierUIMenu.h"
#include "lab/freezer/ui/FreezerUI.h"
#include "shell/menu/LabSettingsMenuTemplate.h"
#include "shell/menu/LabSettingsMenuUI.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/menus/InformationGlossary.h"
#include "gameui/menus/MenuTemplates.h"
#include "lab/freezer/ui/FreezerMenuTemplate.h"
#include "staff/placement/RoomHoverText.h"
#include "shell/hud/SafeAreaSettings.h"
#include "engine/physics/Layers.h"
#include "lab/LabRooms.h"
#include "progression/projects_ui/ProjectsUiTemplates.h"
#include "base/scenes/LabSceneParts.h"
#include "shell/scenes/ShellTemplates.h"

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = Vornel::UI::GameUiKit;
using Vornel::Shell::ShellTemplates;
using Vornel::UI::TextStyle;
namespace Theme = Vornel::UI::Theme;
using namespace Vornel::Lab;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};

Qev::Variables::FloatVariable* Variable(const std::string& name) {
    return Engine::Assets::Load<Qev::Variables::FloatVariable>(Vornel::SharedVariablesManager::DATA_LOCAITON + "VAR_" + name);
}

// A rounded white chip placed from the top-left of the border.
Node& Chip(Node& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    Kit::Panel panel = Kit::MakePanel(parent, name, size);
    panel.root->Set(kTopLeft, kTopLeft, kTopLeft, position, size);
    return panel.body->GetNode();
}

// A bar that glides to its values: a track, a coloured fill, 0 to maximum.
Qev::UI::LerpToSlider* Bar(Node& parent, const std::string& name, Engine::Color color, glm::vec2 anchorMin, glm::vec2 anchorMax,
                           glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = Kit::Rect(parent, name, anchorMin, anchorMax, {0.0f, 0.5f}, position, size);
    auto* track = rect.GetNode().AddComponent<Engine::Image>();
    track->sprite = Kit::Art(Theme::Art::kPill);
    track->type = Engine::Image::Type::Sliced;
    track->color = Theme::kPanelAlt;
    track->raycastTarget = false;
    RectTransform& area = Kit::Fill(rect.GetNode(), "FillArea", 6.0f, 6.0f, 6.0f, 6.0f);
    RectTransform& fill = Kit::Fill(area.GetNode(), "Fill");
    auto* fillImage = fill.GetNode().AddComponent<Engine::Image>();
    fillImage->sprite = Kit::Art(Theme::Art::kPill);
    fillImage->type = Engine::Image::Type::Sliced;
    fillImage->color = color;
    fillImage->raycastTarget = false;
    auto* slider = rect.GetNode().AddComponent<Engine::Slider>();
    slider->fillRect = &fill;
    slider->interactable = false;
    return rect.GetNode().AddComponentWith<Qev::UI::LerpToSlider>([&](Qev::UI::LerpToSlider& l) { l.slider = slider; });
}

// The reputation's violet, dark enough for text on white.
constexpr Engine::Color kReputationInk = Theme::Hex(0x5B3FD9);

GrantAndRepUI* BuildGrantAndReputation(Node& top) {
    // The panel is its own button: a tap shows the reputation out of 100.
    RectTransform& panel = Kit::Rect(top, "GrantAndReputation", kTopLeft, kTopLeft, kTopLeft, {40.0f, -48.0f}, {700.0f, 136.0f});
    auto* hit = panel.GetNode().AddComponent<Engine::Image>();
    hit->color = Theme::WithAlpha(Theme::kPanel, 0.0f);
    auto* button = panel.GetNode().AddComponent<Engine::Button>();
    button->targetGraphic = hit;
    Kit::Tint(*button, Engine::Color::White(), Engine::Color::White());

    Node& grant = Chip(panel.GetNode(), "Grant", {0.0f, 0.0f}, {330.0f, 120.0f});
    grant.GetComponent<Engine::Image>()->raycastTarget = false;
    Kit::Icon(grant, Vornel::UI::IconKind::Grant, {-105.0f, 0.0f}, 88.0f);
    Engine::Text* amount = Kit::Label(grant, "Amount", "0", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleLeft);
    amount->GetRectTransform().Set(kCentre, kCentre, {0.0f, 0.5f}, {-50.0f, 0.0f}, {200.0f, 80.0f});
    amount->wrap = false;
    auto* sliding = amount->GetNode().AddComponentWith<Qev::UI::IntSlidingNumberText>(
        [&](Qev::UI::IntSlidingNumberText& t) { t.numberText = amount; });
    auto* pulse = amount->GetNode().AddComponentWith<Qev::Movement::ScaleToAndBack>([](Qev::Movement::ScaleToAndBack& s) {
        s.scaleOnEnable = true;
        s.startingScale = glm::vec3(1.0f);
        s.startingScaleEnd = glm::vec3(1.18f);
        s.enableTimeToScale = 0.14f;
        s.easingType = Qev::EasingLerps::Quad;
        s.inOutType = Qev::EasingLerps::EaseOut;
    });

    Node& reputation = Chip(panel.GetNode(), "Reputation", {350.0f, 0.0f}, {330.0f, 120.0f});
    reputation.GetComponent<Engine::Image>()->raycastTarget = false;
    Kit::Icon(reputation, Vornel::UI::IconKind::Reputation, {-105.0f, 0.0f}, 88.0f);
    Qev::UI::LerpToSlider* bar = Bar(reputation, "Bar", Theme::kReputation, kCentre, kCentre, {-50.0f, 0.0f}, {190.0f, 40.0f});
    // A tap lays the reputation out of 100 over its bar, on a face of its own, in the gauge's own
    // colour taken darker so it reads on white.
    RectTransform& overview = Kit::Rect(reputation, "Overview", kCentre, kCentre, kCentre, {45.0f, 0.0f}, {212.0f, 88.0f});
    auto* backing = overview.GetNode().AddComponent<Engine::Image>();
    backing->color = Theme::kPanel;
    backing->raycastTarget = false;
    Engine::Text* outOf = ShellTemplates::PlacedLabel(overview.GetNode(), "ReputationText", "", TextStyle::Heading, kReputationInk,
                                                      kCentre, {0.0f, 4.0f}, {212.0f, 64.0f}, true);
    outOf->wrap = false;
    outOf->raycastTarget = false;
    return panel.GetNode().AddComponentWith<GrantAndRepUI>([&](GrantAndRepUI& g) {
        g.grantText = sliding;
        g.grantTextScale = pulse;
        g.reputationSlider = bar;
        g.reputationText = outOf;
        g.overviewBacking = backing;
    });
}

// The stats overview's cells: in from the panel's rounded ends, apart in the middle, the numbers
// settling a little below their row's middle as they slide in.
constexpr float kStatsOverviewMargin = 36.0f;
constexpr float kStatsOverviewGap = 24.0f;
constexpr float kStatsOverviewDrop = -2.0f;

LabStatsUI* BuildStats(Node& top, Engine::Canvas* canvas) {
    RectTransform& panel = Kit::Rect(top, "LabStats", kTopLeft, kTopLeft, kTopLeft, {40.0f, -200.0f}, {680.0f, 120.0f});
    auto* hit = panel.GetNode().AddComponent<Engine::Image>();
    hit->sprite = Kit::Art(Theme::Art::kPill);
    hit->type = Engine::Image::Type::Sliced;
    hit->color = Theme::WithAlpha(Theme::kPanel, 0.92f);
    auto* button = panel.GetNode().AddComponent<Engine::Button>();
    button->targetGraphic = hit;
    Kit::Tint(*button, Theme::WithAlpha(Theme::kPanel, 0.92f), Theme::kPanelAlt);
    struct Row {
        const char* name;
        const char* art;
        const char* title;
        Engine::Color color;
    };
    const Row rows[] = {{"Productivity", ShellTemplates::Art::kResearch, "WORK", Theme::kPrimary},
                        {"StaffHappiness", ShellTemplates::Art::kHappy, "STAFF", Theme::kAccent},
                        {"CellHappiness", Theme::Art::kIconCells, "CELLS", Theme::kFeed},
                        {"Feed", Theme::Art::kIconFeed, "MEDIUM", Theme::kGrant}};
    Qev::UI::LerpToSlider* bars[4] = {};
    Engine::Text* numbers[4] = {};
    Engine::Text* titles[4] = {};
    RectTransform* points[4] = {};
    for (int i = 0; i < 4; ++i) {
        const float x = 24.0f + 164.0f * static_cast<float>(i);
        Engine::Image* icon = Kit::Icon(panel.GetNode(), std::string(rows[i].name) + "Icon", rows[i].art, {0.0f, 0.0f}, 60.0f);
        icon->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {x + 30.0f, 0.0f}, {60.0f, 60.0f});
        if (i < 2) icon->color = rows[i].color;
        bars[i] = Bar(panel.GetNode(), rows[i].name, rows[i].color, {0.0f, 0.5f}, {0.0f, 0.5f}, {x + 66.0f, 0.0f}, {84.0f, 26.0f});
        points[i] = bars[i]->GetNode().GetComponent<RectTransform>();
    }
    // A tap lays the four numbers over the bars, two by two on a face of their own, where nothing
    // of the HUD covers them.
    RectTransform& overview = Kit::Fill(panel.GetNode(), "Overview");
    auto* backing = overview.GetNode().AddComponent<Engine::Image>();
    backing->sprite = Kit::Art(Theme::Art::kPill);
    backing->type = Engine::Image::Type::Sliced;
    backing->color = Theme::kPanel;
    backing->raycastTarget = false;
    for (int i = 0; i < 4; ++i) {
        const float top = i < 2 ? 1.0f : 0.5f;
        Node& line = Kit::Rect(overview.GetNode(), std::string(rows[i].name) + "Line", {0.0f, top - 0.5f}, {1.0f, top}, kCentre,
                               {0.0f, 0.0f}, {0.0f, 0.0f}).GetNode();
        const float left = i % 2 == 0 ? kStatsOverviewMargin : 340.0f + kStatsOverviewGap;
        const float cellWidth = 340.0f - kStatsOverviewMargin - kStatsOverviewGap;
        titles[i] = ShellTemplates::PlacedLabel(line, std::string(rows[i].name) + "Title", rows[i].title, TextStyle::Caption, Theme::kInk,
                                                {0.0f, 0.5f}, {left + 60.0f, kStatsOverviewDrop}, {120.0f, 44.0f});
        titles[i]->alignment = TextAlignment::MiddleLeft;
        titles[i]->wrap = false;
        numbers[i] = ShellTemplates::PlacedLabel(line, std::string(rows[i].name) + "Number", "", TextStyle::Label, Theme::kInk, {0.0f, 0.5f},
                                                 {left + cellWidth - 95.0f, kStatsOverviewDrop}, {190.0f, 44.0f}, true);
        numbers[i]->alignment = TextAlignment::MiddleRight;
        numbers[i]->wrap = false;
        // A stock in the thousands shrinks to its cell.
        numbers[i]->bestFit = true;
        numbers[i]->minSize = 18;
        numbers[i]->maxSize = Kit::SizeOf(TextStyle::Label);
    }
    auto* stats = panel.GetNode().AddComponentWith<LabStatsUI>([&](LabStatsUI& s) {
        s.uiCanvas = canvas;
        s.labProductivitySlider = bars[0];
        s.labProducitivty = Variable("LAB_PRODUCTIVITY");
        s.labProducitivityText = numbers[0];
        s.labProducitivityTitle = titles[0];
        s.productivityTransform = points[0];
        s.staffHappinessSlider = bars[1];
        s.staffHappiness = Variable("STAFF_HAPPINESS");
        s.staffHappinessText = numbers[1];
        s.staffHappinessTitle = titles[1];
        s.staffHappinessTransform = points[1];
        s.CellHappinessSlider = bars[2];
        s.cellHappiness = Variable("CELL_HAPPINESS");
        s.cellHappinessText = numbers[2];
        s.cellHappinessTitle = titles[2];
        s.cellHappinessTransform = points[2];
        s.feedLevelSlider = bars[3];
        s.feedLevel = Variable("FEED_COUNT");
        s.maxFeedLevel = Variable("MAX_FEED_COUNT");
        s.feedLevelText = numbers[3];
        s.feedLevelTitle = titles[3];
        s.feedLevelTransform = points[3];
        s.overviewBacking = backing;
    });
    stats->Keep(button->onClick.Add([stats] { stats->ViewTextOverviews(); }));
    return stats;
}

// The running project under the clock: its title, a row per goal, the days left on a tag over
// the card's corner, a tick and a CLAIM button hanging under it once the goals are met. While no
// project runs a wiggling prompt takes its place and opens the research menu.
struct ResearchPanel {
    Node* panel = nullptr;
    Engine::Text* name = nullptr;
    std::vector<ClockRequirementUI*> rows{};
    Engine::Text* deadline = nullptr;
    Engine::Animator* deadlineAnimator = nullptr;
    Engine::Image* completed = nullptr;
    Engine::Button* claim = nullptr;
    Engine::Animator* prompt = nullptr;
    Engine::Button* promptButton = nullptr;
};

constexpr int kClockRows = 4;
constexpr glm::vec2 kResearchPanelSize{290.0f, 292.0f};
// Under the clock's time, clear of the END DAY button to its left.
constexpr float kResearchPanelDrop = -28.0f;
constexpr float kPanelHead = 104.0f;
constexpr float kPanelRow = 44.0f;
constexpr float kPanelFoot = 24.0f;
constexpr float kClaimHeight = 96.0f;

// The card is as tall as what it shows: the rows of the project's goals, and the claim once
// they are met. Sized again only when one of them comes or goes.
class FitPanelToRows : public Engine::Component {
public:
    Engine::Ref<RectTransform> card{};
    std::vector<Engine::Ref<Node>> rows{};
    Engine::Ref<Node> claim{};

protected:
    void OnLateFrame() override {
        if (!card) return;
        int shown = 0;
        for (const Engine::Ref<Node>& row : rows)
            if (row && row->IsActiveSelf()) ++shown;
        const bool claiming = claim && claim->IsActiveSelf();
        const int key = shown * 2 + (claiming ? 1 : 0);
        if (key == fitted_) return;
        fitted_ = key;
        const float height = kPanelHead + kPanelRow * static_cast<float>(shown) + kPanelFoot + (claiming ? kClaimHeight + 8.0f : 0.0f);
        card->SetSizeDelta({card->SizeDelta().x, height});
    }

private:
    int fitted_ = -1;
};

ResearchPanel BuildResearchPanel(Node& clock) {
    ResearchPanel out;
    // Right under the clock, its right edge on the clock's.
    Kit::Panel card = Kit::MakePanel(clock, "ResearchPanel", kResearchPanelSize);
    card.root->Set({1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, kResearchPanelDrop}, kResearchPanelSize);
    card.root->GetNode().AddComponent<Engine::CanvasGroup>();
    card.body->raycastTarget = false;
    out.panel = &card.root->GetNode();
    Node& body = card.body->GetNode();

    out.name = ShellTemplates::PlacedLabel(body, "Name", "", TextStyle::Label, Theme::kInk, {0.5f, 1.0f}, {0.0f, -58.0f},
                                           {kResearchPanelSize.x - 48.0f, 76.0f}, true);
    out.name->alignment = TextAlignment::MiddleLeft;
    out.name->raycastTarget = false;

    Node& rows = Kit::Rect(body, "Requirements", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -104.0f}, {-48.0f, 176.0f}).GetNode();
    for (int i = 0; i < kClockRows; ++i) {
        RectTransform& row = Kit::Rect(rows, "Row" + std::to_string(i), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                                       {0.0f, -44.0f * static_cast<float>(i)}, {0.0f, 44.0f});
        Engine::Image* icon = Kit::Icon(row.GetNode(), "Goal", Theme::Art::kIconFlask, {0.0f, 0.0f}, 40.0f);
        icon->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {20.0f, 0.0f}, {40.0f, 40.0f});
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        Qev::UI::LerpToSlider* bar = Bar(row.GetNode(), "Progress", Theme::kReputation, {0.0f, 0.5f}, {0.0f, 0.5f}, {56.0f, 0.0f},
                                         {kResearchPanelSize.x - 48.0f - 56.0f, 22.0f});
        out.rows.push_back(row.GetNode().AddComponentWith<ClockRequirementUI>([&](ClockRequirementUI& r) {
            r.requirementSlider = bar;
            r.requirementImage = icon;
        }));
    }

    // The days left, on a tag over the card's top right corner.
    RectTransform& tag = Kit::Rect(*out.panel, "Deadline", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-20.0f, 0.0f}, {168.0f, 52.0f});
    auto* tagImage = tag.GetNode().AddComponent<Engine::Image>();
    tagImage->sprite = Kit::Art(Theme::Art::kPill);
    tagImage->type = Engine::Image::Type::Sliced;
    tagImage->color = Theme::kInk;
    tagImage->raycastTarget = false;
    out.deadline = Kit::FillLabel(tag.GetNode(), "Text", "", TextStyle::Caption, Theme::kPanel, TextAlignment::MiddleCenter);
    out.deadline->fontStyle = Engine::FontStyle::Bold;
    out.deadline->wrap = false;
    out.deadlineAnimator = tag.GetNode().AddComponent<Engine::Animator>();
    out.deadlineAnimator->SetController(Engine::Assets::Load<Engine::AnimatorController>(ShellTemplates::Anim::kClockDeadline));

    // Done: the claim under the goals, its tick beside its word.
    Qev::UI::GraphicalButton* claim = Kit::MakeButton(*out.panel, "Claim", "CLAIM", Vornel::UI::ButtonStyle::Primary, {240.0f, kClaimHeight});
    claim->GetComponent<RectTransform>()->Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, kPanelFoot}, {kResearchPanelSize.x - 48.0f, kClaimHeight});
    claim->textComponent->GetRectTransform().Stretch(64.0f, 0.0f, 16.0f, 0.0f);
    out.claim = claim;
    out.completed = Kit::Icon(out.claim->GetNode(), "Completed", "UI/Art/IconTick", {0.0f, 0.0f}, 56.0f);
    out.completed->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {48.0f, 0.0f}, {56.0f, 56.0f});
    out.completed->raycastTarget = false;
    out.panel->AddComponentWith<FitPanelToRows>([&](FitPanelToRows& fit) {
        fit.card = card.root;
        for (ClockRequirementUI* row : out.rows) fit.rows.emplace_back(&row->GetNode());
        fit.claim = &out.claim->GetNode();
    });

    // While nothing runs: a prompt where the card would be.
    Engine::Button* prompt = Kit::MakeButton(clock, "ProjectPrompt", "NEW PROJECT", Vornel::UI::ButtonStyle::Primary, {kResearchPanelSize.x, 96.0f});
    prompt->GetComponent<RectTransform>()->Set({1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, kResearchPanelDrop}, {kResearchPanelSize.x, 96.0f});
    Kit::Tint(*prompt, kReputationInk, Theme::Hex(0x4A31B8));
    out.promptButton = prompt;
    out.prompt = prompt->GetNode().AddComponent<Engine::Animator>();
    out.prompt->SetController(Engine::Assets::Load<Engine::AnimatorController>(ShellTemplates::Anim::kClockProjectPrompt));
    prompt->GetNode().SetActive(false);
    out.panel->SetActive(false);
    return out;
}

ClockUI* BuildClock(Node& top, NewHamburgerMenu* bar) {
    // The dial, and the time under it.
    RectTransform& root = Kit::Rect(top, "Clock", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -40.0f}, {280.0f, 400.0f});
    Node& node = root.GetNode();
    Engine::Image* face = Kit::Icon(node, "Face", ShellTemplates::Art::kClockFace, {0.0f, 70.0f}, 250.0f);
    Engine::Image* nightFill = Kit::Icon(face->GetNode(), "NightFill", Theme::Art::kCircle, {0.0f, 0.0f}, 200.0f);
    nightFill->color = Theme::WithAlpha(Theme::kNight, 0.55f);
    nightFill->type = Engine::Image::Type::Filled;
    nightFill->fillMethod = Engine::Image::FillMethod::Radial360;
    nightFill->fillOrigin = 2;
    nightFill->fillAmount = 0.0f;
    Engine::Image* hour = Kit::Icon(face->GetNode(), "HourHand", ShellTemplates::Art::kHourHand, {0.0f, 0.0f}, 144.0f);
    hour->preserveAspect = true;
    Engine::Image* minute = Kit::Icon(face->GetNode(), "MinuteHand", ShellTemplates::Art::kMinuteHand, {0.0f, 0.0f}, 192.0f);
    minute->preserveAspect = true;

    Node& pill = Kit::Rect(node, "Time", kCentre, kCentre, kCentre, {0.0f, -110.0f}, {220.0f, 80.0f}).GetNode();
    auto* pillImage = pill.AddComponent<Engine::Image>();
    pillImage->sprite = Kit::Art(Theme::Art::kPill);
    pillImage->type = Engine::Image::Type::Sliced;
    pillImage->color = Theme::kInk;
    pillImage->raycastTarget = false;
    Engine::Text* time = Kit::FillLabel(pill, "Text", "09:00", TextStyle::Heading, Theme::kPanel, TextAlignment::MiddleCenter);
    time->wrap = false;

    // The speed buttons and the end of the day sit in a row under the stats, at the left.
    RectTransform& controls = Kit::Rect(top, "TimeControls", kTopLeft, kTopLeft, kTopLeft, {40.0f, -344.0f}, {708.0f, 124.0f});
    Node& row = controls.GetNode();
    auto place = [](Engine::Button* button, float x) {
        button->GetComponent<RectTransform>()->Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {x, 0.0f}, {120.0f, 120.0f});
        return button;
    };
    Engine::Button* pause = place(ShellTemplates::IconButton(row, "Pause", ShellTemplates::Art::kPause, Theme::kPrimary, {}, 120.0f), 60.0f);
    Engine::Button* play = place(ShellTemplates::IconButton(row, "Play", ShellTemplates::Art::kPlay, Theme::kPrimary, {}, 120.0f), 196.0f);
    Engine::Button* fast = place(ShellTemplates::IconButton(row, "Fast", ShellTemplates::Art::kFast, Theme::kPrimary, {}, 120.0f), 332.0f);
    // Wide enough for its bold label beside the icon, and still clear of the clock.
    auto* skip = Kit::MakeButton(row, "SkipDay", "END DAY", Vornel::UI::ButtonStyle::Primary, {300.0f, 120.0f}, {});
    skip->GetComponent<RectTransform>()->Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {558.0f, 0.0f}, {300.0f, 120.0f});
    Kit::Tint(*skip, Theme::kAccent, Theme::Hex(0xD95447));
    skip->textComponent->GetRectTransform().Stretch(84.0f, 0.0f, 16.0f, 0.0f);
    Kit::Icon(skip->GetNode(), "Icon", ShellTemplates::Art::kSkip, {-105.0f, 0.0f}, 60.0f);
    for (Engine::Button* button : {pause, play, fast}) button->colors.disabledColor = Theme::kInk;

    // A tap on the dial opens and closes the running project's panel.
    auto* faceButton = face->GetNode().AddComponent<Engine::Button>();
    faceButton->targetGraphic = face;
    Kit::Tint(*faceButton, Engine::Color::White(), Theme::kPanelAlt);
    faceButton->colors.disabledColor = Engine::Color::White();
    ResearchPanel research = BuildResearchPanel(node);
    auto* panelAnimator = node.AddComponent<Engine::Animator>();
    panelAnimator->SetController(Engine::Assets::Load<Engine::AnimatorController>(ShellTemplates::Anim::kClockPanel));

    auto* clock = node.AddComponentWith<ClockUI>([&](ClockUI& c) {
        c.hourHand = &hour->GetNode();
        c.minuteHand = &minute->GetNode();
        c.nightRadicalTimer = nightFill;
        c.currentTimeText = time;
        c.skipDayButton = skip;
        c.pauseButton = pause;
        c.playButton = play;
        c.fastForwardButton = fast;
        c.superForwardButton = nullptr;
        c.animator = panelAnimator;
        c.viewQuestRequirementsButton = faceButton;
        c.questRequirementContaner = research.rows.front()->GetNode().Parent();
        c.questNameText = research.name;
        for (ClockRequirementUI* row : research.rows) c.clockRequirements.emplace_back(row);
        c.claimRewardButton = research.claim;
        c.questCompleteImage = research.completed;
        c.researchtimer = research.deadline;
        c.researchtimerAnim = research.deadlineAnimator;
        c.researchQuestsObjects = research.prompt;
        c.researchQuestButton = research.promptButton;
    });
    // The lab's menus open from the menu bar, so the prompt and the claim are wired to what the
    // bar and the running project do.
    clock->Keep(research.promptButton->onClick.Add([bar] {
        if (bar) bar->OpenResearchProjectScreen();
    }));
    clock->Keep(research.claim->onClick.Add([] {
        if (!Vornel::Quests::QuestManager::Exist()) return;
        Vornel::Quests::QuestManager& quests = *Vornel::Quests::QuestManager::instance;
        std::vector<Vornel::Quests::ActiveQuest>* running = quests.ActiveResearchQuests();
        if (running != nullptr && !running->empty()) quests.CollectReward(running->front());
    }));
    // What the speed buttons do to the clock is this lab's choice: stop, normal and three times.
    auto speed = [](float modifier) {
        if (!Vornel::DaySimulator::Exist()) return;
        Vornel::DaySimulator& day = *Vornel::DaySimulator::instance;
        if (modifier == 0.0f) {
            day.Pause();
            return;
        }
        day.UnPause();
        day.TimeModifier(modifier);
    };
    clock->Keep(pause->onClick.Add([speed] { speed(0.0f); }));
    clock->Keep(play->onClick.Add([speed] { speed(1.0f); }));
    clock->Keep(fast->onClick.Add([speed] { speed(3.0f); }));
    play->interactable = false;
    return clock;
}

// A menu the lab's parts put in the UI canvas's menu layer, or none.
template <class T>
T* Menu(const char* name) {
    using Vornel::UI::GameUiTemplates;
    Node* node = Engine::World::Current().Find(std::string(GameUiTemplates::kGameUiCanvas) + "/" + GameUiTemplates::kMenuLayer + "/" + name);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

// The bar's buttons, left to right.
struct BarEntry {
    const char* name;
    const char* art;
    const char* caption;
    Engine::Color disc;
};

NewHamburgerMenu* BuildMenuBar(Node& bottom) {
    // A long caption sits between short ones: captions reach a little into their neighbours' room.
    const BarEntry entries[] = {
        {"CultureDish", ShellTemplates::Art::kDish, "CULTURE DISH", Theme::kFeed},
        {"ResearchProjects", ShellTemplates::Art::kResearch, "RESEARCH", Theme::kReputation},
        {"Equipment", "Lab/Equipment/Art/IconEquipment", "EQUIPMENT", Theme::kAccent},
        {"LabMembers", ShellTemplates::Art::kTeam, "LAB MEMBERS", Theme::kPrimary},
        {"Achievements", ShellTemplates::Art::kTrophy, "ACHIEVEMENTS", Theme::kGrant},
        {"Freezer", ShellTemplates::Art::kFreezer, "FREEZER", Theme::Hex(0x3F7FD8)},
        {"Settings", ShellTemplates::Art::kGear, "SETTINGS", Theme::kInk},
    };
    constexpr float kBarWidth = 1048.0f;
    constexpr float kBarHeight = 224.0f;
    Kit::Panel panel = Kit::MakePanel(bottom, "MenuBar", {kBarWidth, kBarHeight});
    panel.root->Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {kBarWidth, kBarHeight});
    RectTransform& row = Kit::Fill(panel.body->GetNode(), "Buttons", 4.0f, 56.0f, 4.0f, 0.0f);
    auto* layout = row.GetNode().AddComponent<Engine::HorizontalLayoutGroup>();
    // Each button gets an equal share of the bar, however many this lab has.
    layout->childAlignment = Engine::ChildAlignment::MiddleCenter;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = false;
    const float slot = (kBarWidth - 8.0f) / static_cast<float>(std::size(entries));
    std::vector<Engine::Button*> buttons;
    for (const BarEntry& entry : entries)
        buttons.push_back(ShellTemplates::SlotIconButton(row.GetNode(), entry.name, entry.art, entry.caption, entry.disc, slot));
    return panel.root->GetNode().AddComponentWith<NewHamburgerMenu>([&](NewHamburgerMenu& bar) {
        bar.cultureDishButton = buttons[0];
        bar.researchProjectButton = buttons[1];
        bar.equipmentButton = buttons[2];
        bar.labMemberButton = buttons[3];
        bar.achivementButton = buttons[4];
        bar.freezerButton = buttons[5];
        bar.freezerMenu = Menu<Vornel::UI::PopUpMenuEditorController>(Vornel::Lab::FreezerMenuTemplate::kFreezerMenu);
        bar.settingsButton = buttons[6];
        bar.settingMenu = Menu<LabSettingsMenuUI>(LabSettingsMenuTemplate::kLabSettingsMenu);
        bar.informationGlossaryMenu = Menu<Vornel::UI::InformationGlossary>(Vornel::UI::MenuTemplates::kInformationGlossary);
        bar.hideButtonsWithoutScreens = true;
    });
}

// The older sliding menu beside the bar: a round toggle at the right over the bar, and the panel
// of six menu buttons it slides in from the right edge above it.
HamburgerUI* BuildSlidingMenu(Node& bottom, NewHamburgerMenu& bar) {
    using Vornel::UI::PopUpMenuEditorController;
    // The bar finds most of its menus only as it starts; these are where it finds them.
    auto found = [](const char* path) -> PopUpMenuEditorController* {
        Node* node = Engine::World::Current().Find(path);
        return node != nullptr ? node->GetComponent<PopUpMenuEditorController>() : nullptr;
    };
    PopUpMenuEditorController* researchMenu = found(NewHamburgerMenu::kResearchMenuPath);
    auto* supplierMenu = Menu<Vornel::UI::SupplierUIMenu>(Vornel::UI::MenuTemplates::kSupplierUIMenu);
    PopUpMenuEditorController* settingMenu = bar.GetMenu(NewHamburgerMenu::MenuButtons::Settings);
    PopUpMenuEditorController* equipmentMenu = found(NewHamburgerMenu::kEquipmentMenuPath);
    PopUpMenuEditorController* achievementMenu = found(NewHamburgerMenu::kAchievementsMenuPath);
    PopUpMenuEditorController* membersMenu = found(NewHamburgerMenu::kLabMembersMenuPath);
    const int shown = (researchMenu != nullptr) + (supplierMenu != nullptr) + (settingMenu != nullptr) +
                      (equipmentMenu != nullptr) + (achievementMenu != nullptr) + (membersMenu != nullptr);
    // Two buttons a row, the panel as tall as its rows.
    const float height = 48.0f + 216.0f * static_cast<float>((shown + 1) / 2);
    RectTransform& area = Kit::Rect(bottom, "SlidingMenu", {1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {-48.0f, 420.0f}, {460.0f, height});
    Node& node = area.GetNode();
    Kit::Panel panel = Kit::MakePanel(node, "Panel", {460.0f, height});
    panel.root->Set({0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, {520.0f, 0.0f}, {0.0f, 0.0f});
    RectTransform& grid = Kit::Fill(panel.body->GetNode(), "Buttons", 16.0f, 24.0f, 16.0f, 24.0f);
    auto* layout = grid.GetNode().AddComponent<Engine::GridLayoutGroup>();
    layout->cellSize = {210.0f, 216.0f};
    layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    // A button only for a menu this lab has, so the grid closes up around the missing ones.
    auto button = [&](const void* menu, const char* name, const char* art, const char* caption, Engine::Color disc) -> Engine::Button* {
        if (menu == nullptr) return nullptr;
        Node& cell = Kit::Rect(grid.GetNode(), name, kCentre, kCentre, kCentre, {0.0f, 0.0f}, {210.0f, 216.0f}).GetNode();
        // As in the bar: two-word captions on two lines, so neighbours in a row keep apart.
        Engine::Button* made = ShellTemplates::SlotIconButton(cell, "Button", art, caption, disc, 190.0f);
        made->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 20.0f});
        return made;
    };
    Engine::Button* settings = button(settingMenu, "Settings", ShellTemplates::Art::kGear, "SETTINGS", Theme::kInk);
    Engine::Button* suppliers = button(supplierMenu, "Suppliers", ShellTemplates::Art::kSuppliers, "SUPPLIERS", Theme::kPrimary);
    Engine::Button* equipment = button(equipmentMenu, "Equipment", "Lab/Equipment/Art/IconEquipment", "EQUIPMENT", Theme::kAccent);
    Engine::Button* research = button(researchMenu, "Research", ShellTemplates::Art::kResearch, "RESEARCH", Theme::kReputation);
    Engine::Button* achievements = button(achievementMenu, "Achievements", ShellTemplates::Art::kTrophy, "ACHIEVEMENTS", Theme::kGrant);
    Engine::Button* members = button(membersMenu, "LabMembers", ShellTemplates::Art::kTeam, "LAB MEMBERS", Theme::kPrimary);

    Engine::Button* toggle = ShellTemplates::IconButton(node, "Toggle", ShellTemplates::Art::kMenu, Theme::kPrimary, {}, 120.0f);
    toggle->GetComponent<RectTransform>()->Set({1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -24.0f}, {120.0f, 120.0f});

    // On the game's time, as the day's end and the night it follows are.
    auto* animator = node.AddComponentWith<Engine::Animator>([](Engine::Animator& a) {
        a.SetController(Engine::Assets::Load<Engine::AnimatorController>(ShellTemplates::Anim::kSlidingMenu));
    });
    return node.AddComponentWith<HamburgerUI>([&](HamburgerUI& h) {
        h.menuButton = toggle;
        h.animator = animator;
        h.settingsButton = settings;
        h.settingMenu = settingMenu;
        h.informationGlossaryMenu = bar.informationGlossaryMenu;
        h.supplierButton = suppliers;
        h.supplierMenu = supplierMenu;
        h.equiplmentsButton = equipment;
        h.equipmentMenu = equipmentMenu;
        h.researchProjectButton = research;
        h.researchProjectUI = researchMenu;
        h.achivementButton = achievements;
        h.achivementMenu = achievementMenu;
        h.labMemberButton = members;
        h.labMemeberUI = membersMenu;
        h.hideButtonsWithoutScreens = true;
    });
}

void BuildRoomHoverText(Node& canvas) {
    RectTransform& pill = Kit::Rect(canvas, "RoomHoverText", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 400.0f}, {560.0f, 100.0f});
    auto* image = pill.GetNode().AddComponent<Engine::Image>();
    image->sprite = Kit::Art(Theme::Art::kPill);
    image->type = Engine::Image::Type::Sliced;
    image->color = Theme::kInk;
    image->raycastTarget = false;
    Engine::Text* label = Kit::FillLabel(pill.GetNode(), "Text", "", TextStyle::Heading, Theme::kPanel, TextAlignment::MiddleCenter);
    label->wrap = false;
    auto* animator = pill.GetNode().AddComponent<Engine::Animator>();
    animator->SetController(Engine::Assets::Load<Engine::AnimatorController>(ShellTemplates::Anim::kHoverText));
    pill.GetNode().AddComponentWith<RoomHoverText>([&](RoomHoverText& r) {
        r.doNotDestoryOnLoad = false;
        r.theDisplayText = label;
        r.anim = animator;
        r.defaultText = "Drop on a station";
    });
}

// The research-project boxes hang from the top border on the UI canvas: they keep clear of a notch
// with it. The rest of that canvas (fade, menus, popups) still covers the whole screen.
void FitProjectBoxesToSafeArea(Engine::World& world) {
    Node* canvas = world.Find(Vornel::UI::GameUiTemplates::kGameUiCanvas);
    Node* boxes = canvas ? canvas->FindChild(Vornel::Quests::ProjectsUiTemplates::kProjectsHud) : nullptr;
    if (!boxes || canvas->FindChild("SafeArea")) return;
    Node& safeArea = Kit::Fill(*canvas, "SafeArea").GetNode();
    safeArea.SetSiblingIndex(boxes->SiblingIndex());
    boxes->SetParent(&safeArea, false);
    canvas->AddComponent<CanvasHelper>();
}

// Rewards fly to the HUD piece that counts them: grant and reputation to their chips, a station's
// work to the gauge it feeds, cells to the dish button. Without these every icon is skipped and its
// reward paid on the spot, unseen.
void PointRewardsAtTheHud(Engine::World& world, Node& hud) {
    using Vornel::UI::GameUiTemplates;
    Node* root = world.Find(std::string(GameUiTemplates::kGameUiCanvas) + "/" + GameUiTemplates::kRewardLayer + "/RewardVisualController");
    auto* visuals = root == nullptr ? nullptr : root->GetComponent<Vornel::UI::RewardVisualController>();
    if (visuals == nullptr) return;
    auto rect = [&](const char* name) -> RectTransform* {
        Node* node = Qev::TransformExtension::FindDeepChild(hud, name);
        return node == nullptr ? nullptr : node->GetComponent<RectTransform>();
    };
    visuals->grantsUIObject = rect("Grant");
    visuals->reputationObject = rect("Reputation");
    visuals->productivityObject = rect("ProductivityIcon");
    visuals->staffHappinessObject = rect("StaffHappinessIcon");
    visuals->cellHappinessObject = rect("CellHappinessIcon");
    visuals->feedObject = rect("FeedIcon");
    visuals->cellsUIObject = rect("CultureDish");
    visuals->freezerObject = rect("Freezer");
}

Qev::SimpleAudioEvent* Sound(const char* name) {
    return Engine::Assets::Load<Qev::SimpleAudioEvent>(std::string("Data/Audio/SFX/") + name);
}

// Every button of the bar and the sliding menu clicks as it is pressed.
void Clicks(Node& root) {
    Qev::SimpleAudioEvent* click = Sound("SFX_Click");
    for (Engine::Button* button : root.GetComponentsInChildren<Engine::Button>(true))
        button->GetNode().AddComponentWith<Vornel::Audio::SimpleButtonAudioScript>(
            [&](Vornel::Audio::SimpleButtonAudioScript& s) { s.sfx = click; });
}

void AddHud(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    Engine::Layers::SetName(Vornel::LabRooms::kStationLayer, Vornel::LabRooms::kStationLayerName);
    Node& canvasNode = ShellTemplates::MakeCanvas(world, "LabHUD", 0);
    auto* canvas = canvasNode.GetComponent<Engine::Canvas>();
    // The borders and their labels keep clear of a notch and rounded corners; the blocker still
    // covers the whole screen.
    Vornel::Shell::SafeAreaSettings::Apply(canvas->ScaleFactor());
    Node& safeArea = Kit::Fill(canvasNode, "SafeArea").GetNode();
    canvasNode.AddComponent<CanvasHelper>();
    FitProjectBoxesToSafeArea(world);
    Node& top = Kit::Rect(safeArea, "Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 520.0f}).GetNode();
    Node& bottom = Kit::Rect(safeArea, "Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 320.0f}).GetNode();
    // A soft shelf under the top row, so the rooms behind never crowd the numbers.
    Kit::Panel shelf = Kit::MakePanel(top, "Shelf", {1160.0f, 520.0f}, {}, Theme::WithAlpha(Theme::kPanelAlt, 0.94f));
    shelf.root->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 40.0f}, {1160.0f, 540.0f});
    shelf.body->raycastTarget = false;
    GrantAndRepUI* grant = BuildGrantAndReputation(top);
    LabStatsUI* stats = BuildStats(top, canvas);
    NewHamburgerMenu* bar = BuildMenuBar(bottom);
    ClockUI* clock = BuildClock(top, bar);
    // Under the clock, while the medium runs out.
    Engine::Text* feedEmpty = ShellTemplates::PlacedLabel(top, "FeedWarning", "", TextStyle::Label, Theme::kDanger, {1.0f, 1.0f},
                                                          {-180.0f, -470.0f}, {300.0f, 48.0f}, true);
    feedEmpty->wrap = false;
    feedEmpty->raycastTarget = false;
    feedEmpty->GetNode().AddComponentWith<TempFeedWarning>([](TempFeedWarning& w) { w.feedlevel = Variable("FEED_COUNT"); });
    HamburgerUI* slidingMenu = BuildSlidingMenu(bottom, *bar);
    Clicks(bottom);
    // The lab's door chime, once each time the lab opens.
    canvasNode.AddComponentWith<SimplePlayAudioOnWake>([](SimplePlayAudioOnWake& s) { s.sfx = Sound("SFX_Arrive"); });
    BuildRoomHoverText(safeArea);
    // Over the HUD and the lab, under the UI canvas's popups and stories.
    Engine::Image* blocker = Kit::Scrim(canvasNode, "InteractionBlocker", Theme::WithAlpha(Theme::kPanel, 0.0f), true);
    blocker->GetNode().SetActive(false);
    canvasNode.AddComponentWith<InteractionBlocker>([&](InteractionBlocker& b) {
        b.doNotDestoryOnLoad = false;
        b.blockingLayer = &blocker->GetNode();
    });
    canvasNode.AddComponentWith<Temp_UIManager>([&](Temp_UIManager& t) {
        t.doNotDestoryOnLoad = false;
        t.hamburgerUI = slidingMenu;
        t.labStatsUI = stats;
        t.freezerUI = Menu<FreezerUI>(Vornel::Lab::FreezerMenuTemplate::kFreezerMenu);
        t.grantAndRepUI = grant;
        t.clockUI = clock;
    });
    auto* border = safeArea.AddComponent<Engine::Animator>();
    border->SetController(Engine::Assets::Load<Engine::AnimatorController>(ShellTemplates::Anim::kLabBorder));
    canvasNode.AddComponentWith<LabUIManager>([&](LabUIManager& m) {
        // Each visit of the lab brings a fresh root with that visit's panels.
        m.doNotDestoryOnLoad = false;
        m.hamburgerUI = bar;
        m.menuButtons = bar;
        m.grantAndRepUI = grant;
        m.labStatsUI = stats;
        m.clockUI = clock;
        m.surroundUIAnimator = border;
        m.pointerDownUpLayerMask = Engine::Layers::Bit(Vornel::LabRooms::kStationLayer);
    });
    PointRewardsAtTheHud(world, canvasNode);
}

const Vornel::LabScenePart hudPart(800, "HUD", AddHud);

}  // namespace
