#pragma once

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "presentation/widgets/LerpToNumber.h"

namespace Vornel::Lab::Station {

// The work bar drawn over a station in the lab: a gliding number 0..1 shown as how far the fill
// reaches across the bar's back.
class StationWorkBar : public Qev::LerpToNumber {
public:
    StationWorkBar() = default;
    ~StationWorkBar() override = default;

    void OnEnabled() override;
    void OnFrame() override;

    // Scaled along x from its left edge.
    Engine::Ref<Engine::Node> fill{};

private:
    void Show();
};

}  // namespace Vornel::Lab::Station
