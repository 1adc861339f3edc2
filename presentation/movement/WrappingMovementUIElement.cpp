/*
 * Each frame compares the element's rectangle with the camera and acts on one flag: while
 * offscreen is set it waits for an overlap, and once that clears the flag it waits for the overlap
 * to end, jumps, and sets the flag again.
 */
#include "presentation/movement/WrappingMovementUIElement.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "presentation/movement/RectUtils.h"

namespace Qev::Movement {

void WrappingMovementUIElement::OnCreated() { rect = GetComponent<Engine::RectTransform>(); }

void WrappingMovementUIElement::OnFrame() { MoveToStartIfOverlapping(); }

void WrappingMovementUIElement::MoveToStartIfOverlapping() {
    if (!cam) cam = Engine::Camera::Main();
    const Engine::Camera* camera = cam.Get();
    const Engine::RectTransform* own = rect.Get();
    if (!camera || !own) return;
    // Without this wait, an element starting outside the view would be sent back to the start
    // every frame.
    if (offscreen) {
        offscreen = !RectUtils::IsRectOverlapping(camera, *own, nullptr);
        return;
    }
    if (RectUtils::IsRectOverlapping(camera, *own, nullptr)) return;
    const Engine::RectTransform* start = startingRect.Get();
    if (!start) return;
    Engine::Transform& transform = GetTransform();
    // World z is set to 0 on the jump.
    transform.SetPosition({start->GetTransform().Position().x, transform.Position().y, 0.0f});
    RedrawSpeed();
    offscreen = true;
}

}  // namespace Qev::Movement
