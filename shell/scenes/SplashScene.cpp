#include "engine/core/World.h"
#include "shell/scenes/SceneNames.h"

namespace {
// The boot scene; its contents arrive with the game shell.
void BuildSplash(Engine::World& world) { world.CreateNode("Splash"); }

const Engine::SceneRegistrar registerSplash(Vornel::SceneNames::kSplash, BuildSplash);
}  // namespace
