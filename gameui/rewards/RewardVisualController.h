#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/singleton/Singleton.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "presentation/easing/EasingLerp.h"
#include "gameui/rewards/RewardType.h"
#include "staff/roster/StaffMemberActivity.h"

namespace Vornel::Staff {
class StaffMember;
}

namespace Vornel::UI {

class RewardVisual;
class StaffRoomBubble;
class WorkCompletedBubble;

// When the lab earns something the player sees it fly: icons copied from the source picture travel
// on a curve to the HUD element that counts the gain and shrink on the way, and the element pulses
// as each one lands. A station's finished work first pops up as a bubble over the staff member.
// The caller's callback runs one gap after the last icon set off, before it lands. Icons come from
// a fixed pool the scene fills: none is made or destroyed in play. A reward that cannot fly (no
// source, no target, no icons, the controller switched off) is reported and pays at once, and a
// launch or a flight cut short by the controller or an icon going off pays and hands its icons
// back, so a payment waiting on it is never lost and the pool never shrinks.
class RewardVisualController : public Qev::Singleton<RewardVisualController> {
public:
    using Callback = std::function<void()>;

    struct MovementSettings : Engine::Serializable {
        void VisitFields(Engine::FieldVisitor& v) override;

        // How fast an icon shrinks, in scale units per second.
        float lerpSpeed = 1.0f;
        bool scaleDestinationObjectOnArrival = true;
        // Below 1 the target swells on each arrival (0.8 peaks at 1.2), above 1 it shrinks.
        float destinationObjectScaleAmmount = 0.8f;
        Qev::EasingLerp destinationObjectScale{Qev::EasingLerps::Quad, Qev::EasingLerps::EaseOut};
    };

    RewardVisualController() = default;
    ~RewardVisualController() override = default;

    void CreateRewardVisuals(Engine::RectTransform* originalObject, Engine::RectTransform* destinationObject,
                             int ammount = 1, Callback onComplete = {}, bool aboveRewardPopup = false);
    // The HUD counter of a reward kind; none when that target is not set.
    Engine::RectTransform* GetMoveTo(Quests::RewardType rewardType) const;
    // The HUD gauge a station's finished work flies to; none, with a warning, for an activity that
    // is no station's or whose work shows nowhere (idle, resting, research papers).
    Engine::RectTransform* GetMoveTo(Staff::StaffMemberActivity activity) const;
    // position is a screen point, its z the distance from the camera. False, with nothing shown,
    // without a destination.
    bool PlayWorkCompleted(glm::vec3 position, Engine::Sprite* workCompletedSprite,
                           Engine::RectTransform* destinationObject, Callback onComplete = {});
    StaffRoomBubble* PlayStaffRoomBubble(Staff::StaffMember* staffMember);
    void BubbleCompleted(WorkCompletedBubble* bubble, Engine::RectTransform* destinationObject, Callback onComplete);
    // An icon landed: back to the pool, and the target pulses.
    void FlyToObjectCompleted(RewardVisual* completedObject, Engine::RectTransform* flyToObject);
    // Icons flying now.
    int IconsInFlight() const { return inFlight_; }

    Engine::RectTransform* GrantsUIObject() const { return grantsUIObject.Get(); }
    Engine::RectTransform* BoostUIObject() const { return boostUIObject.Get(); }
    Engine::RectTransform* CellsUIObject() const { return cellsUIObject.Get(); }
    Engine::RectTransform* FreezerObject() const { return freezerObject.Get(); }
    Engine::RectTransform* ReputationObject() const { return reputationObject.Get(); }
    Engine::RectTransform* ProductivityObject() const { return productivityObject.Get(); }
    Engine::RectTransform* CellHappinessObject() const { return cellHappinessObject.Get(); }
    Engine::RectTransform* StaffHappinessObject() const { return staffHappinessObject.Get(); }
    Engine::RectTransform* FeedObject() const { return feedObject.Get(); }

    Engine::Ref<Engine::Canvas> canvas{};
    Engine::Ref<Engine::Node> AboveRewardsTransform{};
    Engine::Ref<Engine::Node> belowSurroundUITransform{};
    MovementSettings movementSettings{};
    float delayBetweenObjects = 0.1f;
    Engine::Ref<Qev::SimpleAudioEvent> objectCreationAudio{};
    Engine::Ref<Engine::RectTransform> grantsUIObject{};
    Engine::Ref<Engine::RectTransform> boostUIObject{};
    Engine::Ref<Engine::RectTransform> cellsUIObject{};
    Engine::Ref<Engine::RectTransform> freezerObject{};
    Engine::Ref<Engine::RectTransform> reputationObject{};
    Engine::Ref<Engine::RectTransform> productivityObject{};
    Engine::Ref<Engine::RectTransform> cellHappinessObject{};
    Engine::Ref<Engine::RectTransform> staffHappinessObject{};
    Engine::Ref<Engine::RectTransform> feedObject{};
    // Names of the registered templates the bubbles are made from.
    std::string bubbleTemplate{};
    std::string staffRoomBubbleTemplate{};
    // The idle icons; an icon leaves the pool while it flies.
    std::vector<Engine::Ref<RewardVisual>> rewardVisualObjects{};
    // Each target's running pulse.
    std::vector<std::pair<Engine::Ref<Engine::RectTransform>, Engine::RoutineHandle>> scaleRoutines{};

protected:
    void OnDisabled() override;

private:
    Engine::Routine InitializeRewardVisuals(Engine::Ref<Engine::RectTransform> originalObject,
                                            Engine::Ref<Engine::RectTransform> destinationObject, int ammount,
                                            int launch, bool aboveRewardPopup);
    // Runs the launch's callback once, whether its routine ended or was cut short.
    void FinishLaunch(int launch);
    Engine::Routine ScaleDestinationObject(Engine::Ref<Engine::RectTransform> target);
    Engine::RoutineHandle* PulseOf(Engine::RectTransform* target);

    int inFlight_ = 0;
    // The callbacks of the launches still sending icons, by launch number.
    std::vector<std::pair<int, Callback>> launches_{};
    int lastLaunch_ = 0;
};

}  // namespace Vornel::UI
