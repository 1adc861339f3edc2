#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "staff/character/CharacterVisual.h"
#include "staff/character/StaffAnimation.h"
#include "staff/character/StaffAnimationTriggerEnum.h"

namespace Vornel::Staff {

class StaffMemberDataAsset;

// The two speaking portraits of a story, A and B: each an off-screen character drawn from a staff
// definition's look and a camera that draws it into a render texture, which the story views show.
// A slot is empty (character cleared, camera off) until a story sets someone on it.
class StaffDialogueRenderer : public Engine::Component {
public:
    StaffDialogueRenderer() = default;
    ~StaffDialogueRenderer() override = default;

    void SetCharacterA(StaffMemberDataAsset* staffMember);
    void SetCharacterB(StaffMemberDataAsset* staffMember);
    void ClearCharacterA();
    void ClearCharacterB();
    void PlayCharacterAAnimation(StaffAnimationTriggerEnum animation);
    void PlayCharacterBAnimation(StaffAnimationTriggerEnum animation);
    Engine::RenderTexture* RenderTextureCharacterA() const { return renderTextureCharacterA.Get(); }
    Engine::RenderTexture* RenderTextureCharacterB() const { return renderTextureCharacterB.Get(); }
    // Who each slot shows; none when empty.
    StaffMemberDataAsset* CharacterA() const;
    StaffMemberDataAsset* CharacterB() const;

    // The renderer keeps the textures its template made for it.
    void OwnRenderTextures(std::unique_ptr<Engine::RenderTexture> a, std::unique_ptr<Engine::RenderTexture> b);

    void OnCreated() override;

    Engine::Ref<CharacterVisual> characterAVisual{};
    Engine::Ref<CharacterVisual> characterBVisual{};
    Engine::Ref<StaffAnimation> characterAAnimation{};
    Engine::Ref<StaffAnimation> characterBAnimation{};
    Engine::Ref<Engine::Camera> characterACamera{};
    Engine::Ref<Engine::Camera> characterBCamera{};
    Engine::Ref<Engine::RenderTexture> renderTextureCharacterA{};
    Engine::Ref<Engine::RenderTexture> renderTextureCharacterB{};

private:
    static void Set(CharacterVisual* visual, StaffAnimation* animation, Engine::Camera* camera,
                    StaffMemberDataAsset* staffMember);
    static void Clear(CharacterVisual* visual, Engine::Camera* camera);

    std::unique_ptr<Engine::RenderTexture> ownedA_{};
    std::unique_ptr<Engine::RenderTexture> ownedB_{};
};

}  // namespace Vornel::Staff
