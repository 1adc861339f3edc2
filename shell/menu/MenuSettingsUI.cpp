/*
 * Shows the stored analytics answer and flips it on request, redrawing the labels whenever the
 * panel is enabled or the answer changes.
 */
#include "shell/menu/MenuSettingsUI.h"

#include "engine/core/Application.h"

namespace Vornel::Menu {

void MenuSettingsUI::OnEnabled() { Refresh(); }

void MenuSettingsUI::ToggleAnalytics() {
    if (!settings) return;
    settings->CanSend(!settings->CanSend());
    // Flipping the switch counts as giving an answer.
    settings->BeenSet(true);
    Refresh();
}

void MenuSettingsUI::Refresh() {
    if (analyticsState) analyticsState->SetText(settings && settings->CanSend() ? "ON" : "OFF");
    if (versionText) versionText->SetText("Version " + Engine::Application::Version());
}

}  // namespace Vornel::Menu
