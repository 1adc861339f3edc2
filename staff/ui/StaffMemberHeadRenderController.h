#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "staff/character/StaffMemberHeadRender.h"

namespace Vornel::Staff {

// A row of head portraits filled from a list of definitions, in order; the rest show nobody.
class StaffMemberHeadRenderController : public Engine::Component {
public:
    StaffMemberHeadRenderController() = default;
    ~StaffMemberHeadRenderController() override = default;

    void SetStaff(const std::vector<StaffMemberDataAsset*>& staff);

    std::vector<Engine::Ref<StaffMemberHeadRender>> headRenderers{};
};

}  // namespace Vornel::Staff
