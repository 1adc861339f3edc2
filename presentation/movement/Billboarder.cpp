/*
 * Turns a node each frame to share its target's facing, looking for the main camera whenever no
 * target is held.
 */
#include "presentation/movement/Billboarder.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Qev::Movement {

void Billboarder::OnStarted() {
    if (Engine::Camera* main = Engine::Camera::Main()) target = &main->GetNode();
}

bool Billboarder::TargetCheck() {
    if (!target)
        if (Engine::Camera* main = Engine::Camera::Main()) target = &main->GetNode();
    return static_cast<bool>(target);
}

// Needs a target, which OnFrame makes sure of through TargetCheck.
void Billboarder::UpdateBoth() {
    const Engine::Transform& t = target->GetTransform();
    Engine::Transform& own = GetTransform();
    // Looks at a point straight ahead of itself, not at the target, so nodes off to the side stay
    // parallel to the view.
    own.LookAt(own.Position() + t.Forward(), matchTargetRotation ? t.Up() : glm::vec3(0.0f, 1.0f, 0.0f));
}

void Billboarder::OnFrame() {
    if (!TargetCheck()) return;
    switch (billboardType) {
        case BillBoardType::kBoth: UpdateBoth(); break;
        case BillBoardType::kHorizontal: UpdateHorizonatal(); break;
        case BillBoardType::kVertiacal: UpdateVertical(); break;
    }
}

}  // namespace Qev::Movement
