#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// Raises onClick when pressed and released on it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    // Clicks it from code, as the player would (nothing while not interactable).
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
