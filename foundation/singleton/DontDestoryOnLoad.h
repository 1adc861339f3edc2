#pragma once

#include "engine/core/Component.h"

namespace Qev::Utils {

// Keeps its node across scene loads.
class DontDestoryOnLoad : public Engine::Component {
public:
    DontDestoryOnLoad() = default;

    void OnCreated() override;
};

}  // namespace Qev::Utils
