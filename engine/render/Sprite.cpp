#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Console.h"
#include "engine/data/Assets.h"

namespace Engine {

ENGINE_REGISTER_ASSET(Sprite);

namespace {
struct Store {
    std::map<std::string, std::unique_ptr<Sprite>> byFile;
    std::vector<std::unique_ptr<Sprite>> made;
};
Store& TheStore() {
    static Store store;
    return store;
}

// Scales an SVG is rasterised at, relative to its own size: few enough that animated scales do
// not rasterise every frame, fine enough that nothing is blurred by more than a factor of two.
constexpr float kMinScale = 1.0f / 8.0f;
constexpr float kMaxScale = 16.0f;
constexpr int kMaxPixels = 4096;

bool IsSvg(const std::string& file) {
    std::string ext = std::filesystem::path(file).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}
}  // namespace

Sprite::Sprite(Texture* texture, Rect r, glm::vec2 p, float ppu) : rect(r), pivot(p), pixelsPerUnit(ppu), texture_(texture) {
    if (texture) SetName(texture->GetName());
}

void Sprite::VisitFields(FieldVisitor& visitor) {
    glm::vec4 r{rect.x, rect.y, rect.width, rect.height};
    visitor("picture", picture);
    visitor("rect", r);
    visitor("pivot", pivot);
    visitor("pixelsPerUnit", pixelsPerUnit);
    visitor("border", border);
    rect = {r.x, r.y, r.z, r.w};
}

void Sprite::OnAfterRead() {
    if (pixelsPerUnit <= 0.0f) {
        Report::Send(Severity::Error, "Sprite '" + GetName() + "': pixelsPerUnit must be above 0; using 100");
        pixelsPerUnit = 100.0f;
    }
    if (!picture.empty()) Bind(picture);
}

void Sprite::Bind(const std::string& pathOrFile) {
    file_ = Texture::ResolveFile(pathOrFile);
    vector_ = IsSvg(file_);
    texture_ = file_.empty() ? nullptr : Texture::Load(file_);
    if (file_.empty()) Report::Send(Severity::Error, "Sprite '" + GetName() + "': no picture at '" + pathOrFile + "'");
}

Sprite* Sprite::Load(const std::string& pathOrFile) {
    const std::string file = Texture::ResolveFile(pathOrFile);
    auto& store = TheStore();
    if (auto it = store.byFile.find(file); !file.empty() && it != store.byFile.end()) return it->second.get();
    Texture* texture = file.empty() ? nullptr : Texture::Load(file);
    if (!texture) {
        if (file.empty()) Report::Send(Severity::Error, "No picture for a sprite at '" + pathOrFile + "'");
        return nullptr;
    }
    auto sprite = std::make_unique<Sprite>(texture);
    sprite->SetName(std::filesystem::path(file).stem().string());
    sprite->picture = pathOrFile;
    sprite->file_ = file;
    sprite->vector_ = IsSvg(file);
    Sprite* raw = sprite.get();
    store.byFile.emplace(file, std::move(sprite));
    return raw;
}

Sprite* Sprite::Create(Texture* texture, Rect r, glm::vec2 p, float ppu) {
    auto& store = TheStore();
    store.made.push_back(std::make_unique<Sprite>(texture, r, p, ppu));
    return store.made.back().get();
}

void Sprite::UnloadAll() {
    TheStore().byFile.clear();
    TheStore().made.clear();
}

Texture* Sprite::GetTexture() const {
    // The texture cache may have been emptied since (between tests): load the picture again.
    if (!texture_ && !file_.empty()) texture_ = Texture::Load(file_);
    return texture_.Get();
}

bool Sprite::UniformCentre(Color& colour) const {
    if (centreKnown_ == 0) {
        centreKnown_ = 2;
        const Texture* t = GetTexture();
        const Rect r = GetRect();
        if (t != nullptr && t->IsReadable() && border != glm::vec4(0.0f)) {
            const int x0 = static_cast<int>(std::ceil(r.x + border.x)), x1 = static_cast<int>(std::floor(r.XMax() - border.z));
            const int y0 = static_cast<int>(std::ceil(r.y + border.y)), y1 = static_cast<int>(std::floor(r.YMax() - border.w));
            if (x1 > x0 && y1 > y0) {
                const Color first = t->GetPixel(x0, y0);
                constexpr float kSame = 1.0f / 512.0f;
                bool same = true;
                for (int y = y0; y < y1 && same; ++y)
                    for (int x = x0; x < x1 && same; ++x) {
                        const Color p = t->GetPixel(x, y);
                        same = std::fabs(p.r - first.r) < kSame && std::fabs(p.g - first.g) < kSame &&
                               std::fabs(p.b - first.b) < kSame && std::fabs(p.a - first.a) < kSame;
                    }
                if (same) {
                    centreColour_ = first;
                    centreKnown_ = 1;
                }
            }
        }
    }
    colour = centreColour_;
    return centreKnown_ == 1;
}

Texture* Sprite::TextureForSize(float pixelWidth, float pixelHeight) const {
    Texture* base = GetTexture();
    if (!base || !vector_) return base;
    const Rect r = GetRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return base;
    const float wanted = std::max(std::fabs(pixelWidth) / r.width, std::fabs(pixelHeight) / r.height);
    if (!(wanted > 0.0f)) return base;
    float scale = std::exp2(std::ceil(std::log2(std::clamp(wanted, kMinScale, kMaxScale))));
    const float largest = static_cast<float>(std::max(base->Width(), base->Height()));
    while (scale > 1.0f && largest * scale > static_cast<float>(kMaxPixels)) scale *= 0.5f;
    if (scale == 1.0f) return base;
    for (auto& s : sized_)
        if (s.scale == scale && s.texture) return s.texture.Get();
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(base->Width()) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(base->Height()) * scale)));
    Texture* sized = Texture::Load(file_, w, h);
    if (!sized) return base;
    std::erase_if(sized_, [&](const Sized& s) { return s.scale == scale || !s.texture; });
    sized_.push_back({scale, sized});
    return sized;
}

Rect Sprite::GetRect() const {
    if (!rect.IsEmpty()) return rect;
    Texture* t = GetTexture();
    if (!t) return {};
    return {0.0f, 0.0f, static_cast<float>(t->Width()), static_cast<float>(t->Height())};
}

Rect Sprite::UvRect() const {
    Texture* t = GetTexture();
    if (!t || t->Width() <= 0 || t->Height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const Rect r = GetRect();
    const float w = static_cast<float>(t->Width()), h = static_cast<float>(t->Height());
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

glm::vec2 Sprite::WorldSize() const {
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return GetRect().Size() / ppu;
}

}  // namespace Engine
