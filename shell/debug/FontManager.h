#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// A developer's font sampler: the label on its node, and the nodes it was tried on. Global, as the
// small scene helpers are.
class FontManager : public Engine::Component {
public:
    FontManager() = default;
    ~FontManager() override = default;

    Engine::Text* RxtObject() const { return GetComponent<Engine::Text>(); }

    std::vector<Engine::Ref<Engine::Node>> exampleObjects{};
};
