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
#include "gameui/Theme.h"
#include "presentation/movement/ScaleToAndBack.h"
#include "presentation/widgets/IntSlidingNumberText.h"
#include "presentation/widgets/LerpToSlider.h"
#include "shell/hud/ClockUI.h"
#include "shell/hud/GrantAndRepUI.h"
#include "gameui/InteractionBlocker.h"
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
#include "engine/physics/Layers.h"
#include "lab/LabRooms.h"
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
    Engine::Text* outOf = ShellTemplates::PlacedLabel(panel.GetNode(), "ReputationText", "", TextStyle::Label, Theme::kReputation,
                                                      {0.0f, 1.0f}, {515.0f, -168.0f}, {300.0f, 48.0f}, true);
    outOf->raycastTarget = false;
    return panel.GetNode().AddComponentWith<GrantAndRepUI>([&](GrantAndRepUI& g) {
        g.grantText = sliding;
        g.grantTextScale = pulse;
        g.reputationSlider = bar;
        g.reputationText = outOf;
    });
}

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
        numbers[i] = ShellTemplates::PlacedLabel(panel.GetNode(), std::string(rows[i].name) + "Number", "", TextStyle::Caption,
                                                 Theme::kInk, {0.0f, 0.0f}, {x + 80.0f, -40.0f}, {170.0f, 36.0f}, true);
        numbers[i]->wrap = false;
        titles[i] = ShellTemplates::PlacedLabel(panel.GetNode(), std::string(rows[i].name) + "Title", rows[i].title, TextStyle::Caption,
                                                Theme::kMutedText, {0.0f, 0.0f}, {x + 80.0f, -72.0f}, {170.0f, 32.0f});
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
    });
    stats->Keep(button->onClick.Add([stats] { stats->ViewTextOverviews(); }));
    return stats;
}

ClockUI* BuildClock(Node& top) {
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
    });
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
    const BarEntry entries[] = {
        {"CultureDish", ShellTemplates::Art::kDish, "CULTURE DISH", Theme::kFeed},
        {"ResearchProjects", ShellTemplates::Art::kResearch, "RESEARCH", Theme::kReputation},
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
        bar.freezerButton = buttons[2];
        bar.freezerMenu = Menu<Vornel::UI::PopUpMenuEditorController>(Vornel::Lab::FreezerMenuTemplate::kFreezerMenu);
        bar.settingsButton = buttons[3];
        bar.settingMenu = Menu<LabSettingsMenuUI>(LabSettingsMenuTemplate::kLabSettingsMenu);
        bar.informationGlossaryMenu = Menu<Vornel::UI::InformationGlossary>(Vornel::UI::MenuTemplates::kInformationGlossary);
        bar.hideButtonsWithoutScreens = true;
    });
}

// The older sliding menu beside the bar: a round toggle at the right over the bar, and the panel
// of six menu buttons it slides in from the right edge above it.
HamburgerUI* BuildSlidingMenu(Node& bottom, NewHamburgerMenu& bar) {
    using Vornel::UI::PopUpMenuEditorController;
    Node* researchNode = Engine::World::Current().Find(NewHamburgerMenu::kResearchMenuPath);
    PopUpMenuEditorController* researchMenu = researchNode != nullptr ? researchNode->GetComponent<PopUpMenuEditorController>() : nullptr;
    auto* supplierMenu = Menu<Vornel::UI::SupplierUIMenu>(Vornel::UI::MenuTemplates::kSupplierUIMenu);
    PopUpMenuEditorController* settingMenu = bar.GetMenu(NewHamburgerMenu::MenuButtons::Settings);
    PopUpMenuEditorController* equipmentMenu = bar.GetMenu(NewHamburgerMenu::MenuButtons::Equipment);
    PopUpMenuEditorController* achievementMenu = bar.GetMenu(NewHamburgerMenu::MenuButtons::Achievements);
    PopUpMenuEditorController* membersMenu = bar.GetMenu(NewHamburgerMenu::MenuButtons::LabMembers);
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
    Engine::Button* equipment = button(equipmentMenu, "Equipment", ShellTemplates::Art::kEquipment, "EQUIPMENT", Theme::kGrant);
    Engine::Button* research = button(researchMenu, "Research", ShellTemplates::Art::kResearch, "RESEARCH", Theme::kReputation);
    Engine::Button* achievements = button(achievementMenu, "Achievements", ShellTemplates::Art::kTrophy, "ACHIEVEMENTS", Theme::kAccent);
    Engine::Button* members = button(membersMenu, "LabMembers", ShellTemplates::Art::kTeam, "LAB MEMBERS", Theme::kFeed);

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
    RectTransform& pill = Kit::Rect(canvas, "RoomHoverText", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 200.0f}, {560.0f, 100.0f});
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
    Node& top = Kit::Rect(canvasNode, "Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 520.0f}).GetNode();
    Node& bottom = Kit::Rect(canvasNode, "Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 320.0f}).GetNode();
    // A soft shelf under the top row, so the rooms behind never crowd the numbers.
    Kit::Panel shelf = Kit::MakePanel(top, "Shelf", {1160.0f, 520.0f}, {}, Theme::WithAlpha(Theme::kPanelAlt, 0.94f));
    shelf.root->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 40.0f}, {1160.0f, 540.0f});
    shelf.body->raycastTarget = false;
    GrantAndRepUI* grant = BuildGrantAndReputation(top);
    LabStatsUI* stats = BuildStats(top, canvas);
    ClockUI* clock = BuildClock(top);
    // Under the clock, while the medium runs out.
    Engine::Text* feedEmpty = ShellTemplates::PlacedLabel(top, "FeedWarning", "", TextStyle::Label, Theme::kDanger, {1.0f, 1.0f},
                                                          {-180.0f, -470.0f}, {300.0f, 48.0f}, true);
    feedEmpty->wrap = false;
    feedEmpty->raycastTarget = false;
    feedEmpty->GetNode().AddComponentWith<TempFeedWarning>([](TempFeedWarning& w) { w.feedlevel = Variable("FEED_COUNT"); });
    NewHamburgerMenu* bar = BuildMenuBar(bottom);
    HamburgerUI* slidingMenu = BuildSlidingMenu(bottom, *bar);
    Clicks(bottom);
    // The lab's door chime, once each time the lab opens.
    canvasNode.AddComponentWith<SimplePlayAudioOnWake>([](SimplePlayAudioOnWake& s) { s.sfx = Sound("SFX_Arrive"); });
    BuildRoomHoverText(canvasNode);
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
    auto* border = canvasNode.AddComponent<Engine::Animator>();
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
}

const Vornel::LabScenePart hudPart(800, "HUD", AddHud);

}  // namespace
