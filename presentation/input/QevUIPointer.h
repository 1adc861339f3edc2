#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/render/LineRenderer.h"

namespace Qev::UI {

// A scene node that points at UI along its forward direction and draws its aim as a laser line
// that stops at the first thing hit. It registers with the world-space input module (making one
// when there is none) and is on exactly while that module is. A kind says when its button goes
// down and up.
class QevUIPointer : public Engine::Component {
public:
    QevUIPointer() = default;
    ~QevUIPointer() override = default;

    virtual void Initialize() {}
    virtual void OnEnterControl(Engine::Node* control) { (void)control; }
    virtual void OnExitControl(Engine::Node* control) { (void)control; }
    // The button went down (up) this frame.
    virtual bool ButtonDown() = 0;
    virtual bool ButtonUp() = 0;
    // Caps this frame's laser; ignored below 0, the smaller cap wins.
    virtual void LimitLaserDistance(float distance);

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

    Engine::Ref<Engine::LineRenderer> lineRenderer;
    // Below 0: no cap this frame.
    float _distanceLimit = -1.0f;

    // Without a hit the laser runs this far.
    static constexpr float kLaserLength = 100.0f;
};

}  // namespace Qev::UI
