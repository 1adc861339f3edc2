/*
 * Drops copies of the feedback template under this node and puts the matching sprite on each; the
 * three public calls differ only in the sprite they pass to Show.
 */
#include "shell/hud/TempFeedBack.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

void TempFeedBack::BloodSpriteMade() { Show(bloodSprite.Get()); }
void TempFeedBack::CellSpriteMade() { Show(cellSprite.Get()); }
void TempFeedBack::FeedSpriteMade() { Show(feedSprite.Get()); }

void TempFeedBack::Show(Engine::Sprite* sprite) {
    Engine::Node* made = CreateThing();
    if (made == nullptr) return;
    // A copy without an image is still left in place, just without the sprite.
    if (auto* image = made->GetComponentInChildren<Engine::Image>(true)) image->sprite = sprite;
}

Engine::Node* TempFeedBack::CreateThing() {
    const int x = Engine::Random::Range(-300, 300);
    Engine::Node* made = feedbackObject.empty() ? nullptr : GetWorld().Instantiate(feedbackObject, &GetNode());
    if (made == nullptr) return nullptr;
    // The shift is added to the template's own position, so its height is kept.
    made->GetTransform().SetLocalPosition(made->GetTransform().LocalPosition() + glm::vec3(static_cast<float>(x), 0.0f, 0.0f));
    return made;
}
