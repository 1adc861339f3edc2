#include "presentation/effects/UVScroller.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace Qev {

void UVScroller::OnCreated() {
    if (type == ImageType::RawImage)
        imageComp = GetComponent<Engine::RawImage>();
    else
        rendererComp = GetComponent<Engine::RendererComponent>();
}

Engine::Material* UVScroller::TargetMaterial() {
    Engine::RendererComponent* r = rendererComp.Get();
    if (!r || materialIndex < 0) return nullptr;
    // The renderer's own copy, so its neighbours sharing the material stay still. The engine keeps
    // an own copy of the first material only; the others are its shared ones.
    if (materialIndex == 0) return r->GetMaterial();
    const std::vector<Engine::Material*> all = r->GetSharedMaterials();
    return static_cast<std::size_t>(materialIndex) < all.size() ? all[static_cast<std::size_t>(materialIndex)] : nullptr;
}

void UVScroller::OnLateFrame() {
    currentUvOffset += uvSpeed * Engine::Time::DeltaTime();
    if (type == ImageType::Renderer) {
        if (!rendererComp || !rendererComp->IsEnabled()) return;
        if (Engine::Material* m = TargetMaterial()) m->SetTextureOffset(textureName, currentUvOffset);
    } else if (Engine::RawImage* image = imageComp.Get(); image && image->IsEnabled()) {
        image->uvRect.x = currentUvOffset.x;
        image->uvRect.y = currentUvOffset.y;
    }
}

}  // namespace Qev
