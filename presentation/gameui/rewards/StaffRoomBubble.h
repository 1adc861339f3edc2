#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/audio/SimpleAudioEvent.h"

namespace Vornel::Staff {
class StaffMember;
class StaffMemberDataAsset;
}  // namespace Vornel::Staff

namespace Vornel::UI {

// The gauge over a staff member resting in the staff room: it grows with the member's energy,
// fades with the member, and fades away once the member leaves the room.
//
// The gauge does not follow its member yet: it shows at its template's size until its animation
// ends it.
class StaffRoomBubble : public Engine::Component {
public:
    StaffRoomBubble() = default;
    ~StaffRoomBubble() override = default;

    void Initialize(Staff::StaffMember* member, Engine::Canvas* newCanvas);
    // The end of the bubble's animation: it stops following the member and goes.
    void End();

    Engine::Ref<Engine::Animator> bubbleAnimator{};
    Engine::Ref<Qev::SimpleAudioEvent> onCompleteAudio{};
    Engine::Ref<Staff::StaffMember> staffMember{};
    Engine::Ref<Engine::Canvas> canvas{};
    Engine::Ref<Staff::StaffMemberDataAsset> storedStaffMember{};
    Engine::Ref<Engine::CanvasGroup> canvasGroup{};
    bool isComplete = false;
    bool shouldUpdate = true;
};

}  // namespace Vornel::UI
