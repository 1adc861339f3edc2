#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "gameui/AreYouSurePopup.h"
#include "gameui/DialoguePopup.h"
#include "gameui/ScorePopup.h"
#include "presentation/popups/PopupManager.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::UI {

// The game's modal messages: questions and refusals (the are-you-sure popup and its OK mode),
// mini-game scores and dialogue. Each goes through the library's PopupManager, so one popup is up
// at a time; a request while another is up is refused and lost (nothing queued, no callback run),
// and the score and dialogue requests then return none.
class VornelPopupManager : public Qev::Singleton<VornelPopupManager> {
public:
    using Callback = std::function<void()>;
    static inline const std::string kAreYouSure = "ARE YOU SURE?";
    static inline const std::string kError = "ERROR";

    VornelPopupManager() = default;
    ~VornelPopupManager() override = default;

    void ShowAreYouSurePopup(Callback onConfirm, Callback onReject = {}, const std::string& popUptext = kAreYouSure);
    void ShowOkPopup(Callback onConfirm, const std::string& popUptext = kError);
    // Callers put their follow-up on the popup's OnExitPopup.
    ScorePopup* ShowScorePopup(bool success, const std::string& description);
    DialoguePopup* ShowDialoguePopup(const std::string& dialogueText, const Staff::StaffMemberDataAsset* staffMember,
                                     bool allignment = false);
    DialoguePopup* ShowDialoguePopup(const std::vector<DialoguePopup::DialogueEvent>& dialogue);
    // The text popup, the dialogue and the score; an open question stays.
    void CloseAllPopups();

    Engine::Ref<DialoguePopup> popUpDialogue{};
    Engine::Ref<ScorePopup> popUpScore{};
    Engine::Ref<AreYouSurePopup> areYouSure{};
    Engine::Ref<Qev::UI::PopupManager> popupManager{};

protected:
    void OnCreated() override;

private:
    bool Activate(Qev::UI::PopupBase* popup, const char* what);
};

}  // namespace Vornel::UI
