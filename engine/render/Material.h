#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Engine {

// Named float, colour and texture properties that drawing honours. Shared: every renderer that uses
// a material changes with it; a renderer's own copy comes from RendererComponent::GetMaterial.
//
// Properties the renderer understands:
//   "_Color"              colour, multiplies the drawn colour (tint and alpha)
//   "_MainTex"            texture, drawn instead of the sprite's own when set
//   "_MainTex_ST"         the main texture's scale (x, y) and offset (z, w); SetTextureOffset /
//                         SetTextureScale of "_MainTex" write it (scrolling, tiling)
//   "_GrayscaleAmount"    float, 0 full colour .. 1 grey; "_GrayFactor" means the same
// Other names are kept and read back unchanged ("_NoiseTex", "_TimeDamper"...).
//
// As a data asset: {"type": "Material", "blend": 0,
//   "floats": [{"name": "_GrayscaleAmount", "value": 0}],
//   "colors": [{"name": "_Color", "value": {"r": 1, "g": 1, "b": 1, "a": 1}}],
//   "vectors": [{"name": "_MainTex_ST", "value": {"x": 1, "y": 1, "z": 0, "w": 0}}],
//   "textures": [{"name": "_MainTex", "picture": "Art/Fx/Spark"}]}
class Material : public DataAsset {
public:
    Material() = default;
    ~Material() override = default;

    // An independent copy (the per-renderer and per-picture copies).
    std::unique_ptr<Material> Clone() const;
    void CopyPropertiesFrom(const Material& other);

    void VisitFields(FieldVisitor& visitor) override;
    void OnAfterRead() override;

    bool HasProperty(const std::string& name) const;

    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, const Color& value);
    glm::vec4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, const glm::vec4& value);
    Texture* GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, Texture* texture);

    glm::vec2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, glm::vec2 offset);
    glm::vec2 GetTextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, glm::vec2 scale);

    // Shorthands for "_Color" and "_MainTex".
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& c) { SetColor("_Color", c); }
    Texture* MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* t) { SetTexture("_MainTex", t); }
    float GreyscaleAmount() const;

    // Puts what this material asks for into a quad about to be drawn: multiplies the colour, sets
    // the greyscale amount, replaces the texture when "_MainTex" is set, and applies "_MainTex_ST"
    // to the uv rectangle.
    void ApplyTo(QuadDraw& quad) const;

    BlendMode blend = BlendMode::Alpha;

    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kGreyscale = "_GrayscaleAmount";

private:
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> vectors_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Ref<Texture>> textures_;
    std::map<std::string, std::string> texturePaths_;
};

}  // namespace Engine
