#pragma once

#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "staff/character/StaffAnimationTriggerEnum.h"

namespace Vornel::Staff {

// Names the character state machine's trigger for one animation ("SA_" assets under
// Data/Lab/Staff/Staff Animaion/).
class StaffAnimationTrigger : public Engine::DataAsset {
public:
    static inline const std::string DATA_LOCATION = "Data/Lab/Staff/Staff Animaion/";
    static inline const std::string PREFIX = "SA_";

    // Every trigger asset of the folder, in the store's order; empty when there are none.
    static std::vector<StaffAnimationTrigger*> LoadAll();

    void VisitFields(Engine::FieldVisitor& v) override;

    std::string trigger{};
    StaffAnimationTriggerEnum linkedEnum = StaffAnimationTriggerEnum::SA_Differentiation;
};

}  // namespace Vornel::Staff
