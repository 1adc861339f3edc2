/*
 * Draws one cell of a dish: its face and body from the dish's cell type, its greyscale from
 * whether it is dead, and its arrival, departure and removal as routines. State changes come in
 * through UpdateCellVisual, which compares them with currentCellState. Greyscale and scale each
 * keep a handle to their running routine, so that a new change stops the old one. A tap on a dead
 * cell goes to the controller.
 */
#include "lab/farm/visuals/CellVisual.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/farm/visuals/CultureDishCellVisualController.h"
#include "presentation/easing/TransformRoutineLerps.h"

namespace Vornel::Farm {

namespace {
constexpr const char* kTimeDamper = "_TimeDamper";
constexpr const char* kNoiseTex = "_NoiseTex";
}  // namespace

std::string CellVisual::StateName(CellState state) {
    switch (state) {
        case CellState::Happy: return "Happy";
        case CellState::UnHappy: return "UnHappy";
        case CellState::Hungry: return "Hungry";
        case CellState::Dead: return "Dead";
    }
    return std::to_string(static_cast<int>(state));
}

// Looked up on first use and then kept; while none is found, each call looks again, and callers
// must accept null.
Engine::CanvasGroup* CellVisual::Group() {
    if (!group) group = GetComponent<Engine::CanvasGroup>();
    return group.Get();
}

void CellVisual::OnCreated() {
    timeDamper = Engine::Random::Range(4.0f, 6.0f);
    // Without a main image matInstance stays unset; GreyscaleAmount then gives 0 and SetGreyscale
    // does nothing.
    if (!mainUIImage) return;
    matInstance = mainUIImage->MaterialForEdit();
    matInstance->SetFloat(kTimeDamper, timeDamper);
    if (!noiseTextures.empty()) {
        const int pick = Engine::Random::Range(0, static_cast<int>(noiseTextures.size()));
        matInstance->SetTexture(kNoiseTex, noiseTextures[static_cast<std::size_t>(pick)].Get());
    }
}

float CellVisual::GreyscaleAmount() const {
    return matInstance != nullptr ? matInstance->GetFloat(Engine::Material::kGreyscale) : 0.0f;
}

void CellVisual::SetGreyscale(float value) {
    if (matInstance != nullptr) matInstance->SetFloat(Engine::Material::kGreyscale, value);
}

// A dish with a cell type starts the visual as Happy. The greyscale is left alone here; AnimateIn
// sets it to match the state.
void CellVisual::SetCurrentCellsInDish(CultureDish* dish) {
    currentCellsInDish = dish;
    if (dish != nullptr && dish->CurrentCellType() != nullptr) {
        currentCellState = CellState::Happy;
        ChangeCellSprite(CellState::Happy);
    }
}

void CellVisual::UpdateCellVisual(CellState newCellState) {
    // Only crossing into or out of Dead moves the greyscale: Hungry to Dead fades to 1, Dead to
    // Happy fades to 0, and Happy to Hungry leaves it as it is.
    if (newCellState != currentCellState) {
        if (newCellState == CellState::Dead)
            ChangeGrayscaleAmount(1.0f);
        else if (currentCellState == CellState::Dead)
            ChangeGrayscaleAmount(0.0f);
    }
    // Redone even when the state is the same, so a change of the dish's cell type still reaches
    // the picture.
    ChangeCellSprite(newCellState);
    // Assigned last, because the comparisons above need the old state.
    currentCellState = newCellState;
}

void CellVisual::ChangeCellSprite(CellState state) {
    const BaseCellData* type = currentCellsInDish ? currentCellsInDish->CurrentCellType() : nullptr;
    if (type == nullptr) return;
    if (faceTransform) {
        faceTransform->GetTransform().SetLocalPosition(type->FacePosition());
        faceTransform->GetTransform().SetLocalScale(type->FaceScale());
    }
    UpdateCellFace(state);
    // A type without a background keeps the previous sprite, whereas a missing face clears the
    // face image in UpdateCellFace.
    if (mainUIImage && type->CellBackgroundSprite() != nullptr) mainUIImage->sprite = type->CellBackgroundSprite();
}

void CellVisual::UpdateCellFace(CellState state) {
    const BaseCellData* type = currentCellsInDish ? currentCellsInDish->CurrentCellType() : nullptr;
    if (type == nullptr) return;
    Engine::Sprite* face = nullptr;
    switch (state) {
        case CellState::Happy: face = type->CellFaceHappy(); break;
        case CellState::UnHappy: face = type->CellFaceUnHappy(); break;
        case CellState::Hungry: face = type->CellFaceHungry(); break;
        case CellState::Dead: face = type->CellFaceDeaed(); break;
        default: Qev::ConsoleLog::Print("Cell visual " + StateName(state) + " is not implemented"); break;
    }
    if (face == nullptr)
        Qev::ConsoleLog::Print("Cell visual face " + StateName(state) + " is not implemented for cell type " +
                               type->GetName());
    if (faceImage) faceImage->sprite = face;
}

void CellVisual::ChangeGrayscaleAmount(float target, Callback onComplete) {
    // Stops a fade still under way, so that two routines never write the greyscale in turns.
    greyRoutine_.Stop();
    if (GetNode().IsActiveInHierarchy()) {
        greyRoutine_ = StartRoutine(FadeGrey(target, std::move(onComplete)));
        return;
    }
    // On an inactive node the value is set at once, and onComplete runs before this method
    // returns.
    SetGreyscale(target);
    if (onComplete) onComplete();
}

Engine::Routine CellVisual::FadeGrey(float target, Callback onComplete) {
    // Starting from the present amount lets an interrupted fade continue without a jump: from 0.4
    // towards 0, half the time gives 0.2.
    const float start = GreyscaleAmount();
    float elapsed = 0.0f;
    while (elapsed < GREYSCALE_TIME) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
        // The share of time is capped at 1, so a long last frame cannot overshoot the target.
        SetGreyscale(start + (target - start) * std::min(elapsed / GREYSCALE_TIME, 1.0f));
    }
    SetGreyscale(target);
    if (onComplete) onComplete();
}

