#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "staff/character/CharacterVisual.h"

namespace Vornel::Staff {

class StaffMemberDataAsset;

// A portrait maker: a character of its own and a camera on its head drawing into a texture that
// lists and rows show. The rig stands far from the lab on a layer only its camera draws, so the
// two never see each other. The portrait is a still, drawn once each time a member is shown.
class StaffMemberHeadRender : public Engine::Component {
public:
    static constexpr const char* TEMPLATE_NAME = "StaffMemberHeadRender";
    static constexpr const char* LAYER_NAME = "StaffHeadRender";
    static constexpr int LAYER = 28;

    StaffMemberHeadRender() = default;
    ~StaffMemberHeadRender() override = default;

    // Shows the definition's look and frames its head; none hides the character.
    void ShowLabMember(StaffMemberDataAsset* staffMember);
    void ClearLabMember() { ShowLabMember(nullptr); }
    void DEBUG_ShowLabMember() { ShowLabMember(DEBUG_labMember.Get()); }
    Engine::RenderTexture* RenderTexture() const { return renderTexture_.get(); }
    StaffMemberDataAsset* Shown() const { return character ? character->StaffMember() : nullptr; }

    void OnCreated() override;

    // Builds the rig under root: the camera and the character.
    static void Build(Engine::Node& root);

    Engine::Ref<Engine::Camera> headCamera{};
    Engine::Ref<CharacterVisual> character{};
    // From the head's attach point to where the camera looks.
    glm::vec3 headOffset{0.0f, 0.78f, -10.0f};
    int textureSize = 256;
    Engine::Ref<StaffMemberDataAsset> DEBUG_labMember{};

private:
    std::unique_ptr<Engine::RenderTexture> renderTexture_{};
};

}  // namespace Vornel::Staff
