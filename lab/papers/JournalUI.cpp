/*
 * Fills a journal card and keeps its lock. SetJournal redraws the card at once; SetJournalLocked
 * stores the lock, which SetButtonEnabled reads again later.
 */
#include "lab/papers/JournalUI.h"

#include <cmath>

#include <fmt/format.h>

namespace Vornel::Lab::Papers {

void JournalUI::SetJournal(Journal* value) {
    journal = value;
    InitializeJournal();
}

void JournalUI::InitializeJournal() {
    if (!journal) return;
    if (journalImage) journalImage->sprite = journal->journalSprite;
    if (journalNameText) journalNameText->SetText(journal->journalName);
    // Reputation is shown as a whole number out of 100: 0.35 gives "Needs 35 reputation", and
    // 0.347 rounds to 35 too.
    if (journalNeedText)
        journalNeedText->SetText(journal->minLabReputation <= 0.0f
                                     ? "Open to every lab"
                                     : fmt::format("Needs {} reputation", static_cast<int>(std::lround(journal->minLabReputation * 100.0f))));
}

void JournalUI::SetJournalLocked(bool locked) {
    storedLocked = locked;
    if (journalButton) journalButton->SetInteractable(!locked);
    if (lockIndicator) lockIndicator->SetActive(locked);
}

void JournalUI::SetButtonEnabled(bool enabled) {
    if (journalButton) {
        journalButton->SetEnabled(enabled);
        // Switching on a locked journal's button must not make it pressable.
        journalButton->SetInteractable(enabled && !storedLocked);
    }
    if (lockIndicator) lockIndicator->SetActive(enabled && storedLocked);
}

}  // namespace Vornel::Lab::Papers
