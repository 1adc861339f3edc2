#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"

// The about screen's animation calls this once it is in: the credits glide to their top at four
// normalised units a second. Global, as the small scene helpers are.
class MainMenuAnimationEventHandler : public Engine::Component {
public:
    MainMenuAnimationEventHandler() = default;
    ~MainMenuAnimationEventHandler() override = default;

    void AboutScreenLoaded();
    Engine::Routine LerpToTopOfCredits();

    Engine::Ref<Engine::ScrollRect> creditsScrollRect{};

private:
    Engine::RoutineHandle scroll_{};
};
