#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Vornel::Lab::Papers {

// One reviewer's comment on the review page, with its kind or unkind decoration.
class FeedbackComment : public Engine::Component {
public:
    FeedbackComment() = default;
    ~FeedbackComment() override = default;

    void SetFeedback(const std::string& text, bool positive);

    Engine::Ref<Engine::Text> feedbackText{};
    Engine::Ref<Engine::Node> goodFeedbackObjects{};
    Engine::Ref<Engine::Node> badFeedbackObjects{};
};

}  // namespace Vornel::Lab::Papers
