#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/variables/BackgroundTriggerEffectEnum.h"
#include "lab/variables/TriggerEffectType.h"

namespace Vornel::Lab {

// How the lab background reacts to a big change of one core shared variable: the change that
// counts as big either way and the picture for each. A big change reaches the background manager,
// a rise as a positive effect and a fall as a negative one.
class BackgroundTriggerEffect : public Engine::DataAsset {
public:
    static inline const std::string PREFIX = "TE_";
    static inline const std::string DATA_LOCATION = "Data/Lab/Background";

    BackgroundTriggerEffect() = default;
    ~BackgroundTriggerEffect() override = default;

    // The link lasts while both assets live, or until the variable's change listeners are cleared.
    void LinkToSharedVariable(Qev::Variables::FloatVariable& variable);
    // True for a change beyond either threshold (both strict): the one the background hears.
    bool TriggerEffectTest(float change);

    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Engine::Sprite> possitiveImage{};
    float possitiveAmmountChangeToTrigger = 0.2f;
    Engine::Ref<Engine::Sprite> negativeImage{};
    float negativeAmmountChangeToTrigger = -0.2f;
    BackgroundTriggerEffectEnum attachedEnum = BackgroundTriggerEffectEnum::TE_CELL_HAPPINESS;

    // Where a big change goes: set once at start-up by the lab's background, which sits above the
    // shared variables (a plain pointer, so never initialised later); none, it goes nowhere.
    static inline void (*reachBackground)(TriggerEffectType type, BackgroundTriggerEffect* effect) = nullptr;

private:
    Engine::Subscriptions links_{};
};

}  // namespace Vornel::Lab
