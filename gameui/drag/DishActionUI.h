#pragma once

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/variables/BoolVariable.h"
#include "presentation/easing/EasingLerp.h"
#include "gameui/drag/DraggableUI.h"

namespace Vornel::UI {

// A dish action the player drags from the side of the dish screen onto the dish. Held over the dish
// (strictly inside its radius) it grows further; released there it locks, shrinks away and only
// then runs its action (OnDroppedOverDish, where each action button puts its work), and comes
// back home. A button whose action is not unlocked never moves.
class DishActionUI : public DraggableUI {
public:
    DishActionUI() = default;
    ~DishActionUI() override = default;

    // From the dish's centre to its rim, in world units.
    float DishRadius() const;
    bool IsOverlappingDish() const;
    bool IsUnlocked() const { return Qev::Variables::BoolVariable::ToBool(isActionUnlocked); }

    bool IsInteractable() const override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    virtual void OnDroppedOverDish();
    virtual void ResetButton();
    // Straight back to its size and its unlocked state; the dish screen calls it as it opens.
    void Refresh();

    Engine::Ref<Engine::Node> dishTransform{};
    Engine::Ref<Engine::Node> dishEdgeTransform{};
    float canUseScaleFactor = 3.0f;
    Engine::Ref<Qev::Variables::BoolVariable> isActionUnlocked{};
    Qev::EasingLerp droppedLerp{};
    bool dishOverlap = false;

    Engine::Event<> onUsed{};
    Engine::Event<> onDragBegin{};
    Engine::Event<> onDrag{};
    // Never raised.
    Engine::Event<> onDragEnd{};
};

}  // namespace Vornel::UI
