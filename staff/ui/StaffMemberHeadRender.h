#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace Vornel::Staff {

class CharacterVisual;
class StaffMemberDataAsset;

// One head portrait for the menus: an off-screen character built from a definition and a camera
// over its head that draws into renderTexture.
class StaffMemberHeadRender : public Engine::Component {
public:
    StaffMemberHeadRender() = default;
    ~StaffMemberHeadRender() override = default;

    Engine::RenderTexture* RenderTexture() const { return renderTexture.Get(); }
    // None clears the character; the camera still goes to the head position (cameraOffset then).
    void ShowLabMember(StaffMemberDataAsset* labMember);
    void ClearLabMember() { ShowLabMember(nullptr); }
    void DEBUG_ShowLabMember();

    Engine::Ref<Engine::Camera> renderCamera{};
    Engine::Ref<CharacterVisual> characterVisual{};
    glm::vec3 cameraOffset{0.0f, 0.0f, -10.0f};
    Engine::Ref<Engine::RenderTexture> renderTexture{};
    Engine::Ref<StaffMemberDataAsset> DEBUG_labMember{};
};

}  // namespace Vornel::Staff
