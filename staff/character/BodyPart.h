#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/containers/SerializableDictionaryBase.h"

namespace Vornel::Staff::CharacterCustomization {

// One interchangeable piece of a drawn character, on the root node of the piece: what kind it is,
// the point of its parent piece it hangs at, and the points it offers to the pieces hung on it.
// Its drawing is the root's first child (the sprite, with any sprites of the same piece below it);
// the other children are the attach points, so pieces hung there are not part of this drawing.
class BodyPart : public Engine::Component {
public:
    enum class BodyPartType : std::int32_t { Body = 0, Head = 1, Hair = 2, HeadAccessory = 3 };
    enum class AttachPoint : std::int32_t { Head = 0, Hair = 1, Forehead = 2, Eyes = 3, Mouth = 4, Null = 5 };
    // Filled by the piece's template; lives in memory only.
    class BodyAttachPoints : public SerializableDictionaryBase<AttachPoint, Engine::Ref<Engine::Node>> {};

    // Added to a character's base order: head behind the body, hair in front of both, the
    // accessory in front of all.
    static int SortingOffset(BodyPartType type);

    BodyPart() = default;
    ~BodyPart() override = default;

    BodyPartType PartType() const { return partType; }
    AttachPoint AttachPointType() const { return attachPointType; }
    bool HasAttachPoint(AttachPoint point) const { return bodyAttachPoints.ContainsKey(point); }
    // The node of that point; for a point not offered, the one under Null (the piece's own root).
    Engine::Node* GetAttachPoint(AttachPoint point) const;
    // Draws the piece at the character's base order plus its kind's offset.
    void SetSortingLayer(int layer);

    void OnCreated() override;

    BodyPartType partType = BodyPartType::Body;
    AttachPoint attachPointType = AttachPoint::Null;
    BodyAttachPoints bodyAttachPoints{};

private:
    // A sprite of this piece's drawing and its order relative to the first one, as authored.
    struct DrawnSprite {
        Engine::Ref<Engine::SpriteRenderer> renderer{};
        int relativeOrder = 0;
    };
    void FindDrawnSprites();

    std::vector<DrawnSprite> drawn_{};
    // The last base order asked for: a piece built under a hidden character is created only once
    // it shows, and then draws where it was asked to, not at base 0.
    int baseLayer_ = 0;
};

}  // namespace Vornel::Staff::CharacterCustomization
