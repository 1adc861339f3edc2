#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Vornel::Farm {

// Sizes the feed bar's target zone by the game's difficulty: the zone is inset on both sides by
// (difficulty x areaWidth + borderWidth) / 2.
class PositionFeedBackground : public Engine::Component {
public:
    PositionFeedBackground() = default;
    ~PositionFeedBackground() override = default;

    void PositionBackground(float gameDifficulty);
    static float InsetFor(float gameDifficulty, float areaWidth, float borderWidth);

    Engine::Ref<Engine::RectTransform> greenZone{};
    float borderWidth = 10.0f;
    float areaWidth = 500.0f;
};

}  // namespace Vornel::Farm
