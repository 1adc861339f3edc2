#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/data/DataAsset.h"
#include "foundation/containers/SerializableDictionaryBase.h"
#include "staff/character/BodyPart.h"

namespace Engine {
class Node;
class World;
}  // namespace Engine

namespace Vornel::Staff::CharacterCustomization {

// One picture of a piece: where it sits on the piece's root, its tint (the hair colours of a style
// are tints of one drawing) and its drawing order relative to the piece's first picture (below 0
// draws behind the rest of the character, as hair that falls behind the shoulders).
class BodyPartSprite : public Engine::Serializable {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

    std::string picture{};
    glm::vec3 position{0.0f};
    Engine::Color color = Engine::Color::White();
    int order = 0;
};

// The template of one character piece, a data asset the part catalogue lists:
//   {"type": "BodyPartTemplate", "partType": 1, "attachPointType": 0,
//    "sprites": [{"picture": "Lab/Staff/Character/Art/Heads/HeadRound", "position": {"x": 0, "y": 0.5}}],
//    "attachPoints": {"_keys": [1, 3], "_values": [{"x": 0, "y": 0.55}, {"x": 0, "y": 0.5}]}}
// Positions are in world units on the piece's root. Instantiate builds the piece's nodes: the
// first picture is the root's first child (later pictures below it), then one child per point.
class BodyPartTemplate : public Engine::DataAsset {
public:
    class AttachPointPositions : public SerializableDictionaryBase<BodyPart::AttachPoint, glm::vec3> {};

    static const char* AttachPointName(BodyPart::AttachPoint point);

    // A new node (a root when parent is none) holding the piece, its BodyPart set up.
    BodyPart* Instantiate(Engine::World& world, Engine::Node* parent, const std::string& name) const;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnAfterRead() override;

    BodyPart::BodyPartType partType = BodyPart::BodyPartType::Body;
    BodyPart::AttachPoint attachPointType = BodyPart::AttachPoint::Null;
    std::vector<BodyPartSprite> sprites{};
    AttachPointPositions attachPoints{};
};

}  // namespace Vornel::Staff::CharacterCustomization
