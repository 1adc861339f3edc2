#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "gameui/drag/DishActionUI.h"

namespace Vornel::UI {

// Lets one dish action be dragged at a time: while one is held the others are uninteractable (and
// tinted so); when it is let go each is back to its own unlocked state.
class DishActionController : public Engine::Component {
public:
    DishActionController() = default;
    ~DishActionController() override = default;

    void OnStarted() override;
    void BeginDrag(DishActionUI* dishAction);
    void EndDrag(DishActionUI* dishAction);

    std::vector<Engine::Ref<DishActionUI>> dishActions{};
    Engine::Ref<DishActionUI> draggingItem{};
};

}  // namespace Vornel::UI
