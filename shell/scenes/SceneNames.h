#pragma once

namespace Vornel::SceneNames {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kCustomization = "Customization";
inline constexpr const char* kLab = "Lab";
inline constexpr const char* kConcepts = "Concepts";

// The scene the app opens with.
inline constexpr const char* kFirst = kSplash;

}  // namespace Vornel::SceneNames
