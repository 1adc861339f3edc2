/*
 * Shows a subscribed material on the renderer of the same node. The renderer is looked up once at
 * creation, OnSubscribed stores the manager's material, and OnItemChanged applies the stored one,
 * so it relies on both earlier steps.
 */
#include "foundation/singleton/MaterialsSubscriberObject.h"

#include "engine/core/Node.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev {

void MaterialsSubscriberObject::OnCreated() { rend = GetNode().GetComponent<Engine::RendererComponent>(); }

void MaterialsSubscriberObject::OnSubscribed(SubscribeManager<Engine::Ref<Engine::Material>>& manager) {
    subscribedMaterial = manager.item;
}

void MaterialsSubscriberObject::OnItemChanged() {
    Engine::RendererComponent* renderer = rend.Get();
    if (renderer == nullptr) {
        ConsoleLog::PrintWarning("No renderer on " + GetNode().GetName() + " to put the subscribed material on");
        return;
    }
    if (specificMaterials.empty()) {
        renderer->SetSharedMaterial(subscribedMaterial.Get());
        return;
    }
    // The edits go to a local list: slots not in specificMaterials keep their materials, and
    // nothing reaches the renderer until SetSharedMaterials.
    std::vector<Engine::Material*> materials = renderer->GetSharedMaterials();
    for (int index : specificMaterials) {
        // A bad index is skipped with a warning, and the others are still applied.
        if (index < 0 || static_cast<std::size_t>(index) >= materials.size()) {
            ConsoleLog::PrintWarning("Material index " + std::to_string(index) + " is not on " + GetNode().GetName());
            continue;
        }
        materials[static_cast<std::size_t>(index)] = subscribedMaterial.Get();
    }
    renderer->SetSharedMaterials(materials);
}

}  // namespace Qev
