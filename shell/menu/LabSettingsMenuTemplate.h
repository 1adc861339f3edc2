#pragma once

#include "engine/core/Node.h"

namespace Vornel::Lab {

// The lab's settings menu as an object template: SETTINGS (play data, glossary, back to the main
// menu, version) and CREDITS. The lab puts it in the UI canvas's menu layer, where the menu bar
// finds it.
class LabSettingsMenuTemplate {
public:
    static constexpr const char* kLabSettingsMenu = "LabSettingsMenu";
    static constexpr const char* kVersionNumber = "Data/Util/VersionNumber";

    LabSettingsMenuTemplate() = delete;

    static void Build(Engine::Node& root);
};

}  // namespace Vornel::Lab
