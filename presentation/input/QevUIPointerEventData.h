#pragma once

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

namespace Qev::UI {

class QevUIPointer;

// A world-space pointer's event: the node it is being sent to, the pointer, and the camera the
// UI was raycast through.
struct QevUIPointerEventData : Engine::PointerEventData {
    QevUIPointerEventData() = default;
    virtual ~QevUIPointerEventData() = default;

    // Clears the addressee and the pointer, then the use flag.
    virtual void Reset() {
        current = nullptr;
        pointer = nullptr;
        Engine::PointerEventData::Reset();
    }

    Engine::Ref<Engine::Node> current;
    QevUIPointer* pointer = nullptr;
    Engine::Ref<Engine::Camera> UICamera;
};

// Hears, while selected, one event a frame from the world-space pointer module.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(Engine::PointerEventData& eventData) = 0;
};

}  // namespace Qev::UI
