/*
 * Turns the data of a character piece into live nodes: a root with its pictures, a BodyPart and
 * one child per attach point. Reading the asset warns about bad values but leaves them as read.
 * Building runs between a hold and a release of activation, which keeps the part from being
 * created while its sprites and attach points are still being filled in.
 */
#include "staff/character/BodyPartTemplate.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/log/ConsoleLog.h"

namespace Vornel::Staff::CharacterCustomization {

ENGINE_REGISTER_ASSET(BodyPartTemplate);

namespace {
// Pictures of one piece share an order; each later one sits this much nearer the camera, so it
// draws over the earlier ones.
constexpr float kPictureDepthStep = 0.001f;
}  // namespace

void BodyPartSprite::VisitFields(Engine::FieldVisitor& v) {
    v("picture", picture);
    v("position", position);
    v("color", color);
    v("order", order);
}

const char* BodyPartTemplate::AttachPointName(BodyPart::AttachPoint point) {
    switch (point) {
        case BodyPart::AttachPoint::Head:
            return "Head";
        case BodyPart::AttachPoint::Hair:
            return "Hair";
        case BodyPart::AttachPoint::Forehead:
            return "Forehead";
        case BodyPart::AttachPoint::Eyes:
            return "Eyes";
        case BodyPart::AttachPoint::Mouth:
            return "Mouth";
        case BodyPart::AttachPoint::Null:
            return "Null";
    }
    // Reached for a number outside the enum, which a data file can hold. The name just labels the
    // node, as lookups go by the enum key.
    return "Unknown";
}

BodyPart* BodyPartTemplate::Instantiate(Engine::World& world, Engine::Node* parent, const std::string& name) const {
    // The pieces' nodes all exist before the part takes its drawing order at creation.
    world.HoldActivation();
    Engine::Node* root = world.CreateNode(name, parent);
    if (!sprites.empty()) {
        Engine::Node* drawing = root->AddChild("Sprite");
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const BodyPartSprite& picture = sprites[i];
            Engine::Node* node = i == 0 ? drawing : drawing->AddChild("Sprite" + std::to_string(i));
            // Later pictures are children of the first, so its position is taken off to keep
            // theirs measured from the root: with the first at y 0.5 and the second at y 0.7, the
            // second gets local y 0.2.
            glm::vec3 at = i == 0 ? picture.position : picture.position - sprites.front().position;
            at.z -= kPictureDepthStep * static_cast<float>(i);
            node->GetTransform().SetLocalPosition(at);
            auto* renderer = node->AddComponent<Engine::SpriteRenderer>();
            renderer->sprite = Engine::Sprite::Load(picture.picture);
            renderer->color = picture.color;
            // Just the difference from the first picture counts after creation: orders 5 and 7
            // draw as 0 and 2 do.
            renderer->sortingOrder = picture.order;
        }
    }
    auto* part = root->AddComponentWith<BodyPart>([&](BodyPart& p) {
        p.partType = partType;
        p.attachPointType = attachPointType;
    });
    for (const auto& [point, position] : attachPoints) {
        Engine::Node* node = root->AddChild(AttachPointName(point));
        node->GetTransform().SetLocalPosition(position);
        // A Null point given by the template is kept, because the part adds its own root under
        // Null only when that key is absent.
        part->bodyAttachPoints.Item(point, node);
    }
    world.ReleaseActivation();
    return part;
}

void BodyPartTemplate::VisitFields(Engine::FieldVisitor& v) {
    v("partType", partType);
    v("attachPointType", attachPointType);
    v("sprites", sprites);
    v("attachPoints", attachPoints);
}

void BodyPartTemplate::OnAfterRead() {
    const std::string where = "Body part template '" + GetName() + "': ";
    const auto type = static_cast<int>(partType);
    if (type < 0 || type > static_cast<int>(BodyPart::BodyPartType::HeadAccessory))
        Qev::ConsoleLog::PrintWarning(where + "unknown part type " + std::to_string(type));
    const auto point = static_cast<int>(attachPointType);
    if (point < 0 || point > static_cast<int>(BodyPart::AttachPoint::Null))
        Qev::ConsoleLog::PrintWarning(where + "unknown attach point " + std::to_string(point));
    for (const BodyPartSprite& picture : sprites)
        if (Engine::Assets::FindFile(picture.picture, {".svg", ".png"}).empty())
            Qev::ConsoleLog::PrintWarning(where + "no picture at '" + picture.picture + "'");
}

}  // namespace Vornel::Staff::CharacterCustomization
