#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "lab/stations/ProgressBar.h"

namespace Vornel::Lab::Station {

// A station's highlight and its progress bar. Each call does nothing when its part is not set.
// The bar's value is the gliding number on the progress bar's node (a LerpToNumber).
class StationVisual : public Engine::Component {
public:
    StationVisual() = default;
    ~StationVisual() override = default;

    // Jumps when forced, else glides.
    void SetProgressBar(float value, bool force);
    void SetProgressActive(bool active);
    // time is the day time at which the work completes.
    void SetCompletionTime(float time, bool showRemainingTime);
    void SetObjectHigherActive(bool active);
    void SetStationCompleted(bool completed);
    void StationTapped();

    Engine::Ref<Engine::Node> objectHighlight{};
    Engine::Ref<ProgressBar> progressBar{};
};

}  // namespace Vornel::Lab::Station
