#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Testing {

// Where tests write pictures for a person to look at: VORNEL_PICTURE_DIR, else ui-pictures/ beside
// the test program (in the build folder). Made when missing.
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

}  // namespace Testing
