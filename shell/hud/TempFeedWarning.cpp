/*
 * Compares the stock with the label's enabled state each frame, and touches the label only when
 * the two differ.
 */
#include "shell/hud/TempFeedWarning.h"

void TempFeedWarning::OnStarted() {
    text = GetComponent<Engine::Text>();
    if (text) text->SetText("");
}

void TempFeedWarning::OnFrame() {
    if (!text || !feedlevel) return;
    const bool empty = feedlevel->Value() <= 0.0f;
    if (empty == text->IsEnabled()) return;
    text->SetEnabled(empty);
    if (empty) text->SetText(kWarning);
}
