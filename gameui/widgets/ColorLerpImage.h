#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Vornel::UI {

// A fill gauge whose colour follows its fill: the colours spread evenly from empty to full, the
// fill between two of them mixing the pair. Only a change of the fill repaints; with no colours
// the image keeps its own (reported once).
class ColorLerpImage : public Engine::Component {
public:
    ColorLerpImage() = default;
    ~ColorLerpImage() override = default;

    void FillAmount(float value);
    // The colour at t (0..1) along the list; white for an empty list.
    static Engine::Color LerpColor(const std::vector<Engine::Color>& colors, float t);

    Engine::Ref<Engine::Image> image{};
    std::vector<Engine::Color> colors{Engine::Color::White(), Engine::Color::White(), Engine::Color::White()};
    float lastFillAmount = -1.0f;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    bool warned_ = false;
};

}  // namespace Vornel::UI
