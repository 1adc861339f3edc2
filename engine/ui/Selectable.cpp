/*
 * Turns pointer, selection and lock flags into one state and fades the target graphic's tint
 * towards that state's colour. Event handlers mostly just set flags; OnLateFrame polls the
 * resulting state, so changes to interactable, canvas groups or colours need no notification.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::OnCreated() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// Caches which groups exist, not their settings: IsInteractable reads those live. The initial
// version of -1 forces the first lookup.
const std::vector<const CanvasGroup*>& Selectable::GroupsAbove() const {
    const std::uint64_t version = GetWorld().TreeVersion();
    if (version != groupsVersion_) {
        groups_.clear();
        for (const Node* n = &GetNode(); n; n = n->Parent())
            if (const CanvasGroup* group = n->GetComponent<CanvasGroup>()) groups_.push_back(group);
        groupsVersion_ = version;
    }
    return groups_;
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const CanvasGroup* group : GroupsAbove()) {
        // A disabled group is skipped whole, so its ignoreParentGroups doesn't end the walk
        // either.
        if (!group->IsActiveAndEnabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

// The order is the priority: a lock hides everything, and a press outranks hover. A held press
// that slides off the widget stops counting as pressed, and counts again when the pointer returns.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (IsPressed()) return State::Pressed;
    if (hovered_) return State::Highlighted;
    if (selected_) return State::Selected;
    return State::Normal;
}

Color Selectable::TintFor(State state) const {
    if (transition != Transition::ColorTint) return Color::White();
    Color c;
    switch (state) {
        case State::Normal: c = colors.normalColor; break;
        case State::Highlighted: c = colors.highlightedColor; break;
        case State::Pressed: c = colors.pressedColor; break;
        case State::Selected: c = colors.selectedColor; break;
        case State::Disabled: c = colors.disabledColor; break;
    }
    const float m = colors.colorMultiplier;
    return {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)};
}

void Selectable::ApplyTint(bool instant) {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    const Color target = TintFor(CurrentState());
    if (!hasTint_ || instant || g != tinted_) {
        fromTint_ = toTint_ = target;
        // Marks the fade as finished, so OnLateFrame can skip its work until something changes.
        fadeElapsed_ = colors.fadeDuration;
        hasTint_ = true;
        tinted_ = g;
        g->SetTransitionTint(target);
        return;
    }
    if (!(target == toTint_)) {
        // Starts from the tint now shown, so a change in the middle of a fade doesn't jump.
        fromTint_ = g->TransitionTint();
        toTint_ = target;
        fadeElapsed_ = 0.0f;
    }
    if (fadeElapsed_ < colors.fadeDuration) {
        fadeElapsed_ += Time::UnscaledDeltaTime();
        const float t = colors.fadeDuration > 0.0f ? std::min(1.0f, fadeElapsed_ / colors.fadeDuration) : 1.0f;
        // The end of a fade lands on the tint itself, not a rounding away from it.
        g->SetTransitionTint(t >= 1.0f ? toTint_ : Lerp(fromTint_, toTint_, t));
    } else {
        g->SetTransitionTint(toTint_);
    }
}

void Selectable::OnEnabled() { ApplyTint(true); }

// Clears press and hover but keeps selected_. The graphic goes back to white, and dropping
// hasTint_ makes the next ApplyTint set its tint at once.
void Selectable::OnDisabled() {
    pressed_ = false;
    hovered_ = false;
    if (Graphic* g = targetGraphic.Get()) g->SetTransitionTint(Color::White());
    hasTint_ = false;
    tinted_ = nullptr;
}

void Selectable::OnLateFrame() {
    // Settled on the tint of the state it is in: nothing to do.
    if (hasTint_ && fadeElapsed_ >= colors.fadeDuration && targetGraphic.Get() == tinted_ &&
        TintFor(CurrentState()) == toTint_)
        return;
    ApplyTint(false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable())
        if (EventSystem* events = EventSystem::Current()) events->SetSelected(&GetNode());
    // Set even while locked; CurrentState tests the lock first, so the press shows only if the
    // widget becomes interactable while still held and hovered.
    pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

}  // namespace Engine
