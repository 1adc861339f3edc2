#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// Makes the objects every run needs, once per run of the app, however many loaders the scenes hold.
class RequireObjectLoader : public Engine::Component {
public:
    RequireObjectLoader() = default;

    // Names of registered object templates.
    std::vector<std::string> requiredObjects{};

    // For the whole run; nothing resets it.
    static inline bool hasObjectsBeenLoaded = false;

    void OnCreated() override;
    void OnEnabled() override;

    void AddObjects();
};
