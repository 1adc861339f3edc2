#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "foundation/variables/FloatVariable.h"
#include "presentation/widgets/LerpToImage.h"

namespace Qev::UI {

// A fill that glides to its variable's value over the variable's maximum, from the start and on
// every change; with lerpColor it is also tinted from colorA (empty) to colorB (full).
class LerpToImageWithVar : public LerpToImage {
public:
    LerpToImageWithVar() = default;
    ~LerpToImageWithVar() override = default;

    void OnStarted() override;
    void OnFrame() override;

    void OnVarChanged();

    Engine::Ref<Variables::FloatVariable> floatVar{};
    bool lerpColor = false;
    Engine::Color colorA = Engine::Color::White();
    Engine::Color colorB = Engine::Color::White();
};

}  // namespace Qev::UI
