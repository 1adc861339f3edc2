#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"
#include "foundation/singleton/SubscribeObject.h"

namespace Qev {

// Puts the subscribed material on its node's renderer: as its single material, or at the listed
// indices of its material list.
class MaterialsSubscriberObject : public SubscribeObject<Engine::Ref<Engine::Material>> {
public:
    Engine::Ref<Engine::RendererComponent> rend;
    // The material captured at subscription; raising the event again re-applies this one.
    Engine::Ref<Engine::Material> subscribedMaterial;
    std::vector<int> specificMaterials;

    void OnCreated() override;

protected:
    void OnSubscribed(SubscribeManager<Engine::Ref<Engine::Material>>& manager) override;
    void OnItemChanged() override;
};

}  // namespace Qev
