#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    // False: a click on the toggle that is on keeps it on.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
