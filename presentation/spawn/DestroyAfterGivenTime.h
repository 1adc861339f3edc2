#pragma once

#include "engine/core/Component.h"
#include "foundation/variables/FloatReference.h"

namespace Qev {

// Destroys its own node a while after it was made (the lifetime's value at that moment), whatever
// happens to this component meanwhile.
class DestroyAfterGivenTime : public Engine::Component {
public:
    DestroyAfterGivenTime() = default;
    ~DestroyAfterGivenTime() override = default;

    void OnCreated() override;

    // Seconds of game time.
    Variables::FloatReference lifetime{1.0f};
};

}  // namespace Qev
