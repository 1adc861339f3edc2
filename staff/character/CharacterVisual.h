#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "staff/character/BodyPart.h"
#include "staff/character/CharacterBuilder.h"
#include "staff/character/CharacterCustomizationCombination.h"

namespace Vornel::Staff {

class StaffMemberDataAsset;

// A drawn staff character, built from the look of the staff definition it shows: the body under
// bodyPivot, the head on the body's Head point, hair and accessory on the head's points. The look
// lives in the definition, so every view of one definition shows the same; storedCombination is
// the look the present parts were built for, and a refresh rebuilds only what differs from it.
// While dragged the character draws in front of everything (orders 501 to 504), otherwise by
// its depth in the lab.
class CharacterVisual : public Engine::Component {
public:
    using BodyPart = CharacterCustomization::BodyPart;
    using CharacterBuilder = CharacterCustomization::CharacterBuilder;
    using CharacterCustomizationCombination = CharacterCustomization::CharacterCustomizationCombination;

    static constexpr int FRONT_RENDER_ORDER = 500;
    // Drawing order per world unit of depth: nearer characters draw over farther ones.
    static constexpr float DEPTH_ORDER_SCALE = -20.0f;

    CharacterVisual() = default;
    ~CharacterVisual() override = default;

    StaffMemberDataAsset* StaffMember() const { return staffMember.Get(); }
    void StaffMember(StaffMemberDataAsset* definition);
    // The shown definition's look (the stored one without a definition); writing it changes the
    // definition's look and rebuilds what changed.
    CharacterCustomizationCombination Combination() const;
    void Combination(const CharacterCustomizationCombination& look);
    float CurrentAlpha() const { return currentAlpha; }

    void StaffMemberSet();
    void Randomize();
    void RefreshVisual();
    void ClearVisual();
    // The world position of the built part of that kind; zero when it is not built.
    glm::vec3 GetBodyPartAttachPoint(BodyPart::BodyPartType part) const;

    void FadeIn(float timeToComplete);
    void FadeOut(float timeToComplete);
    void SetVisible(bool visible);
    void SetAsFrontRenderOrder();
    void SetRenderOrderInScene();
    void SetUpRenderOrder(int layer);

    void OnCreated() override;

    Engine::Ref<CharacterBuilder> characterBuilder{};
    Engine::Ref<StaffMemberDataAsset> staffMember{};
    CharacterCustomizationCombination storedCombination{};
    Engine::Ref<BodyPart> headObject{};
    Engine::Ref<BodyPart> hairObject{};
    Engine::Ref<BodyPart> headAccessoryObject{};
    Engine::Ref<BodyPart> bodyObject{};
    Engine::Ref<Engine::Node> bodyPivot{};
    float currentAlpha = 1.0f;

private:
    bool RebuildBody(const CharacterCustomizationCombination& look);
    bool RebuildHead(const CharacterCustomizationCombination& look);
    // Hair and accessory alike: the old one goes, the new one hangs on the head.
    bool RebuildOnHead(Engine::Ref<BodyPart>& part, CharacterCustomization::BodyPartTemplate* made, const char* name);
    void TintSkin(const CharacterCustomizationCombination& look);
    void AttachBodyParts(BodyPart* part, BodyPart* parent);
    void Discard(Engine::Ref<BodyPart>& part);
    int PartLayer() const;
    Engine::Routine Fade(float targetAlpha, float duration);
};

}  // namespace Vornel::Staff
