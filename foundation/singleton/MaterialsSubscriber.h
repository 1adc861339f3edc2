#pragma once

#include "engine/render/Material.h"
#include "foundation/singleton/SubscribeManager.h"

namespace Qev {

// Hands one material to the material subscribers under its node.
class MaterialsSubscriber : public SubscribeManager<Engine::Ref<Engine::Material>> {};

}  // namespace Qev
