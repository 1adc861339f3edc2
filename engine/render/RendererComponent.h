#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Camera;
class Material;
class Renderer;

// What a camera needs to draw a component: the renderer and how world points reach its pixels.
struct CameraDraw {
    Renderer& renderer;
    const Camera& camera;
    // World point to target pixels (y up) and camera depth.
    glm::vec3 ToPixels(const glm::vec3& world) const;
    // Target pixels per world unit.
    float PixelsPerUnit() const;
};

// Base of the components a camera draws (sprites, lines, particles): materials, sorting order, and
// the draw call itself.
class RendererComponent : public Component {
public:
    RendererComponent();
    ~RendererComponent() override;

    // Higher orders draw later (on top); equal orders draw far to near.
    int sortingOrder = 0;

    // The shared material (null: the default look). Changing it changes every renderer using it.
    Material* GetSharedMaterial() const;
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of the material, made from the shared one on first ask (or blank);
    // later changes touch this renderer only.
    Material* GetMaterial();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    // All materials (only the first is drawn with; the rest are kept for the game's bookkeeping).
    std::vector<Material*> GetSharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);

    // The material drawn with: the own copy when made, else the shared one.
    const Material* DrawMaterial() const;

    // Draws into the camera's view; only called while active and enabled.
    virtual void Draw(const CameraDraw& draw) = 0;
    // The point whose camera depth orders equal sorting orders.
    virtual glm::vec3 SortPoint() const;

private:
    std::vector<Ref<Material>> shared_;
    std::unique_ptr<Material> own_;
};

}  // namespace Engine
