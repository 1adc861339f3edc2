#pragma once

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace Testing {

// Where picture tests write their PNGs for a person to look at: VORNEL_PICTURE_DIR, else
// ui-pictures/ beside the test program, in the build folder.
inline std::string PictureDir() {
    const char* set = std::getenv("VORNEL_PICTURE_DIR");
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", ec);
    const std::filesystem::path dir = set && *set ? std::filesystem::path(set)
                                      : ec          ? std::filesystem::current_path() / "ui-pictures"
                                                    : program.parent_path() / "ui-pictures";
    std::filesystem::create_directories(dir);
    return dir.string();
}

// The world's last drawn frame as PNG under PictureDir; false when it could not be written.
inline bool SavePicture(Engine::World& world, const std::string& name) {
    const std::string path = PictureDir() + "/" + name;
    if (!Engine::RenderSystem::Of(world).SaveScreenshot(path)) return false;
    std::cout << "[ picture  ] " << path << "\n";
    return true;
}

}  // namespace Testing
