/*
 * Decides at start whether the consent panel is needed, and wires and shows it only if no answer
 * is stored. Either answer goes into the analytics settings, lifts the blocking layer and scales
 * the panel away. The settings object is the only memory of the answer, so without it the panel
 * asks at every start.
 */
#include "shell/menu/GDPRRequest.h"

#include "engine/core/Application.h"
#include "foundation/log/ConsoleLog.h"

namespace Vornel::Menu {

void GDPRRequest::OnStarted() {
    if (!settings) Qev::ConsoleLog::PrintError("The consent panel has no analytics settings; it asks every time");
    const bool ask = !Answered();
    if (ask) {
        if (!scaleTo) scaleTo = GetNode().GetComponentInChildren<Qev::Movement::SimpleScaleTo>(true);
        if (confirmationButton) Keep(confirmationButton->onClick.Add([this] { ConfirmTracking(); }));
        if (rejetButton) Keep(rejetButton->onClick.Add([this] { RejectTracking(); }));
        if (moreInfoButton) Keep(moreInfoButton->onClick.Add([this] { OpenPrivacyPolicy(); }));
        // Zeroed before the panel is activated below, so it does not first appear at full size.
        if (scaleTo) scaleTo->GetTransform().SetLocalScale(glm::vec3(0.0f));
        if (firstInfoText) firstInfoText->SetActive(true);
        if (rejetButton) rejetButton->GetNode().SetActive(true);
        if (moreInfoButton) moreInfoButton->GetNode().SetActive(true);
        SetButtonsInteractable(true);
    }
    // Runs in both cases: with an answer already stored, this is what hides the panel and frees
    // the menu behind it.
    GetNode().SetActive(ask);
    if (blockerLayer) blockerLayer->SetActive(ask);
}

void GDPRRequest::ConfirmTracking() {
    if (settings) settings->CanSend(true);
    // Switched off while the panel scales away, so a second press cannot change the answer.
    SetButtonsInteractable(false);
    if (settings) settings->BeenSet(true);
    if (blockerLayer) blockerLayer->SetActive(false);
    if (scaleTo) scaleTo->ReverseScale();
}

void GDPRRequest::RejectTracking() {
    if (settings) settings->CanSend(false);
    if (scaleTo) scaleTo->ReverseScale();
    if (blockerLayer) blockerLayer->SetActive(false);
    if (settings) settings->BeenSet(true);
    SetButtonsInteractable(false);
}

void GDPRRequest::OpenPrivacyPolicy() { Engine::Application::OpenURL(privacyPolicyLink); }

// Swaps the first text and its button for the reject button; OnStarted binds the more-info button
// to the privacy policy, not to this.
void GDPRRequest::MoreInformation() {
    if (firstInfoText) firstInfoText->SetActive(false);
    if (moreInfoButton) moreInfoButton->GetNode().SetActive(false);
    if (rejetButton) rejetButton->GetNode().SetActive(true);
}

void GDPRRequest::SetButtonsInteractable(bool interactable) {
    for (Engine::Button* button : {confirmationButton.Get(), rejetButton.Get(), moreInfoButton.Get()})
        if (button) button->SetInteractable(interactable);
}

}  // namespace Vornel::Menu
