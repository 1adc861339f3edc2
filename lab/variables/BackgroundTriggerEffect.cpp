/*
 * Passes big changes of a shared variable on to the lab background: the listener put on the
 * variable's onChange tests each change, and one beyond a threshold goes out through
 * reachBackground.
 */
#include "lab/variables/BackgroundTriggerEffect.h"

#include "engine/data/Assets.h"

namespace Vornel::Lab {

ENGINE_REGISTER_ASSET(BackgroundTriggerEffect);

void BackgroundTriggerEffect::LinkToSharedVariable(Qev::Variables::FloatVariable& variable) {
    links_ += variable.onChange.Add([this](float change) { TriggerEffectTest(change); });
}

bool BackgroundTriggerEffect::TriggerEffectTest(float change) {
    // With the default 0.2 and -0.2, a change of 0.25 is a rise, -0.3 a fall, and exactly 0.2
    // nothing.
    const bool up = change > possitiveAmmountChangeToTrigger;
    if (!up && !(change < negativeAmmountChangeToTrigger)) return false;
    if (reachBackground != nullptr) reachBackground(up ? TriggerEffectType::Possitive : TriggerEffectType::Negative, this);
    // Still true when reachBackground is null.
    return true;
}

void BackgroundTriggerEffect::VisitFields(Engine::FieldVisitor& v) {
    v("possitiveImage", possitiveImage);
    v("possitiveAmmountChangeToTrigger", possitiveAmmountChangeToTrigger);
    v("negativeImage", negativeImage);
    v("negativeAmmountChangeToTrigger", negativeAmmountChangeToTrigger);
    v("attachedEnum", attachedEnum);
}

}  // namespace Vornel::Lab
