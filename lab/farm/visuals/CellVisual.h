/*
 * Lets a controller drive one pooled cell picture: it sets a state through UpdateCellVisual,
 * starts the scaling with AnimateIn or AnimateOut, and sends dead pictures away with RemoveCell.
 * The state shown is kept in currentCellState, which the controller reads back to count its crowd,
 * so the two must agree on what each state means. Pointer presses arrive through the two handler
 * interfaces, and the pointer stored by Visual leads back to the controller.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "foundation/variables/FloatReference.h"
#include "foundation/variables/RangedFloat.h"
#include "lab/farm/CultureDish.h"
#include "presentation/easing/EasingLerp.h"

namespace Vornel::Farm {

// Declared only, because the controller's header includes this one; including it back here would
// make a circle, and a pointer and a Ref need no more.
class CultureDishCellVisualController;

// One cell picture of the dish screen: the cell type's body with a face for how the cell feels.
// Dead ones turn grey (over two seconds) and go when tapped; pictures grow in and shrink out. Each
// owns one copy of its material, made once.
class CellVisual : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    using Callback = std::function<void()>;
    // The controller counts the first three as alive by naming each one, and Dead on its own, so a
    // new state has to be placed in its AliveCount as well.
    enum class CellState : std::int32_t { Happy = 0, UnHappy = 1, Hungry = 2, Dead = 3 };

    static constexpr float GREYSCALE_TIME = 2.0f;

    CellVisual() = default;
    ~CellVisual() override = default;

    CellState CurrentCellState() const { return currentCellState; }
    // Goes through UpdateCellVisual instead of writing the field, so setting a state takes the
    // same path as the controller's own changes.
    void CurrentCellState(CellState state) { UpdateCellVisual(state); }
    Engine::CanvasGroup* Group();
    void Visual(CultureDishCellVisualController* controller) { visual = controller; }
    bool TransitionedIn() const { return transitionedIn; }
    bool IsDying() const { return isDying; }
    float GreyscaleAmount() const;

    void AnimateIn();
    void AnimateOut();
    void UpdateCellVisual(CellState newCellState);
    void ChangeCellSprite(CellState state);
    void UpdateCellFace(CellState state);
    // Without onComplete the callback is an empty std::function, which has to be tested before it
    // is called, since calling an empty one throws.
    void ChangeGrayscaleAmount(float target, Callback onComplete = {});
    // Fades out over dieTime, then the picture is hidden.
    void RemoveCell();
    void SetCurrentCellsInDish(CultureDish* dish);

    void OnCreated() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    static std::string StateName(CellState state);

    CellState currentCellState = CellState::Happy;
    Engine::Ref<Engine::CanvasGroup> group{};
    Engine::Ref<Engine::Node> faceTransform{};
    Engine::Ref<Engine::Image> faceImage{};
    Engine::Ref<Engine::Image> mainUIImage{};
    std::vector<Engine::Ref<Engine::Texture>> noiseTextures{};
    Qev::Variables::FloatReference dieTime{0.6f};
    float timeDamper = 5.0f;
    Engine::Material* matInstance = nullptr;
    bool isDying = false;
    Engine::Ref<CultureDishCellVisualController> visual{};
    Engine::Ref<CultureDish> currentCellsInDish{};
    Qev::Variables::RangedFloat lerpInAnimationModifier{1.6f, 2.6f};
    Qev::Variables::RangedFloat lerpOutAnimationModifier{2.0f, 3.0f};
    Qev::EasingLerp lerpInStyle{Qev::EasingLerps::Back, Qev::EasingLerps::EaseOut};
    Qev::EasingLerp lerpOutStyle{Qev::EasingLerps::Quad, Qev::EasingLerps::EaseIn};
    Engine::RoutineHandle transitionRoutine{};
    bool transitionedIn = false;

private:
    Engine::Routine FadeGrey(float target, Callback onComplete);
    Engine::Routine DoRemoveCell();
    void SetGreyscale(float value);
    void StartScale(float target, float speed, const Qev::EasingLerp& style, Callback onComplete);

    Engine::RoutineHandle greyRoutine_{};
};

}  // namespace Vornel::Farm
