#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "presentation/widgets/LerpToNumber.h"

namespace Vornel::Staff {
class StaffMember;
class StaffMemberDataAsset;
}  // namespace Vornel::Staff

namespace Vornel::UI {

// The gauge over a staff member resting in the staff room: its number eases towards the member's
// energy over its most, and the gauge is drawn at that scale over the member's head, fading with
// the member. Filling up plays "OnComplete" once; a member who arrives full starts "Complete". It
// fades away over a second once the member leaves the room (or another record takes the character).
class StaffRoomBubble : public Qev::LerpToNumber {
public:
    static inline const std::string COMPLETE_TRIGGER = "Complete";
    static inline const std::string ON_COMPLETE_TRIGGER = "OnComplete";
    // The animation event that calls End.
    static inline const std::string END_EVENT = "End";
    static constexpr float FADE_TIME = 1.0f;
    // How far above the member's grab point the gauge sits, in grab points.
    static constexpr float HEIGHT_OVER_GRAB_POINT = 1.3f;

    StaffRoomBubble() = default;
    ~StaffRoomBubble() override = default;

    void Initialize(Staff::StaffMember* member, Engine::Canvas* newCanvas);
    // The end of the bubble's animation: it stops following the member and fades away.
    void End();
    void UpdateBubble();

    void OnCreated() override;
    void OnFrame() override;
    // The member's fade steps after every frame step: the bubble takes its alpha once it has.
    void OnLateFrame() override;

    Engine::Ref<Engine::Animator> bubbleAnimator{};
    Engine::Ref<Qev::SimpleAudioEvent> onCompleteAudio{};
    Engine::Ref<Staff::StaffMember> staffMember{};
    Engine::Ref<Engine::Canvas> canvas{};
    Engine::Ref<Staff::StaffMemberDataAsset> storedStaffMember{};
    Engine::Ref<Engine::CanvasGroup> canvasGroup{};
    bool isComplete = false;
    bool shouldUpdate = true;

private:
    bool StillResting() const;
    void FollowAlpha();
    void StopAndFade();
    Engine::Routine FadeAndDestroy();
    void Trigger(const std::string& name);

    Engine::RoutineHandle fade_{};
};

}  // namespace Vornel::UI
