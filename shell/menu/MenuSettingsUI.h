#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/analytics/AnalyticsSettings.h"

namespace Vornel::Menu {

// The main menu's settings panel: the analytics answer given on the consent panel, shown and
// changeable, and the game's version.
class MenuSettingsUI : public Engine::Component {
public:
    MenuSettingsUI() = default;
    ~MenuSettingsUI() override = default;

    void ToggleAnalytics();
    void Refresh();

    Engine::Ref<Qev::Analytics::AnalyticsSettings> settings{};
    Engine::Ref<Engine::Button> analyticsButton{};
    Engine::Ref<Engine::Text> analyticsState{};
    Engine::Ref<Engine::Text> versionText{};

protected:
    void OnEnabled() override;
};

}  // namespace Vornel::Menu
