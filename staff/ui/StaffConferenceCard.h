#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/variables/FloatVariable.h"

namespace Vornel::Staff {

class StaffUpgradeBase;

// One course of the staff menu's course list: its name, price, length and what it improves (rows
// of "+"), and the button that sends the selected member on it. Once taken, the card stays locked
// for delayBetweenCourse times the course's length, whoever went; the lock ends with the lab.
class StaffConferenceCard : public Engine::Component {
public:
    StaffConferenceCard() = default;
    ~StaffConferenceCard() override = default;

    void ActivateCard();
    void OnSendOnCourseButtonPressed();
    void OnSentOnCourse();
    void NotEnoughGrantsAnimation();
    static void UpdateTicks(Engine::Text* label, int amount);
    void UpdateBackINXDaysText();
    void SetFinishTime(float time);
    void WaitForFinish();
    bool IsLocked() const { return unlockTime >= 0.0f; }

    void OnCreated() override;

    Engine::Ref<StaffUpgradeBase> upgradeSettings{};
    Engine::Ref<Engine::Text> courseNameText{};
    Engine::Ref<Engine::Text> grantsText{};
    Engine::Ref<Engine::Text> clockText{};
    Engine::Ref<Engine::Text> experenceTicks{};
    Engine::Ref<Engine::Text> productivityTicks{};
    Engine::Ref<Engine::Text> reputationTicks{};
    Engine::Ref<Engine::Button> sendOnCourseButton{};
    Engine::Ref<Engine::Node> backInXDaysObject{};
    std::string upgradeAnimationTemplate{};
    Engine::Ref<Engine::Image> courseImage{};
    Engine::Ref<Engine::Image> cardBG{};
    Engine::Ref<Engine::Animator> anim{};
    float unlockTime = -1.0f;
    Engine::Ref<Qev::Variables::FloatVariable> delayBetweenCourse{};
    // The card's face while open and while locked.
    Engine::Color openColor = Engine::Color::White();
    Engine::Color lockedColor{0.82f, 0.85f, 0.9f, 1.0f};

private:
    void ShowPriceAndLength(bool shown);

    Engine::Subscription ticks_{};
};

}  // namespace Vornel::Staff
