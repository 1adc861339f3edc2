#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "presentation/widgets/BaseTransition.h"

namespace Qev::UI {

// A modal popup the PopupManager puts up one at a time. It shows and hides itself through its
// transition (or by switching its node without one); hiding frees the manager at once, before any
// exit animation ends. OnExitPopup is one-shot: a close raises the listeners present and drops
// them, and any other hide drops them unraised, so a listener never outlives the showing it was
// added for.
class PopupBase : public Engine::Component {
public:
    PopupBase() = default;
    ~PopupBase() override = default;

    // Shows (true) or hides (false) the popup and keeps popupOpen in step.
    void TransitionPopup(bool enabled);
    // Hides the popup, then raises OnExitPopup's listeners once.
    virtual void ClosePopup();
    void ClearOnExitPopup() { OnExitPopup.Clear(); }

    Engine::Event<> OnExitPopup{};
    Engine::Ref<BaseTransition> transition{};
    bool popupOpen = false;

protected:
    // For a popup that could not be set up after the manager took it: gone at once, manager free.
    void AbandonShowing();
};

}  // namespace Qev::UI
