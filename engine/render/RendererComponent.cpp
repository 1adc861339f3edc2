/*
 * Converts world points and lengths to a camera's pixels, and settles which material a renderer
 * draws with. A component holds a list of shared materials and at times its own copy, made by
 * GetMaterial on first ask. While that copy exists it stands in for the first shared entry;
 * setting a different material drops it.
 */
#include "engine/render/RendererComponent.h"

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Engine {

glm::vec3 CameraDraw::ToPixels(const glm::vec3& world) const { return camera.WorldToScreenPoint(world); }

float CameraDraw::PixelsPerUnit() const {
    // Keeps a zero size from dividing by zero below. Size 5 in a view 960 pixels high gives 960 /
    // 10 = 96.
    const float size = camera.orthographicSize != 0.0f ? camera.orthographicSize : 1e-6f;
    return camera.PixelRect().height / (2.0f * size);
}

RendererComponent::RendererComponent() = default;
RendererComponent::~RendererComponent() = default;

Material* RendererComponent::GetSharedMaterial() const {
    if (own_) return own_.get();
    return shared_.empty() ? nullptr : shared_.front().Get();
}

void RendererComponent::SetSharedMaterial(Material* material) {
    // Handing back the own copy must change nothing: the reset below would free the very material
    // being set.
    if (own_ && material == own_.get()) return;
    own_.reset();
    if (shared_.empty())
        shared_.emplace_back(material);
    else
        shared_.front() = material;
}

Material* RendererComponent::GetMaterial() {
    if (!own_) {
        Material* shared = shared_.empty() ? nullptr : shared_.front().Get();
        own_ = shared ? shared->Clone() : std::make_unique<Material>();
        if (!shared) own_->SetName(GetName() + " (Instance)");
    }
    return own_.get();
}

std::vector<Material*> RendererComponent::GetSharedMaterials() const {
    std::vector<Material*> out;
    for (auto& m : shared_) out.push_back(m.Get());
    if (own_) {
        // The own copy may have been made with no shared entry, and front() needs one.
        if (out.empty()) out.push_back(nullptr);
        out.front() = own_.get();
    }
    return out;
}

void RendererComponent::SetSharedMaterials(const std::vector<Material*>& materials) {
    // Lets a list from GetSharedMaterials be passed back without freeing the own copy at its
    // front.
    const bool keepOwn = own_ && !materials.empty() && materials.front() == own_.get();
    if (!keepOwn) own_.reset();
    shared_.clear();
    for (Material* m : materials) shared_.emplace_back(m);
}

const Material* RendererComponent::DrawMaterial() const { return GetSharedMaterial(); }

glm::vec3 RendererComponent::SortPoint() const { return GetTransform().Position(); }

}  // namespace Engine
