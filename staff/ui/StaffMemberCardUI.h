#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "staff/character/StaffMemberHeadRender.h"
#include "engine/ui/Text.h"

namespace Vornel::Staff {

class StaffMemberDataAsset;

// One candidate of the hiring tab: the short name, the experience, a star per career level and
// the button to approach them. A card used once stays used until it shows a candidate again.
class StaffMemberCardUI : public Engine::Component {
public:
    using Callback = std::function<void()>;

    StaffMemberCardUI() = default;
    ~StaffMemberCardUI() override = default;

    void SetNewStaffMemeberOnCard(StaffMemberDataAsset* staff, Callback onCollaborationAccepted);
    // Stars below level white, the rest dark.
    virtual void SetStarLevel(int level);
    void ClearCard();
    void AttemptToCollaborate();

    void OnStarted() override;

    Engine::Ref<Engine::Text> xpLeveltext{};
    Engine::Ref<Engine::Text> staffNametext{};
    std::vector<Engine::Ref<Engine::Image>> stars{};
    Engine::Ref<StaffMemberDataAsset> attachedStaff{};
    Engine::Ref<Engine::Button> collaberatorButton{};
    bool useTestStaffMember = false;
    Engine::Ref<StaffMemberDataAsset> testStaffMember{};
    bool hasAttemptedToHire = false;
    Callback collaborationAccepted{};
    bool shouldDeactivateOnStart = true;
    // The candidate's face, drawn by a portrait rig; optional.
    Engine::Ref<Engine::RawImage> picture{};
    Engine::Ref<StaffMemberHeadRender> portrait{};
    // The colours of a star earned and one not.
    Engine::Color starOn = Engine::Color::White();
    Engine::Color starOff = Engine::Color::Black();
};

}  // namespace Vornel::Staff
