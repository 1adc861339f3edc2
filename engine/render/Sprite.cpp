#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/render/Screen.h"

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

// Scales an SVG is rasterised at, relative to its own size. A picture is never rasterised with more
// pixels a side than the screen has (and 1024): one drawn far larger (a camera close up, of which
// the screen shows a small part) is magnified rather than kept at hundreds of megabytes.
constexpr float kMinScale = 1.0f / 8.0f;
constexpr float kMaxScale = 16.0f;
constexpr int kMinLargestSide = 1024;
int LargestSide() {
    const glm::ivec2 screen = Screen::Size();
    return std::max(kMinLargestSide, std::max(screen.x, screen.y));
}
// Stepped rasterisations round up to quarter octaves: at most a fifth larger than drawn each way.
constexpr float kStepsPerOctave = 4.0f;
// Drawn within this much of the picture's own size, the picture itself serves.
constexpr float kOwnSizeSlack = 0.02f;

// Rasterisations nobody holds any more, kept a little in case their size comes back (a zoom going
// back and forth, a menu opened again, a character breathing), oldest first. Small: a kept texture
// also keeps the renderer's copy of it, and a zoom that goes one way fills it with sizes that never
// come back.
constexpr std::size_t kWarmBytes = 2u << 20;

std::size_t BytesOf(const Texture& t) { return static_cast<std::size_t>(t.Width()) * static_cast<std::size_t>(t.Height()) * 4u; }
}  // namespace

// One rasterisation of a sprite at one size, held or warm. Records are reused, never freed, so
// holding and letting go allocate nothing.
struct SpriteRasterisation {
    // Null once the sprite is gone: the texture then lives only as long as its holders.
    const Sprite* sprite = nullptr;
    glm::ivec2 size{0};
    std::unique_ptr<Texture> texture;
    std::size_t bytes = 0;
    int holds = 0;
    bool warm = false;
    // Links of the warm list while nobody holds it; `newer` links the free list once freed.
    SpriteRasterisation* older = nullptr;
    SpriteRasterisation* newer = nullptr;

    static SpriteRasterisation& Make(const Sprite& sprite, glm::ivec2 size, std::unique_ptr<Texture> texture);
    void Hold();
    void LetGo();
    // The sprite is going: a warm one is freed now, a held one when its last holder lets go.
    void Orphan();

private:
    void Unwarm();
    void Free();
};

namespace {
struct Rasterisations {
    std::deque<SpriteRasterisation> records;
    SpriteRasterisation* free = nullptr;
    SpriteRasterisation* oldestWarm = nullptr;
    SpriteRasterisation* newestWarm = nullptr;
    std::size_t warmBytes = 0;
    std::size_t held = 0;
    std::size_t heldBytes = 0;
};
// Never freed: the last holders may let go while the program exits.
Rasterisations& TheRasterisations() {
    static auto* all = new Rasterisations();
    return *all;
}
}  // namespace

SpriteRasterisation& SpriteRasterisation::Make(const Sprite& sprite, glm::ivec2 size, std::unique_ptr<Texture> texture) {
    Rasterisations& all = TheRasterisations();
    SpriteRasterisation* r = all.free;
    if (r) {
        all.free = r->newer;
        r->newer = nullptr;
    } else {
        r = &all.records.emplace_back();
    }
    r->sprite = &sprite;
    r->size = size;
    r->bytes = BytesOf(*texture);
    r->texture = std::move(texture);
    sprite.sized_.push_back(r);
    return *r;
}

void SpriteRasterisation::Hold() {
    if (holds++ > 0) return;
    if (warm) Unwarm();
    Rasterisations& all = TheRasterisations();
    ++all.held;
    all.heldBytes += bytes;
}

void SpriteRasterisation::LetGo() {
    if (--holds > 0) return;
    Rasterisations& all = TheRasterisations();
    --all.held;
    all.heldBytes -= bytes;
    if (!sprite || bytes > kWarmBytes) {
        Free();
        return;
    }
    warm = true;
    older = all.newestWarm;
    (all.newestWarm ? all.newestWarm->newer : all.oldestWarm) = this;
    all.newestWarm = this;
    all.warmBytes += bytes;
    while (all.warmBytes > kWarmBytes && all.oldestWarm) all.oldestWarm->Free();
}

void SpriteRasterisation::Orphan() {
    sprite = nullptr;
    if (holds == 0) Free();
}

void SpriteRasterisation::Unwarm() {
    Rasterisations& all = TheRasterisations();
    (older ? older->newer : all.oldestWarm) = newer;
    (newer ? newer->older : all.newestWarm) = older;
    older = newer = nullptr;
    warm = false;
    all.warmBytes -= bytes;
}

