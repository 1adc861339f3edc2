#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class CanvasGroup;
class Graphic;

// Base of the widgets the player presses: tracks hover and press, may be locked (interactable
// false, or a canvas group above that is not interactable), and tints its target graphic by state.
// The tint is touched only when the state changes and while it fades; the canvas groups above are
// looked up again only when the tree changes.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        // Unscaled seconds a tint change takes.
        float fadeDuration = 0.1f;
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic tinted by state; the graphic on the same node when left unset.
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    State CurrentState() const;
    bool IsPressed() const { return pressed_ && hovered_; }
    bool IsHovered() const { return hovered_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override { selected_ = true; }
    void OnDeselect() override { selected_ = false; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    Color TintFor(State state) const;
    void ApplyTint(bool instant);
    const std::vector<const CanvasGroup*>& GroupsAbove() const;

    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
    Color fromTint_ = Color::White();
    Color toTint_ = Color::White();
    float fadeElapsed_ = 0.0f;
    bool hasTint_ = false;
    const Graphic* tinted_ = nullptr;
    // Own node first, then up; valid while the world's tree version is groupsVersion_.
    mutable std::vector<const CanvasGroup*> groups_;
    mutable std::uint64_t groupsVersion_ = static_cast<std::uint64_t>(-1);
};

}  // namespace Engine
