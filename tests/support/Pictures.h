#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/World.h"

namespace Testing {

// Where picture tests write frames for a person to look at: VORNEL_PICTURE_DIR when set, else the
// named folder beside the test program, in the build folder. Made when missing.
std::string PictureDir(const std::string& folder);
// Writes the world's current frame there as a PNG and says where; false when it could not.
bool SavePicture(Engine::World& world, const std::string& folder, const std::string& name);
// A pixel of the frame the world's renderer last drew.
Engine::Color FramePixel(Engine::World& world, int x, int y);

}  // namespace Testing
