/*
 * Builds a character from body, head, hair and head accessory pieces as its staff definition's
 * look asks, then orders, fades and hides them as one. A refresh compares the wanted look with the
 * last one fully drawn and rebuilds just the pieces that differ or are absent, in the order body,
 * head, then what sits on the head, because each hangs on an earlier one. The definition holds the
 * look; the stored copy is updated at the end of a complete refresh, so a failed one is tried
 * again next time.
 */
#include "staff/character/CharacterVisual.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/ColorExtension.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Staff {

namespace {
using CharacterCustomization::BodyPartTemplate;

void SetLayerBelow(Engine::Node& node, int layer) {
    node.layer = layer;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) SetLayerBelow(*node.GetChild(i), layer);
}

// Active within the part: hidden characters are tinted too, so only the part's own switches count.
bool ActiveWithin(const Engine::Node* node, const Engine::Node* partRoot) {
    // The part's root is tested before the walk stops there, so its own switch counts, while those
    // of the nodes above it do not.
    for (; node != nullptr; node = node->Parent()) {
        if (!node->IsActiveSelf()) return false;
        if (node == partRoot) return true;
    }
    return true;
}
}  // namespace

void CharacterVisual::OnCreated() {
    if (staffMember) StaffMemberSet();
}

void CharacterVisual::StaffMember(StaffMemberDataAsset* definition) {
    staffMember = definition;
    StaffMemberSet();
}

CharacterVisual::CharacterCustomizationCombination CharacterVisual::Combination() const {
    return staffMember ? staffMember->characterCustomizationCombination : storedCombination;
}

void CharacterVisual::Combination(const CharacterCustomizationCombination& look) {
    if (!staffMember) return;
    // Writes into the definition itself, so other holders of that definition get the new look too,
    // but this visual alone is redrawn.
    staffMember->characterCustomizationCombination = look;
    RefreshVisual();
}

void CharacterVisual::StaffMemberSet() {
    if (staffMember)
        RefreshVisual();
    else
        ClearVisual();
}

void CharacterVisual::Randomize() {
    if (!characterBuilder || !staffMember) return;
    staffMember->characterCustomizationCombination = characterBuilder->GetRandomCustomizationCombination();
    RefreshVisual();
}

void CharacterVisual::RefreshVisual() {
    if (!staffMember) return;
    if (!characterBuilder) {
        Qev::ConsoleLog::PrintError("Character '" + GetNode().GetName() + "' has no character builder to draw with");
        return;
    }
    const CharacterCustomizationCombination look = staffMember->characterCustomizationCombination;
    const CharacterCustomizationCombination& stored = storedCombination;
    // A part that cannot be built stops the refresh; the parts built so far stay.
    if ((look.bodyID != stored.bodyID || !bodyObject) && !RebuildBody(look)) return;
    if (look.headID != stored.headID || !headObject) {
        if (!RebuildHead(look)) return;
        // A new head comes in its template's colour, so it is tinted even when the skin colour is
        // unchanged.
        TintSkin(look);
    } else if (look.skinColorID != stored.skinColorID) {
        TintSkin(look);
    }
    if ((look.hairID != stored.hairID || look.hairColorID != stored.hairColorID || !hairObject) &&
        !RebuildOnHead(hairObject, characterBuilder->GetCharacterHair(look.hairID, look.hairColorID), "HairPart"))
        return;
    if ((look.headAccessoryID != stored.headAccessoryID || !headAccessoryObject) &&
        !RebuildOnHead(headAccessoryObject, characterBuilder->GetHeadAccessory(look.headAccessoryID), "HeadAccessory"))
        return;
    // Reached once each piece is in place. After an early return the old copy remains, so the next
    // refresh still sees the difference and builds again.
    storedCombination = look;
    // This also puts a character brought to the front back in scene order, so the front order has
    // to be asked for again after a refresh.
    SetRenderOrderInScene();
}

// The pieces attached to the body hang below it and go with it.
void CharacterVisual::ClearVisual() { Discard(bodyObject); }

void CharacterVisual::Discard(Engine::Ref<BodyPart>& part) {
    if (part) GetWorld().Destroy(&part->GetNode());
    part.Reset();
}

int CharacterVisual::PartLayer() const { return bodyPivot ? bodyPivot->layer : GetNode().layer; }

bool CharacterVisual::RebuildBody(const CharacterCustomizationCombination& look) {
    BodyPartTemplate* made = characterBuilder->GetCharacterBody(look.bodyID);
    // Tested before anything is discarded, so a bad id leaves the old body standing.
    if (made == nullptr) return false;
    // The head moves over to the new body rather than being built again.
    if (headObject) headObject->GetNode().SetParent(nullptr);
    Discard(bodyObject);
    Engine::Node* parent = bodyPivot ? bodyPivot.Get() : &GetNode();
    bodyObject = made->Instantiate(GetWorld(), parent, "BodyPart");
    SetLayerBelow(bodyObject->GetNode(), PartLayer());
    if (headObject) AttachBodyParts(headObject.Get(), bodyObject.Get());
    return true;
}

bool CharacterVisual::RebuildHead(const CharacterCustomizationCombination& look) {
    BodyPartTemplate* made = characterBuilder->GetCharacterHead(look.headID);
    if (made == nullptr) return false;
    // Hair and accessory are taken off first, since they would be destroyed along with the old
    // head's nodes.
    if (hairObject) hairObject->GetNode().SetParent(nullptr);
    if (headAccessoryObject) headAccessoryObject->GetNode().SetParent(nullptr);
    Discard(headObject);
    headObject = made->Instantiate(GetWorld(), nullptr, "HeadPart");
    AttachBodyParts(headObject.Get(), bodyObject.Get());
    if (hairObject) AttachBodyParts(hairObject.Get(), headObject.Get());
    if (headAccessoryObject) AttachBodyParts(headAccessoryObject.Get(), headObject.Get());
    return true;
}

