/*
 * Re-places the headset's parent node from the head's local pose once both button flags have
 * stayed set for timeToResetPlayer. OnStarted finds the two nodes by tag, unless they are already
 * set, and records the parent's pose. Each frame then either looks for the nodes or adds up the
 * hold time. ResetPlayer works from the recorded pose, not the current one, so repeated resets do
 * not pile up.
 */
#include "presentation/xr/ResetPlayerVRCenter.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/TransformExtension.h"
#include "presentation/xr/VRDevice.h"

namespace Qev::XR {

void ResetPlayerVRCenter::OnStarted() {
    if (!headsetParent) {
        headsetParent = TransformExtension::FindWithTag(GetWorld(), "HeadsetParent");
        if (!headsetParent) ConsoleLog::PrintWarning("Unable to find headset parent", &LogMessageType::WARNING);
    }
    if (!headset) {
        headset = TransformExtension::FindWithTag(GetWorld(), "MainCamera");
        if (!headset) ConsoleLog::PrintWarning("Unable to find parent", &LogMessageType::WARNING);
    }
    if (Engine::Node* rig = headsetParent.Get()) {
        startingHeadsetPos = rig->GetTransform().Position();
        startingHeadsetRotatoion = rig->GetTransform().EulerAngles();
    }
}

void ResetPlayerVRCenter::OnFrame() {
    // Both nodes are needed; if either is missing, both are looked up again, and the hold time is
    // not counted in that frame.
    if (headset && headsetParent) {
        CheckForButtonDown();
        UpdateButtonDown();
        return;
    }
    // A rig built late is picked up when it comes; its start pose stays the one taken at start.
    headset = TransformExtension::FindWithTag(GetWorld(), "MainCamera");
    headsetParent = TransformExtension::FindWithTag(GetWorld(), "HeadsetParent");
}

void ResetPlayerVRCenter::CheckForButtonDown() { (void)VRDevice::GetDevice(); }

void ResetPlayerVRCenter::UpdateButtonDown() {
    if (!isLeftButtonPressed || !isRightButtonPressed) {
        // Letting go of either button clears the time, so the hold must be unbroken.
        bothButtonDownTime = 0.0f;
        return;
    }
    bothButtonDownTime += Engine::Time::DeltaTime();
    if (bothButtonDownTime >= timeToResetPlayer) {
        ResetPlayer();
        // Counting starts again from zero, so buttons kept down reset the player once per full
        // hold and not on every frame.
        bothButtonDownTime = 0.0f;
    }
}

void ResetPlayerVRCenter::ResetPlayer() {
    ConsoleLog::Print("Reset Player Seat", &LogMessageType::GENERAL, OutputType::Log, false, false, this, VerboseLevel::DEBUG);
    (void)VRDevice::GetDevice();
    Engine::Node* rig = headsetParent.Get();
    Engine::Node* head = headset.Get();
    if (!rig || !head) return;
    const Engine::Transform& h = head->GetTransform();
    // Only the head's yaw is used, so looking up or down does not tilt the rig. With a starting
    // yaw of 90 degrees and the head turned by 30, the rig gets 60.
    const glm::vec3 heading{0.0f, h.LocalEulerAngles().y, 0.0f};
    // The angles are in degrees, while glm builds a quaternion from radians.
    rig->GetTransform().SetRotation(glm::quat(glm::radians(startingHeadsetRotatoion - heading)));
    const glm::vec3 local = h.LocalPosition();
    rig->GetTransform().SetPosition(startingHeadsetPos + glm::vec3(local.x, 0.0f, local.z));
}

}  // namespace Qev::XR
