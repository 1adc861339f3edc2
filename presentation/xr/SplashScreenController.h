#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Qev {

// Shows the logo while the next scene loads behind it: the intro plays, the next scene loads
// with its entry held, and only after minimumTimeToShowLogo seconds and the outro does it come
// in (at once if it has loaded by then). How fast it loads changes nothing.
class SplashScreenController : public Engine::Component {
public:
    SplashScreenController() = default;
    ~SplashScreenController() override = default;

    void OnStarted() override;

    float minimumTimeToShowLogo = 5.0f;
    std::string nextSceneToLoad;
    Engine::Ref<Engine::Animator> splashAnimiator;
    std::string introFlagName = "introPlay";
    std::string outroFlagName = "outroPlay";
    double splashScreenStart = 0.0;

private:
    Engine::Routine ShowSplash();
    float OutroLength() const;
};

}  // namespace Qev
