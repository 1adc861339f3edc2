/*
 * Keeps one shared list of enabled touch layers, which a layer joins in OnEnabled and leaves in
 * OnDisabled, and finds the camera it looks through.
 */
#include "engine/input/TouchLayer.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"

namespace Engine {

namespace {
std::vector<TouchLayer*>& Registry() {
    static std::vector<TouchLayer*> layers;
    return layers;
}
}  // namespace

Camera* TouchLayer::GetCamera() const {
    if (auto* own = GetComponent<Camera>(); own && own->IsActiveAndEnabled()) return own;
    return Camera::Main();
}

const std::vector<TouchLayer*>& TouchLayer::Enabled() { return Registry(); }

void TouchLayer::OnEnabled() {
    auto& all = Registry();
    // A repeated enable keeps the layer's earlier place.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void TouchLayer::OnDisabled() { std::erase(Registry(), this); }

}  // namespace Engine
