/*
 * Finds a folder for test pictures, saves frames into it and reads single pixels back from the
 * renderer.
 */
#include "support/Pictures.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"

namespace Testing {

std::string PictureDir(const std::string& folder) {
    // An empty variable counts as unset.
    const char* set = std::getenv("VORNEL_PICTURE_DIR");
    std::error_code ec;
    // On Linux this link leads to the running program. With an error code it does not throw, and a
    // failure falls back to the current directory.
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", ec);
    const std::filesystem::path dir = set && *set ? std::filesystem::path(set)
                                      : ec          ? std::filesystem::current_path() / folder
                                                    : program.parent_path() / folder;
    std::filesystem::create_directories(dir);
    return dir.string();
}

bool SavePicture(Engine::World& world, const std::string& folder, const std::string& name) {
    const std::string path = PictureDir(folder) + "/" + name;
    if (!Engine::RenderSystem::Of(world).SaveScreenshot(path)) return false;
    std::cout << "[ picture  ] " << path << "\n";
    return true;
}

Engine::Color FramePixel(Engine::World& world, int x, int y) {
    Engine::PixelImage frame;
    // A failed read gives a default Color, which a caller cannot tell from a real pixel of that
    // colour.
    if (!Engine::RenderSystem::Of(world).GetRenderer().ReadPixels(frame)) return {};
    return frame.GetPixel(x, y);
}

}  // namespace Testing
