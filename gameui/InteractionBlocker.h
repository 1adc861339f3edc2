#pragma once

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"

// A full-screen layer that catches every touch, raised while a story must not be tapped through.
// Global, as the small scene helpers are.
class InteractionBlocker : public Qev::Singleton<InteractionBlocker> {
public:
    InteractionBlocker() = default;
    ~InteractionBlocker() override = default;

    void Block();
    void Unblock();

    Engine::Ref<Engine::Node> blockingLayer{};
};
