/*
 * Keeps the sprites of one character piece in draw order and finds the nodes that other pieces
 * hang on. Creation records how each sprite's order differs from the first one's, and later base
 * orders are applied on top of those differences. A base order given before creation is just
 * stored, then applied once the sprites are known.
 */
#include "staff/character/BodyPart.h"

namespace Vornel::Staff::CharacterCustomization {

int BodyPart::SortingOffset(BodyPartType type) {
    switch (type) {
        case BodyPartType::Head:
            return 1;
        case BodyPartType::Body:
            return 2;
        case BodyPartType::Hair:
            return 3;
        case BodyPartType::HeadAccessory:
            return 4;
    }
    return 0;
}

Engine::Node* BodyPart::GetAttachPoint(AttachPoint point) const {
    Engine::Ref<Engine::Node> node{};
    if (bodyAttachPoints.TryGetValue(point, node) && node) return node.Get();
    if (bodyAttachPoints.TryGetValue(AttachPoint::Null, node) && node) return node.Get();
    return &GetNode();
}

void BodyPart::OnCreated() {
    if (!bodyAttachPoints.ContainsKey(AttachPoint::Null)) bodyAttachPoints.Add(AttachPoint::Null, &GetNode());
    FindDrawnSprites();
    SetSortingLayer(baseLayer_);
}

void BodyPart::FindDrawnSprites() {
    drawn_.clear();
    Engine::Node* drawing = GetNode().GetChild(0);
    if (drawing == nullptr) return;
    const Engine::SpriteRenderer* first = drawing->GetComponent<Engine::SpriteRenderer>();
    const int reference = first != nullptr ? first->sortingOrder : 0;
    for (Engine::SpriteRenderer* sprite : drawing->GetComponentsInChildren<Engine::SpriteRenderer>(true))
        drawn_.push_back({sprite, sprite->sortingOrder - reference});
}

void BodyPart::SetSortingLayer(int layer) {
    baseLayer_ = layer;
    if (!HasBeenCreated()) return;
    // A hair piece at base 20 gets 20 + 3 = 23, and a sprite of it with relative order -5 lands at
    // 18, behind the head's 21.
    const int order = layer + SortingOffset(partType);
    for (const DrawnSprite& sprite : drawn_)
        if (Engine::SpriteRenderer* renderer = sprite.renderer.Get()) renderer->sortingOrder = order + sprite.relativeOrder;
}

}  // namespace Vornel::Staff::CharacterCustomization