void SpriteRasterisation::Free() {
    if (warm) Unwarm();
    if (sprite) std::erase(sprite->sized_, this);
    texture.reset();
    sprite = nullptr;
    size = {0, 0};
    bytes = 0;
    Rasterisations& all = TheRasterisations();
    newer = all.free;
    all.free = this;
}

HeldTexture::HeldTexture(Texture* texture, SpriteRasterisation* rasterisation) : texture_(texture), rasterisation_(rasterisation) {
    if (rasterisation_) rasterisation_->Hold();
}
HeldTexture::HeldTexture(const HeldTexture& other) : HeldTexture(other.texture_, other.rasterisation_) {}
HeldTexture::HeldTexture(HeldTexture&& other) noexcept : texture_(other.texture_), rasterisation_(other.rasterisation_) {
    other.texture_ = nullptr;
    other.rasterisation_ = nullptr;
}
HeldTexture& HeldTexture::operator=(const HeldTexture& other) {
    if (this != &other) *this = HeldTexture(other);
    return *this;
}
HeldTexture& HeldTexture::operator=(HeldTexture&& other) noexcept {
    if (this != &other) {
        Reset();
        std::swap(texture_, other.texture_);
        std::swap(rasterisation_, other.rasterisation_);
    }
    return *this;
}
HeldTexture::~HeldTexture() { Reset(); }

void HeldTexture::Reset() {
    SpriteRasterisation* r = rasterisation_;
    texture_ = nullptr;
    rasterisation_ = nullptr;
    if (r) r->LetGo();
}

namespace {
// The size an SVG file gives itself on its root element, read without rasterising it: the whole
// picture is rasterised only when something needs it at that size. Zero when it gives none in
// whole pixels (the picture is then read at once, as a bitmap is).
glm::ivec2 SvgSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(2048, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const auto start = head.find("<svg");
    const auto end = start == std::string::npos ? start : head.find('>', start);
    if (end == std::string::npos) return {0, 0};
    const std::string root = head.substr(start, end - start);
    auto attribute = [&](const char* name) {
        const std::string key = std::string(" ") + name + "=\"";
        const auto at = root.find(key);
        if (at == std::string::npos) return 0;
        const auto from = at + key.size();
        const auto to = root.find('"', from);
        if (to == std::string::npos) return 0;
        std::string value = root.substr(from, to - from);
        if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0) value.resize(value.size() - 2);
        if (value.empty() || value.size() > 6 || value.find_first_not_of("0123456789") != std::string::npos) return 0;
        return std::stoi(value);
    };
    const int w = attribute("width"), h = attribute("height");
    return w > 0 && h > 0 ? glm::ivec2{w, h} : glm::ivec2{0, 0};
}

bool IsSvg(const std::string& file) {
    std::string ext = std::filesystem::path(file).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}
}  // namespace

Sprite::Sprite(Texture* texture, Rect r, glm::vec2 p, float ppu) : rect(r), pivot(p), pixelsPerUnit(ppu), texture_(texture) {
    if (texture) {
        SetName(texture->GetName());
        pictureSize_ = texture->Size();
    }
}

Sprite::~Sprite() {
    // Orphaning a warm one frees it, which would edit the list while it is walked.
    std::vector<SpriteRasterisation*> sized = std::move(sized_);
    sized_.clear();
    for (SpriteRasterisation* made : sized) made->Orphan();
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
    pictureSize_ = vector_ ? SvgSize(file_) : glm::ivec2{0, 0};
    texture_ = file_.empty() || pictureSize_.x > 0 ? nullptr : Texture::Load(file_);
    if (texture_) pictureSize_ = texture_->Size();
    if (file_.empty()) Report::Send(Severity::Error, "Sprite '" + GetName() + "': no picture at '" + pathOrFile + "'");
}

