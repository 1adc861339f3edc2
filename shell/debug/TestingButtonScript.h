#pragma once

#include "engine/core/Component.h"

namespace Vornel::Temp {

// Logs each tap of its button, to see that taps arrive.
class TestingButtonScript : public Engine::Component {
public:
    TestingButtonScript() = default;
    ~TestingButtonScript() override = default;

    void OnButtonClicked();
};

}  // namespace Vornel::Temp
