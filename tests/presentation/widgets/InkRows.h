#pragma once

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"

namespace WidgetTesting {

// Rows of the last drawn frame holding any light ink: bent or warped text covers more of them
// than the same text drawn straight.
inline int RowsWithInk(Engine::World& world) {
    Engine::PixelImage frame;
    EXPECT_TRUE(Engine::RenderSystem::Of(world).GetRenderer().ReadPixels(frame));
    int rows = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (frame.GetPixel(x, y).r > 0.5f) {
                ++rows;
                break;
            }
    return rows;
}

}  // namespace WidgetTesting
