#include "presentation/spawn/DestroyAfterGivenTime.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Qev {

namespace {
// Owned by the world, not the component: disabling the component must not spare its node.
Engine::Routine DestroyLater(Engine::World* world, Engine::Ref<Engine::Node> node, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    if (Engine::Node* n = node.Get()) world->Destroy(n);
}
}  // namespace

void DestroyAfterGivenTime::OnCreated() {
    Engine::World& world = GetWorld();
    (void)world.Routines().Start(DestroyLater(&world, &GetNode(), lifetime.Value()), nullptr);
}

}  // namespace Qev
