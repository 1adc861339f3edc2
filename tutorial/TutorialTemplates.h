#pragma once

#include "engine/core/Node.h"

namespace Vornel::Tutorial {

// The tutorial's views as object templates: the paged popup, and the pointing hand on its own
// canvas over every other screen of the lab.
class TutorialTemplates {
public:
    static constexpr const char* kPopUpCanvas = "TutorialPopUpCanvas";
    static constexpr const char* kHandCanvas = "TutorialHandCanvas";
    // Over the game's UI canvas (its menus, popups and stories), under the scene transitions.
    static constexpr int kPopUpSortingOrder = 40;
    static constexpr int kHandSortingOrder = 45;
    static constexpr const char* kHandArt = "Tutorial/Hand/Art/PointingHand";
    static constexpr const char* kDefaultTap = "Tutorial/Hand/HAND_Tap";
    static constexpr const char* kDefaultDrag = "Tutorial/Hand/HAND_Drag";

    TutorialTemplates() = delete;

    static void BuildPopUpCanvas(Engine::Node& root);
    static void BuildHandCanvas(Engine::Node& root);
};

}  // namespace Vornel::Tutorial
