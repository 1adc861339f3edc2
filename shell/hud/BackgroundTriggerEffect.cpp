#include "shell/hud/BackgroundTriggerEffect.h"

#include "engine/data/Assets.h"

namespace Vornel::Lab {

ENGINE_REGISTER_ASSET(BackgroundTriggerEffect);

void BackgroundTriggerEffect::LinkToSharedVariable(Qev::Variables::FloatVariable& variable) {
    links_ += variable.onChange.Add([this](float change) { TriggerEffectTest(change); });
}

bool BackgroundTriggerEffect::TriggerEffectTest(float change) {
    // The background has nothing to show for it yet; the hand-over arrives with its manager.
    return change > possitiveAmmountChangeToTrigger || change < negativeAmmountChangeToTrigger;
}

void BackgroundTriggerEffect::VisitFields(Engine::FieldVisitor& v) {
    v("possitiveImage", possitiveImage);
    v("possitiveAmmountChangeToTrigger", possitiveAmmountChangeToTrigger);
    v("negativeImage", negativeImage);
    v("negativeAmmountChangeToTrigger", negativeAmmountChangeToTrigger);
    v("attachedEnum", attachedEnum);
}

}  // namespace Vornel::Lab
