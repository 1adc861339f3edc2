/*
 * Connects the lab settings' controls to their actions and carries out the way out of the lab. The
 * work is split over two stages: OnCreated connects the main-menu button and writes the version,
 * OnStarted shows the stored consent and connects the toggle and the glossary button. Actions with
 * a wide effect go through a popup first, and the popup's answer calls a second method that does
 * the work.
 */
#include "shell/menu/LabSettingsMenuUI.h"

#include "foundation/analytics/AnalyticsSettings.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "gameui/VornelPopupManager.h"
#include "lab/actions/GeneratedActionManager.h"
#include "lab/variables/SharedVariablesManager.h"
#include "progression/story/MainStoryManager.h"
#include "shell/scenes/SceneManager.h"

namespace Vornel::Lab {

namespace {
// Callers pass what is missing and, where it matters, the consequence after a colon, so the text
// has to read well after "without a".
void Missing(const std::string& what) {
    Qev::ConsoleLog::PrintError("Returning to the main menu without a " + what + "; that step is skipped");
}
}  // namespace

void LabSettingsMenuUI::OnCreated() {
    PopUpMenuEditorController::OnCreated();
    if (mainMenuButton) Keep(mainMenuButton->onClick.Add([this] { OpenMainMenu(); }));
    // If ToString gives "1.2", the label reads "VORNEL V1.2".
    if (versionNumberText && versionNumber) versionNumberText->SetText(VERSION_PREFIX + versionNumber->ToString());
}

void LabSettingsMenuUI::OnStarted() {
    using Qev::Analytics::AnalyticsWrapper;
    if (GDPR_toggle) {
        // Set before listening, so showing the saved answer does not store it again.
        GDPR_toggle->SetIsOnWithoutNotify(AnalyticsWrapper::settings && AnalyticsWrapper::settings->CanSend());
        Keep(GDPR_toggle->onValueChanged.Add([this](bool on) { UpdateGDPRConfirmation(on); }));
    }
    if (informationGlossaryButton) Keep(informationGlossaryButton->onClick.Add([this] { OpenInformationGlossary(); }));
}

// CanSend with an argument stores the answer, without one it reads it; with no analytics settings
// nothing is stored.
void LabSettingsMenuUI::UpdateGDPRConfirmation(bool newValue) {
    using Qev::Analytics::AnalyticsWrapper;
    if (AnalyticsWrapper::settings) AnalyticsWrapper::settings->CanSend(newValue);
}

void LabSettingsMenuUI::OpenInformationGlossary() {
    // The bar still counts the settings as open; the glossary's own close ends that.
    CloseMenu(false, false, false);
    if (informationGlossary) informationGlossary->OpenMenu();
}

void LabSettingsMenuUI::OpenMainMenu() {
    if (!UI::VornelPopupManager::Exist()) return;
    // The answer comes later, when this menu may be gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    Engine::Ref<LabSettingsMenuUI> self(this);
    UI::VornelPopupManager::instance->ShowAreYouSurePopup(
        [self] {
            if (self) self->LoadMainMenu();
        },
        {}, "ARE YOU SURE?");
}

// ReturnToMenuUI calls this directly, so nothing here may rely on the popup having been shown.
// Loading the scene stays last, as it ends the lab that the earlier steps work on.
void LabSettingsMenuUI::LoadMainMenu() {
    if (saveManager)
        saveManager->SaveGame();
    else
        Missing("save manager: the game is not saved");
    if (GeneratedActionManager::Exist())
        GeneratedActionManager::instance->ClearAllGeneratedActions();
    else
        Missing("generated-action manager");
    if (SharedVariablesManager::Exist())
        SharedVariablesManager::instance->ClearVariableInvokes();
    else
        Missing("shared-variables manager");
    if (SceneManagement::SceneManager::Exist())
        SceneManagement::SceneManager::instance->LoadScene(mainMenuScene);
    else
        Missing("scene loader: the main menu is not loaded");
}

// With no popup manager the question cannot be asked, so nothing is queued.
void LabSettingsMenuUI::QueueAllMainStories() {
    if (!UI::VornelPopupManager::Exist()) return;
    Engine::Ref<LabSettingsMenuUI> self(this);
    UI::VornelPopupManager::instance->ShowAreYouSurePopup(
        [self] {
            if (self) self->QueueAllMainStories_YES();
        },
        {}, QUEUE_STORY_QUESTION);
}

void LabSettingsMenuUI::QueueAllMainStories_YES() {
    if (Story::MainStoryManager::Exist()) Story::MainStoryManager::instance->QueueEntireMainStory();
}

}  // namespace Vornel::Lab
