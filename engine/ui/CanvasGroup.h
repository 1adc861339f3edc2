#pragma once

#include "engine/core/Animatable.h"
#include "engine/core/Component.h"

namespace Engine {

// Fades, locks or lets rays through a whole UI subtree. Groups multiply down the hierarchy (alpha,
// and interactable / blocksRaycasts as "all must allow") up to a group that ignores its parents.
class CanvasGroup : public Component, public AlphaTarget {
public:
    float alpha = 1.0f;
    // False: selectables below do not react (rays still stop on them).
    bool interactable = true;
    // False: rays pass through the subtree as if it were not there.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
};

}  // namespace Engine
