#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/singleton/Singleton.h"

// The label that slides in while a staff member is dragged and names the station under them.
// Global, as the small scene helpers are.
class RoomHoverText : public Qev::Singleton<RoomHoverText> {
public:
    RoomHoverText() = default;
    ~RoomHoverText() override = default;

    void SetText(const std::string& currentStationName);
    // Over no station.
    void SetDefaultText();
    void ShowText();
    void HideText();

    Engine::Ref<Engine::Text> theDisplayText{};
    Engine::Ref<Engine::Animator> anim{};
    std::string defaultText{};
};
