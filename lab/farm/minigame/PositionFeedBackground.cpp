/*
 * Turns a difficulty into equal left and right insets and writes them to the zone, leaving its
 * vertical offsets alone.
 */
#include "lab/farm/minigame/PositionFeedBackground.h"

#include <algorithm>

namespace Vornel::Farm {

float PositionFeedBackground::InsetFor(float gameDifficulty, float areaWidth, float borderWidth) {
    // With the default sizes, 0.5 gives (250 + 10) / 2 = 130.
    return (std::clamp(gameDifficulty, 0.0f, 1.0f) * areaWidth + borderWidth) * 0.5f;
}

void PositionFeedBackground::PositionBackground(float gameDifficulty) {
    if (!greenZone) return;
    const float x = InsetFor(gameDifficulty, areaWidth, borderWidth);
    greenZone->SetOffsetMin({x, greenZone->OffsetMin().y});
    greenZone->SetOffsetMax({-x, greenZone->OffsetMax().y});
}

}  // namespace Vornel::Farm
