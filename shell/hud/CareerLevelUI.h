#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/LerpToSlider.h"
#include "staff/roster/PlayerStaffMember.h"

// The player's career: its stage by name ("Undergraduate", "PHDStudent", "PostDoc", "PI",
// "Professor") and how far the main story has come towards the next, redrawn whenever the main
// story's experience or career progress moves. Global, as the small scene helpers are.
class CareerLevelUI : public Engine::Component {
public:
    CareerLevelUI() = default;
    ~CareerLevelUI() override = default;

    void RefreshUI();

    Engine::Ref<Engine::Text> careerLevelText{};
    Engine::Ref<Qev::UI::LerpToSlider> levelProgressionSlider{};
    Engine::Ref<Vornel::Staff::PlayerStaffMember> playerStaffMember{};

protected:
    // Its listeners go with it: the main story's manager may outlive the panel.
    void OnStarted() override;
};
