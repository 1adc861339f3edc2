/*
 * Shows one review text and switches on one of two decorations, the other off; unset parts are
 * skipped.
 */
#include "lab/papers/FeedbackComment.h"

namespace Vornel::Lab::Papers {

void FeedbackComment::SetFeedback(const std::string& text, bool positive) {
    if (feedbackText) feedbackText->SetText(text);
    if (goodFeedbackObjects) goodFeedbackObjects->SetActive(positive);
    if (badFeedbackObjects) badFeedbackObjects->SetActive(!positive);
}

}  // namespace Vornel::Lab::Papers