void CellVisual::StartScale(float target, float speed, const Qev::EasingLerp& style, Callback onComplete) {
    // Growing and shrinking share this handle, so starting one ends the other.
    transitionRoutine.Stop();
    transitionRoutine = StartRoutine(Qev::TransformRoutineLerps::Scale(&GetNode(), glm::vec3(target), speed,
                                                                       std::move(onComplete), style.inoutType,
                                                                       style.lerpType));
}

void CellVisual::AnimateIn() {
    if (!GetNode().IsActiveInHierarchy()) return;
    // A fade left running would overwrite the greyscale set on the next line.
    greyRoutine_.Stop();
    SetGreyscale(currentCellState == CellState::Dead ? 1.0f : 0.0f);
    // DoRemoveCell leaves the alpha at 0, so it has to be restored before the cell can be seen
    // again.
    if (Engine::CanvasGroup* g = Group()) g->alpha = 1.0f;
    StartScale(1.0f, lerpInAnimationModifier.RandomPointBetween(), lerpInStyle, [this] { transitionedIn = true; });
}

void CellVisual::AnimateOut() {
    if (!GetNode().IsActiveInHierarchy()) {
        // An inactive cell is simply put at the size the animation would have ended with.
        GetTransform().SetLocalScale(glm::vec3(0.0f));
        return;
    }
    // Cleared before the shrink starts but set only after growth ends, so it is true only for a
    // cell fully in place.
    transitionedIn = false;
    StartScale(0.0f, lerpOutAnimationModifier.RandomPointBetween(), lerpOutStyle, {});
}

void CellVisual::RemoveCell() {
    if (GetNode().IsActiveInHierarchy()) StartRoutine(DoRemoveCell());
}

Engine::Routine CellVisual::DoRemoveCell() {
    isDying = true;
    UpdateCellFace(currentCellState);
    const float duration = dieTime.Value();
    float elapsed = 0.0f;
    Engine::CanvasGroup* g = Group();
    // A duration of 0 or less skips the loop, and with it the division by duration.
    while (elapsed < duration) {
        if (g != nullptr) g->alpha = 1.0f - elapsed / duration;
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop's last write can fall short of 0, so the end value is set outright before the node
    // is switched off.
    if (g != nullptr) g->alpha = 0.0f;
    GetNode().SetActive(false);
}

void CellVisual::OnPointerDown(Engine::PointerEventData& eventData) {
    (void)eventData;
    // Taps on living cells are ignored; what a dead cell's tap does is left to the controller.
    if (currentCellState == CellState::Dead && visual) visual->DeadCellTapped(this);
}

void CellVisual::OnPointerUp(Engine::PointerEventData& eventData) { (void)eventData; }

}  // namespace Vornel::Farm
