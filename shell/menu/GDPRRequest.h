#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/analytics/AnalyticsSettings.h"
#include "presentation/movement/SimpleScaleTo.h"

namespace Vornel::Menu {

// The analytics consent panel of the main menu. It is up, with a layer blocking the menu behind
// it, until the player has answered once; either answer is saved in the analytics settings and
// the panel never comes back.
class GDPRRequest : public Engine::Component {
public:
    GDPRRequest() = default;
    ~GDPRRequest() override = default;

    void ConfirmTracking();
    void RejectTracking();
    void OpenPrivacyPolicy();
    void MoreInformation();

    Engine::Ref<Engine::Button> confirmationButton{};
    Engine::Ref<Engine::Button> rejetButton{};
    Engine::Ref<Engine::Button> moreInfoButton{};
    Engine::Ref<Qev::Analytics::AnalyticsSettings> settings{};
    Engine::Ref<Qev::Movement::SimpleScaleTo> scaleTo{};
    Engine::Ref<Engine::Node> firstInfoText{};
    Engine::Ref<Engine::Node> blockerLayer{};
    std::string privacyPolicyLink{};

protected:
    void OnStarted() override;

private:
    void SetButtonsInteractable(bool interactable);
    bool Answered() const { return settings && settings->BeenSet(); }
};

}  // namespace Vornel::Menu