bool CharacterVisual::RebuildOnHead(Engine::Ref<BodyPart>& part, BodyPartTemplate* made, const char* name) {
    if (made == nullptr) return false;
    Discard(part);
    part = made->Instantiate(GetWorld(), nullptr, name);
    AttachBodyParts(part.Get(), headObject.Get());
    return true;
}

void CharacterVisual::TintSkin(const CharacterCustomizationCombination& look) {
    if (!headObject) return;
    const Engine::Node* root = &headObject->GetNode();
    for (Engine::SpriteRenderer* sprite : root->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        if (!sprite->IsEnabled() || !ActiveWithin(&sprite->GetNode(), root)) continue;
        sprite->color = characterBuilder->GetSkinColor(look.skinColorID);
        // One sprite takes the colour. Going on would also tint the hair and accessory, which hang
        // below the same head.
        return;
    }
}

void CharacterVisual::AttachBodyParts(BodyPart* part, BodyPart* parent) {
    if (part == nullptr || parent == nullptr) {
        Qev::ConsoleLog::Print("Failed to attach objects. One was null");
        return;
    }
    // The whole piece, so a portrait camera that draws one layer sees all of it.
    SetLayerBelow(part->GetNode(), PartLayer());
    // Asked first because GetAttachPoint falls back to the Null point or the root instead of
    // failing. A piece refused here keeps the parent it had.
    if (!parent->HasAttachPoint(part->AttachPointType())) {
        Qev::ConsoleLog::Print("Failed to attach " + part->GetNode().GetName() + " to " + parent->GetNode().GetName());
        return;
    }
    Engine::Transform& transform = part->GetNode().GetTransform();
    part->GetNode().SetParent(parent->GetAttachPoint(part->AttachPointType()), false);
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

glm::vec3 CharacterVisual::GetBodyPartAttachPoint(BodyPart::BodyPartType part) const {
    const Engine::Ref<BodyPart>* built = nullptr;
    switch (part) {
        case BodyPart::BodyPartType::Body:
            built = &bodyObject;
            break;
        case BodyPart::BodyPartType::Head:
            built = &headObject;
            break;
        case BodyPart::BodyPartType::Hair:
            built = &hairObject;
            break;
        case BodyPart::BodyPartType::HeadAccessory:
            built = &headAccessoryObject;
            break;
    }
    if (built == nullptr || !*built) return glm::vec3(0.0f);
    // The piece's own position, which is the point it hangs at, because attaching zeroes its local
    // offset.
    return (*built)->GetTransform().Position();
}

void CharacterVisual::FadeIn(float timeToComplete) { (void)StartRoutine(Fade(1.0f, timeToComplete)); }

void CharacterVisual::FadeOut(float timeToComplete) { (void)StartRoutine(Fade(0.0f, timeToComplete)); }

Engine::Routine CharacterVisual::Fade(float targetAlpha, float duration) {
    // Hidden parts are faded too, so a member who comes back shows with the alpha of the last fade.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
    for (Engine::SpriteRenderer* sprite : GetNode().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        sprites.emplace_back(sprite);
    std::vector<Engine::Ref<Engine::Image>> images;
    for (Engine::Image* image : GetNode().GetComponentsInChildren<Engine::Image>(true)) images.emplace_back(image);
    if (sprites.empty() && images.empty()) co_return;

    auto apply = [&](float alpha) {
        // Pieces can be destroyed between frames while a fade runs, so each reference is tested on
        // use.
        for (auto& sprite : sprites)
            if (sprite) sprite->color = Qev::ColorExtension::GetAlphaChange(sprite->color, alpha);
        for (auto& image : images)
            if (image) image->color = Qev::ColorExtension::GetAlphaChange(image->color, alpha);
    };
    // One start value serves all: the first sprite's, or the first image's when there are no
    // sprites. Differing alphas are therefore levelled at the first step.
    const float startAlpha = !sprites.empty() ? sprites.front()->color.a : images.front()->color.a;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Fading from 1 to 0 over 2 seconds gives 1 - 0.5 / 2 = 0.75 after half a second.
        currentAlpha = startAlpha + (targetAlpha - startAlpha) * std::clamp(elapsed / duration, 0.0f, 1.0f);
        apply(currentAlpha);
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop ends without applying the final value, so it is set here. A duration of 0 skips the
    // loop, and its division, and lands here at once.
    currentAlpha = targetAlpha;
    apply(currentAlpha);
}

void CharacterVisual::SetVisible(bool visible) {
    if (bodyPivot) bodyPivot->SetActive(visible);
}

void CharacterVisual::SetAsFrontRenderOrder() { SetUpRenderOrder(FRONT_RENDER_ORDER); }

void CharacterVisual::SetRenderOrderInScene() {
    // Read from z at the time of the call, so a character that moves in depth needs it again. The
    // cast drops the fraction towards zero.
    SetUpRenderOrder(static_cast<int>(GetTransform().Position().z * DEPTH_ORDER_SCALE));
}

void CharacterVisual::SetUpRenderOrder(int layer) {
    // Reaches inactive pieces too; one not yet created stores the order and applies it on
    // creation.
    for (BodyPart* part : GetNode().GetComponentsInChildren<BodyPart>(true)) part->SetSortingLayer(layer);
}

}  // namespace Vornel::Staff
