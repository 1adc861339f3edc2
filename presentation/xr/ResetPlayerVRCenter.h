#pragma once

#include <glm/glm.hpp>

#include "engine/core/Node.h"
#include "foundation/singleton/Singleton.h"

namespace Qev::XR {

// Puts a seated player back where they started: once both controller buttons have been held for
// timeToResetPlayer seconds, the rig turns and moves so the tracked head is back at the rig's
// start pose, facing its start heading. Whoever reads the controllers sets the two button flags.
class ResetPlayerVRCenter : public Singleton<ResetPlayerVRCenter> {
public:
    ResetPlayerVRCenter() = default;
    ~ResetPlayerVRCenter() override = default;

    void CheckForButtonDown();
    void UpdateButtonDown();
    void ResetPlayer();

    void OnStarted() override;
    void OnFrame() override;

    float timeToResetPlayer = 5.0f;
    Engine::Ref<Engine::Node> headsetParent;
    Engine::Ref<Engine::Node> headset;
    bool isLeftButtonPressed = false;
    bool isRightButtonPressed = false;
    float bothButtonDownTime = 0.0f;
    glm::vec3 startingHeadsetPos{0.0f};
    // Euler degrees.
    glm::vec3 startingHeadsetRotatoion{0.0f};
};

}  // namespace Qev::XR
