#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/variables/FloatVariable.h"

// "FEED EMPTY" on its node's label while the medium stock is at 0 or below, nothing otherwise.
// Global, as the small scene helpers are.
class TempFeedWarning : public Engine::Component {
public:
    static inline const std::string kWarning = "FEED EMPTY";

    TempFeedWarning() = default;
    ~TempFeedWarning() override = default;

    Engine::Ref<Engine::Text> text{};
    Engine::Ref<Qev::Variables::FloatVariable> feedlevel{};

protected:
    void OnStarted() override;
    void OnFrame() override;
};
