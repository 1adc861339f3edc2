#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/devtools/DemoOverrideMethods.h"
#include "foundation/singleton/Singleton.h"

namespace Qev {

// Calls the marked developer shortcuts (DemoOverrideMethods) when their keys are pressed. At its
// start and after each scene load it lists every marked method of every active component; the
// list only grows, and an entry goes when its component does.
class DemoOverrideController : public Singleton<DemoOverrideController> {
public:
    class Overriders {
    public:
        const DemoOverrideMethods::Method* method = nullptr;
        const DemoOverrideMethodAttribute* action = nullptr;
        Engine::Ref<Engine::Component> sceneBehaviour{};
    };

    DemoOverrideController() = default;
    ~DemoOverrideController() override = default;

    void GetAllOverriders();
    void CheckForCommandCalls();

    std::vector<Overriders> overriders{};

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void OnLevelLoad(const std::string& level);
    static bool Fires(const DemoOverrideMethodAttribute& action);
};

}  // namespace Qev
