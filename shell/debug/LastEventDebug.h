#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// Names, each frame, what the left mouse button (or first finger) last pressed. Global, as the
// small scene helpers are.
class LastEventDebug : public Engine::Component {
public:
    LastEventDebug() = default;
    ~LastEventDebug() override = default;

    Engine::Ref<Engine::Text> text{};

protected:
    void OnFrame() override;
};
