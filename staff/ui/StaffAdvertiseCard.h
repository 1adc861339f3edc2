#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/IntSlidingNumberText.h"

namespace Vornel::Staff {

class StaffMemberCardUI;

// The hiring tab's call for collaborators: its price, and once the player confirms, a new draw of
// candidates on the cards below it.
class StaffAdvertiseCard : public Engine::Component {
public:
    static inline const std::string CONFIRM_ADVERTISEMENT_PURCHASE =
        "CALL FOR COLLABORATORS? \n*THIS WILL CLEAR CURRENT SELECTION";

    StaffAdvertiseCard() = default;
    ~StaffAdvertiseCard() override = default;

    void OnButtonPressed();
    void AdvertiseForStaffResponse_YES();
    void ShowPotentialStaff();
    void ClearCards();

    void OnStarted() override;

    std::vector<Engine::Ref<StaffMemberCardUI>> potentialStaffCards{};
    Engine::Ref<Engine::Text> grantCostText{};
    Engine::Ref<Engine::Animator> advertiseButtonAnimator{};
    Engine::Ref<Qev::UI::IntSlidingNumberText> currentGrantText{};
    Engine::Ref<Engine::Button> advertiseButton{};
};

}  // namespace Vornel::Staff