Sprite* Sprite::Load(const std::string& pathOrFile) {
    const std::string file = Texture::ResolveFile(pathOrFile);
    auto& store = TheStore();
    if (auto it = store.byFile.find(file); !file.empty() && it != store.byFile.end()) return it->second.get();
    // A vector picture that gives its size is rasterised only when something needs it whole.
    const glm::ivec2 svgSize = IsSvg(file) ? SvgSize(file) : glm::ivec2{0, 0};
    Texture* texture = file.empty() || svgSize.x > 0 ? nullptr : Texture::Load(file);
    if (!texture && svgSize.x <= 0) {
        if (file.empty()) Report::Send(Severity::Error, "No picture for a sprite at '" + pathOrFile + "'");
        return nullptr;
    }
    auto sprite = std::make_unique<Sprite>(texture);
    sprite->SetName(std::filesystem::path(file).stem().string());
    sprite->picture = pathOrFile;
    sprite->file_ = file;
    sprite->vector_ = IsSvg(file);
    if (svgSize.x > 0) sprite->pictureSize_ = svgSize;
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

HeldTexture Sprite::TextureForSize(float pixelWidth, float pixelHeight, Fit fit) const {
    // A texture owned elsewhere (the picture's own size, a bitmap), handed out as if held.
    auto own = [&] { return HeldTexture(GetTexture(), nullptr); };
    if (!vector_ || file_.empty()) return own();
    const glm::ivec2 ownSize = PictureSize();
    const Rect r = GetRect();
    if (r.width <= 0.0f || r.height <= 0.0f || ownSize.x <= 0 || ownSize.y <= 0) return own();
    const float wanted = std::max(std::fabs(pixelWidth) / r.width, std::fabs(pixelHeight) / r.height);
    if (!(wanted > 0.0f)) return own();
    float scale = std::clamp(wanted, kMinScale, kMaxScale);
    if (fit == Fit::Stepped) scale = std::exp2(std::ceil(std::log2(scale) * kStepsPerOctave - 1e-4f) / kStepsPerOctave);
    const float largest = static_cast<float>(std::max(ownSize.x, ownSize.y));
    const auto cap = static_cast<float>(LargestSide());
    if (largest * scale > cap) scale = cap / largest;
    if (std::fabs(scale - 1.0f) <= kOwnSizeSlack) return own();
    const glm::ivec2 size{std::max(1, static_cast<int>(std::lround(static_cast<float>(ownSize.x) * scale))),
                          std::max(1, static_cast<int>(std::lround(static_cast<float>(ownSize.y) * scale)))};
    if (size == ownSize) return own();
    // Held or warm, a size this sprite has already been rasterised at comes back as it is.
    for (SpriteRasterisation* made : sized_)
        if (made->size == size) return HeldTexture(made->texture.get(), made);
    std::unique_ptr<Texture> texture = Texture::LoadUncached(file_, size.x, size.y);
    if (!texture) return own();
    Texture* raw = texture.get();
    return HeldTexture(raw, &SpriteRasterisation::Make(*this, size, std::move(texture)));
}

std::size_t Sprite::HeldRasterisations() { return TheRasterisations().held; }
std::size_t Sprite::HeldRasterisationBytes() { return TheRasterisations().heldBytes; }

const Texture* SpriteTexture::For(const Sprite& sprite, float pixelWidth, float pixelHeight) {
    const glm::ivec2 size{static_cast<int>(std::ceil(pixelWidth)), static_cast<int>(std::ceil(pixelHeight))};
    const std::uint64_t frame = Time::FrameCount();
    if (sprite_.Get() != &sprite) {
        Reset();
        sprite_ = const_cast<Sprite*>(&sprite);
    }
    if (size == size_ && held_) {
        // It has stayed at this size since the frame after it changed: worth an exact one now.
        if (fit_ == Sprite::Fit::Stepped && frame > changedFrame_ + 1) {
            fit_ = Sprite::Fit::Exact;
            held_ = sprite.TextureForSize(pixelWidth, pixelHeight, fit_);
        }
        return held_.Get();
    }
    // Changing two frames running: it animates.
    const bool animating = changed_ && frame <= changedFrame_ + 1;
    changed_ = true;
    changedFrame_ = frame;
    size_ = size;
    fit_ = animating ? Sprite::Fit::Stepped : Sprite::Fit::Exact;
    held_ = sprite.TextureForSize(pixelWidth, pixelHeight, fit_);
    return held_.Get();
}

void SpriteTexture::Reset() {
    sprite_ = nullptr;
    held_.Reset();
    size_ = {-1, -1};
    fit_ = Sprite::Fit::Exact;
    changed_ = false;
}

glm::ivec2 Sprite::PictureSize() const {
    if (pictureSize_.x > 0 && pictureSize_.y > 0) return pictureSize_;
    const Texture* t = GetTexture();
    return t ? t->Size() : glm::ivec2{0, 0};
}

Rect Sprite::GetRect() const {
    if (!rect.IsEmpty()) return rect;
    const glm::ivec2 size = PictureSize();
    return {0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)};
}

Rect Sprite::UvRect() const {
    const glm::ivec2 size = PictureSize();
    if (size.x <= 0 || size.y <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const Rect r = GetRect();
    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

glm::vec2 Sprite::WorldSize() const {
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return GetRect().Size() / ppu;
}

}  // namespace Engine
