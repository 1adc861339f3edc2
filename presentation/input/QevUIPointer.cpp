/*
 * Ties a laser pointer to the world-space input module and keeps its line in shape. Creation
 * prepares the line, start finds or makes the module and registers, and destruction asks to be
 * taken off again. Each frame a physics ray sets the line's length, cut by whatever caps came in
 * since the frame before.
 */
#include "presentation/input/QevUIPointer.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "presentation/input/QevInputModule.h"

namespace Qev::UI {

void QevUIPointer::OnCreated() {
    lineRenderer = GetComponent<Engine::LineRenderer>();
    if (Engine::LineRenderer* line = lineRenderer.Get()) {
        line->useWorldSpace = false;
        line->SetPositions({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f}});
        line->SetEnabled(false);
    }
}

void QevUIPointer::OnStarted() {
    Initialize();
    QevInputModule* module = QevInputModule::Instance();
    if (!module) module = GetWorld().CreateNode("QevInputModule")->AddComponent<QevInputModule>();
    module->AddPointer(this);
    // Copies the module's state once, at registration, so a pointer that joins an inactive module
    // starts switched off.
    SetEnabled(module->IsEnabled());
}

void QevUIPointer::OnEnabled() {
    if (Engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(true);
}

void QevUIPointer::OnDisabled() {
    if (Engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(false);
}

void QevUIPointer::OnDestroyed() {
    if (QevInputModule* module = QevInputModule::Instance()) module->RemovePointer(this);
}

void QevUIPointer::LimitLaserDistance(float distance) {
    if (distance < 0.0f) return;
    // The first cap replaces the negative "none" value; later ones can only lower it, so 3 then 5
    // stays 3.
    _distanceLimit = _distanceLimit < 0.0f ? distance : std::min(_distanceLimit, distance);
}

void QevUIPointer::OnFrame() {
    const Engine::Transform& t = GetTransform();
    Engine::RaycastHit hit;
    float length = Engine::Physics::Raycast(Engine::Ray{t.Position(), t.Forward()}, hit) ? hit.distance : kLaserLength;
    if (_distanceLimit > 0.0f) length = std::min(length, _distanceLimit);
    if (Engine::LineRenderer* line = lineRenderer.Get(); line && line->PositionCount() >= 2) line->SetPosition(1, {0.0f, 0.0f, length});
    // A cap lasts for one update, so a caller that wants the laser kept short must set it again
    // every frame.
    _distanceLimit = -1.0f;
}

}  // namespace Qev::UI
