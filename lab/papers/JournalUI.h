#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lab/papers/Journal.h"

namespace Vornel::Lab::Papers {

// A journal's button on the research-paper screen: its cover and name, and a lock while the lab's
// reputation is below what the journal asks. The lock is kept apart from the button being on or off.
class JournalUI : public Engine::Component {
public:
    JournalUI() = default;
    ~JournalUI() override = default;

    Journal* GetJournal() const { return journal.Get(); }
    void SetJournal(Journal* value);
    Engine::Button* JournalButton() const { return journalButton.Get(); }
    bool IsLocked() const { return storedLocked; }

    void InitializeJournal();
    void SetJournalLocked(bool locked);
    // Switching the button off hides the lock without forgetting it; on again, it shows as it was.
    void SetButtonEnabled(bool enabled);

    Engine::Ref<Journal> journal{};
    Engine::Ref<Engine::Button> journalButton{};
    Engine::Ref<Engine::Image> journalImage{};
    Engine::Ref<Engine::Node> lockIndicator{};
    // The journal's name and what it asks, when the card shows them.
    Engine::Ref<Engine::Text> journalNameText{};
    Engine::Ref<Engine::Text> journalNeedText{};
    bool storedLocked = false;
};

}  // namespace Vornel::Lab::Papers
