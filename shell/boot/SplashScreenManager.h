#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Vornel::Menu {

// The splash scene's one job: hand over to the main menu through the scene loader, which lives in
// this scene and carries over.
class SplashScreenManager : public Engine::Component {
public:
    SplashScreenManager() = default;
    ~SplashScreenManager() override = default;

    std::string menuMenuScene{};

protected:
    void OnStarted() override;
};

}  // namespace Vornel::Menu
