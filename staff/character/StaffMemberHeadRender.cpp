#include "staff/character/StaffMemberHeadRender.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "engine/render/RenderSystem.h"
#include "staff/character/StaffCharacterTemplate.h"

namespace Vornel::Staff {

void StaffMemberHeadRender::OnCreated() {
    renderTexture_ = std::make_unique<Engine::RenderTexture>(textureSize, textureSize, GetNode().GetName());
    if (headCamera) headCamera->targetTexture = renderTexture_.get();
}

void StaffMemberHeadRender::ShowLabMember(StaffMemberDataAsset* staffMember) {
    if (!character) return;
    // The animator waits for the parts: woken with the node first, it would find none to move.
    auto* animator = character->GetComponent<Engine::Animator>();
    if (animator != nullptr) animator->SetEnabled(false);
    character->GetNode().SetActive(staffMember != nullptr);
    if (staffMember == nullptr) return;
    character->StaffMember(staffMember);
    if (animator != nullptr) animator->SetEnabled(true);
    if (!headCamera) return;
    glm::vec3 head = character->GetBodyPartAttachPoint(CharacterVisual::BodyPart::BodyPartType::Head);
    // A character without a head yet is framed about where heads sit.
    if (head == glm::vec3(0.0f)) head = character->GetTransform().Position() + glm::vec3(0.0f, 1.7f, 0.0f);
    headCamera->GetTransform().SetPosition(head + headOffset);
    // A still: drawn once now rather than every frame by a camera left on.
    Engine::RenderSystem::Of(GetWorld()).RenderCamera(*headCamera, nullptr);
}

void StaffMemberHeadRender::Build(Engine::Node& root) {
    Engine::Layers::SetName(LAYER, LAYER_NAME);
    Engine::World& world = root.GetWorld();
    world.HoldActivation();
    Engine::Node* cameraNode = root.AddChild("HeadCamera");
    auto* camera = cameraNode->AddComponentWith<Engine::Camera>([](Engine::Camera& c) {
        c.orthographicSize = 0.6f;
        c.cullingMask = Engine::Layers::Bit(LAYER);
        // Drawn before the screen's cameras: the rows show this frame's picture.
        c.depth = -100.0f;
        c.backgroundColor = {0.867f, 0.953f, 0.945f, 1.0f};
    });
    camera->SetEnabled(false);
    Engine::Node* characterNode = root.AddChild("Character");
    characterNode->layer = LAYER;
    CharacterVisual* visual = StaffCharacterTemplate::Build(*characterNode);
    characterNode->SetActive(false);
    root.AddComponentWith<StaffMemberHeadRender>([&](StaffMemberHeadRender& r) {
        r.headCamera = camera;
        r.character = visual;
    });
    world.ReleaseActivation();
}

namespace {
const Engine::TemplateRegistrar registerHeadRender(StaffMemberHeadRender::TEMPLATE_NAME, StaffMemberHeadRender::Build);
}  // namespace

}  // namespace Vornel::Staff
