#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/AUICloseIfNotSelected.h"
#include "shell/hud/ClockRequirementUI.h"

namespace Vornel::Quests {
class QuestManager;
}

namespace Vornel::Lab {

class HamburgerUI;

// The lab's clock: the working day (9:00 to 17:00 by default) on a dial and as "HH:MM", a fast
// night on the dial with a radial fill while the day clock's night runs ("Night" in the text), the
// skip-day button, the four speed buttons' pressed states, and the panel of the active research
// project, which opens while one runs.
//
// The panel follows the first running project: its title, one row per goal (the rows beyond its
// goals hidden), the days left when it has a time limit, and a completed marker with the claim
// button once its goals are met. While none runs the panel closes and a prompt points at the
// research menu, except during the main tutorial. A clock built without the panel's parts wants
// no quest manager.
class ClockUI : public Qev::UI::AUICloseIfNotSelected {
public:
    static constexpr float hoursToDegrees = 30.0f;
    static constexpr float minutesToDegrees = 6.0f;
    static constexpr float secondsToDegrees = 6.0f;

    ClockUI() = default;
    ~ClockUI() override = default;

    void UpdateGraphicClock();
    void UpdateQuestData();
    void ViewQuestRequirements(bool toOpen);
    void ViewQuestRequirements();
    // "LAST DAY!" with no whole day left, else "1 DAY" or "n DAYS".
    void UpdateResearchTimeClock(float unlockTime);
    void SkipDay();
    void PauseTime();
    void PlayTime();
    void FastForwardTime();
    void SuperForwardTime();
    void ClaimReward() {}

    // The reading of a day fraction between the two hours: whole hours and minutes.
    struct Reading {
        int hours = 0;
        int minutes = 0;
    };
    static Reading ReadingAt(float dayFraction, int startHour, int endHour);
    static std::string DeadlineText(int daysLeft);

    Engine::Ref<Engine::Node> hourHand{};
    Engine::Ref<Engine::Node> minuteHand{};
    Engine::Ref<Engine::Image> nightRadicalTimer{};
    Engine::Ref<Engine::Text> currentTimeText{};
    Engine::Ref<Engine::Button> skipDayButton{};
    Engine::Ref<Engine::Button> viewQuestRequirementsButton{};
    Engine::Ref<Engine::Node> questRequirementContaner{};
    Engine::Ref<Engine::Text> questNameText{};
    std::vector<Engine::Ref<ClockRequirementUI>> clockRequirements{};
    Engine::Ref<Engine::Animator> animator{};
    std::string onClickTrigger = "onClick";
    std::string onCloseTrigger = "onClose";
    Engine::Ref<Quests::QuestManager> questManager{};
    Engine::Ref<Engine::Button> claimRewardButton{};
    Engine::Ref<Engine::Image> questCompleteImage{};
    Engine::Ref<Engine::Button> pauseButton{};
    Engine::Ref<Engine::Button> playButton{};
    Engine::Ref<Engine::Button> fastForwardButton{};
    Engine::Ref<Engine::Button> superForwardButton{};
    Engine::Ref<Engine::Animator> researchQuestsObjects{};
    Engine::Ref<Engine::Button> researchQuestButton{};
    Engine::Ref<HamburgerUI> hamburgerUI{};
    bool isInNightLoop = false;
    bool isRequirementsOpen = false;
    Engine::Ref<Engine::Text> researchtimer{};
    Engine::Ref<Engine::Animator> researchtimerAnim{};

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void PressSpeed(Engine::Button* pressed);
    Engine::Routine NightLoop();
    static void SetZ(Engine::Node* node, float degrees);

    Engine::RoutineHandle nightRoutine_{};
    // The text is only rewritten when the reading changes.
    int shownMinuteOfDay_ = -1;
    // The running project's deadline in game days, and the whole days left last shown for it.
    static constexpr float kNoDeadline = -1.0f;
    static constexpr int kNotShown = -1000000;
    float deadline_ = kNoDeadline;
    int shownDaysLeft_ = kNotShown;
};

}  // namespace Vornel::Lab
