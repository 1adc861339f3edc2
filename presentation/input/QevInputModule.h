#pragma once

#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Canvas.h"
#include "presentation/input/QevUIPointerEventData.h"

namespace Qev::UI {

class QevUIPointer;

// Lets world-space pointers press, click and drag UI. Each frame a hidden camera goes to each
// registered pointer in turn and the UI is raycast along its view; the pointer's own hover, press
// and drag state is kept apart. While active, every canvas it has seen raycasts through that
// camera; deactivating gives each its own camera back. The click comes on the press, not the
// release. One module per world: a second one goes at once.
class QevInputModule : public Engine::BaseInputModule {
public:
    struct PointerData {
        QevUIPointerEventData customEvent{};
        bool made = false;
        Engine::Ref<Engine::Node> currentPoint;
        Engine::Ref<Engine::Node> currentPressed;
        Engine::Ref<Engine::Node> currentDrag;
    };

    QevInputModule() = default;
    ~QevInputModule() override = default;

    static QevInputModule* Instance() { return instance.Get(); }

    void AddPointer(QevUIPointer* pointer);
    void RemovePointer(QevUIPointer* pointer);
    void UpdateCameraPosition(QevUIPointer& pointer);
    void ClearSelection();
    void Select(Engine::Node* node);

    void OnCreated() override;
    void OnDestroyed() override;
    void Process() override;
    void DeactivateModule() override;
    void ActivateModule() override;

    static inline Engine::Ref<QevInputModule> instance{};
    Engine::Ref<Engine::Camera> UICamera;
    // In registration order.
    std::vector<std::pair<Engine::Ref<QevUIPointer>, PointerData>> pointerData;
    std::vector<std::pair<Engine::Ref<Engine::Canvas>, Engine::Ref<Engine::Camera>>> canvasCache;

private:
    PointerData* Find(QevUIPointer* pointer);
    void ProcessPointer(QevUIPointer& pointer, PointerData& data);
    void Raycast(QevUIPointerEventData& event);
    void Hover(QevUIPointerEventData& event, Engine::Node* over);
    void Press(QevUIPointer& pointer, PointerData& data);
    void Release(QevUIPointer& pointer, PointerData& data);

    Engine::PointerEventData baseEventData_{};
    std::vector<Engine::RaycastResult> hits_;
};

}  // namespace Qev::UI
