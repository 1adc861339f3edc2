/*
 * Keeps named properties in one map per kind and applies the ones drawing understands to a quad.
 * Saved data passes through VisitFields, which moves the maps in and out as lists; OnAfterRead
 * must follow a read, since it turns the picture paths into textures. Getters give defaults for
 * missing names, so ApplyTo needs no presence checks for tint, scale or offset.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/data/Assets.h"

namespace Engine {

ENGINE_REGISTER_ASSET(Material);

namespace {
// The entry structs are the list form of the maps: one name and one value per row, built only
// while VisitFields runs.
struct FloatEntry : Serializable {
    std::string name;
    float value = 0.0f;
    void VisitFields(FieldVisitor& v) override { v("name", name), v("value", value); }
};
struct ColorEntry : Serializable {
    std::string name;
    Color value{};
    void VisitFields(FieldVisitor& v) override { v("name", name), v("value", value); }
};
struct VectorEntry : Serializable {
    std::string name;
    glm::vec4 value{0.0f};
    void VisitFields(FieldVisitor& v) override { v("name", name), v("value", value); }
};
struct TextureEntry : Serializable {
    std::string name;
    std::string picture;
    void VisitFields(FieldVisitor& v) override { v("name", name), v("picture", picture); }
};

bool IsGreyscaleName(const std::string& name) { return name == "_GrayscaleAmount" || name == "_GrayFactor"; }
const std::string kMainTexSt = "_MainTex_ST";
}  // namespace

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->SetName(GetName() + " (Instance)");
    copy->CopyPropertiesFrom(*this);
    return copy;
}

// Replaces the maps whole: a property that other lacks is gone here afterwards. The name is left
// alone, and both materials refer to the same textures.
void Material::CopyPropertiesFrom(const Material& other) {
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    colors_ = other.colors_;
    textures_ = other.textures_;
    texturePaths_ = other.texturePaths_;
    blend = other.blend;
}

void Material::VisitFields(FieldVisitor& visitor) {
    std::vector<FloatEntry> floats;
    std::vector<ColorEntry> colors;
    std::vector<VectorEntry> vectors;
    std::vector<TextureEntry> textures;
    if (visitor.IsWriting()) {
        for (auto& [n, v] : floats_) floats.emplace_back().name = n, floats.back().value = v;
        for (auto& [n, v] : colors_) colors.emplace_back().name = n, colors.back().value = v;
        for (auto& [n, v] : vectors_) vectors.emplace_back().name = n, vectors.back().value = v;
        for (auto& [n, p] : texturePaths_) textures.emplace_back().name = n, textures.back().picture = p;
    }
    visitor("blend", blend);
    visitor("floats", floats);
    visitor("colors", colors);
    visitor("vectors", vectors);
    visitor("textures", textures);
    // Read entries are merged in: a name absent from the data keeps its value, and of duplicates
    // the last wins.
    if (visitor.IsReading()) {
        for (auto& e : floats) floats_[e.name] = e.value;
        for (auto& e : colors) colors_[e.name] = e.value;
        for (auto& e : vectors) vectors_[e.name] = e.value;
        for (auto& e : textures) texturePaths_[e.name] = e.picture;
    }
}

// A picture that fails to load is reported and stored as null, as is an empty path, so HasProperty
// is true while GetTexture returns null. The path stays for the next write.
void Material::OnAfterRead() {
    for (auto& [name, path] : texturePaths_) {
        Texture* t = path.empty() ? nullptr : Texture::Load(path);
        if (!t && !path.empty()) Report::Send(Severity::Error, "Material '" + GetName() + "': no picture '" + path + "' for " + name);
        textures_[name] = t;
    }
}

bool Material::HasProperty(const std::string& name) const {
    return floats_.count(name) || colors_.count(name) || vectors_.count(name) || textures_.count(name);
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}
void Material::SetFloat(const std::string& name, float value) { floats_[name] = value; }

Color Material::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::White() : it->second;
}
void Material::SetColor(const std::string& name, const Color& value) { colors_[name] = value; }

glm::vec4 Material::GetVector(const std::string& name) const {
    auto it = vectors_.find(name);
    if (it != vectors_.end()) return it->second;
    // An unset scale-and-offset is the identity.
    if (name.size() > 3 && name.compare(name.size() - 3, 3, "_ST") == 0) return {1.0f, 1.0f, 0.0f, 0.0f};
    return glm::vec4(0.0f);
}
void Material::SetVector(const std::string& name, const glm::vec4& value) { vectors_[name] = value; }

Texture* Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.Get();
}
// Dropping the path keeps a later OnAfterRead from putting the old picture back; it also means
// VisitFields does not write this texture.
void Material::SetTexture(const std::string& name, Texture* texture) {
    textures_[name] = texture;
    texturePaths_.erase(name);
}

glm::vec2 Material::GetTextureOffset(const std::string& name) const {
    const glm::vec4 st = GetVector(name + "_ST");
    return {st.z, st.w};
}
// Reads the current vector first to keep the scale; when unset that is (1, 1), so setting only an
// offset does not change the tiling.
void Material::SetTextureOffset(const std::string& name, glm::vec2 offset) {
    glm::vec4 st = GetVector(name + "_ST");
    SetVector(name + "_ST", {st.x, st.y, offset.x, offset.y});
}
glm::vec2 Material::GetTextureScale(const std::string& name) const {
    const glm::vec4 st = GetVector(name + "_ST");
    return {st.x, st.y};
}
void Material::SetTextureScale(const std::string& name, glm::vec2 scale) {
    glm::vec4 st = GetVector(name + "_ST");
    SetVector(name + "_ST", {scale.x, scale.y, st.z, st.w});
}

// The map is ordered by name, so with both names set "_GrayFactor" is met first and decides, even
// at 0.
float Material::GreyscaleAmount() const {
    for (auto& [name, value] : floats_)
        if (IsGreyscaleName(name)) return std::clamp(value, 0.0f, 1.0f);
    return 0.0f;
}

// Builds on what the quad already holds, so call it once per quad: a second call would multiply
// the tint and add the offset again.
void Material::ApplyTo(QuadDraw& quad) const {
    const Color tint = GetMainColor();
    quad.color = {quad.color.r * tint.r, quad.color.g * tint.g, quad.color.b * tint.b, quad.color.a * tint.a};
    quad.greyscale = std::max(quad.greyscale, GreyscaleAmount());
    if (Texture* main = MainTexture(); main && main != quad.texture) {
        quad.texture = main;
        // The old rectangle belonged to the replaced texture; the new one is shown whole.
        quad.uv = {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const glm::vec4 st = GetVector(kMainTexSt);
    // Scale multiplies origin and size: uv {0.5, 0, 0.5, 1} with scale (2, 1) becomes {1, 0, 1,
    // 1}. The offset is added separately, unscaled.
    quad.uv = {quad.uv.x * st.x, quad.uv.y * st.y, quad.uv.width * st.x, quad.uv.height * st.y};
    quad.uvOffset += glm::vec2(st.z, st.w);
    quad.blend = blend;
}

}  // namespace Engine
