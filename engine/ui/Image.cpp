#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
glm::vec2 ToScreen(const glm::mat4& toWorld, float x, float y) {
    const glm::vec4 p = toWorld * glm::vec4(x, y, 0.0f, 1.0f);
    return {p.x, p.y};
}

std::array<glm::vec2, 4> ScreenCorners(const glm::mat4& toWorld, const Rect& r) {
    return {ToScreen(toWorld, r.XMin(), r.YMin()), ToScreen(toWorld, r.XMin(), r.YMax()),
            ToScreen(toWorld, r.XMax(), r.YMax()), ToScreen(toWorld, r.XMax(), r.YMin())};
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Where a ray from the centre of the unit square at this angle leaves it.
glm::vec2 SquareEdgePoint(float radians) {
    const glm::vec2 d{std::cos(radians), std::sin(radians)};
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(0.5f) + d * t;
}
}  // namespace

void Image::SetFillAmount(float value) { fillAmount = std::clamp(value, 0.0f, 1.0f); }

glm::vec2 Image::NaturalSize() const {
    const Sprite* s = sprite.Get();
    if (!s || s->PixelsPerUnit() <= 0.0f) return {0.0f, 0.0f};
    return s->GetRect().Size() * (100.0f / s->PixelsPerUnit());
}

void Image::SetNativeSize() {
    const glm::vec2 size = NaturalSize();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
}

Rect Image::DrawRect() const {
    const RectTransform& rt = GetRectTransform();
    Rect r = rt.GetRect();
    const glm::vec2 natural = NaturalSize();
    if (!preserveAspect || type == Type::Sliced || natural.x <= 0.0f || natural.y <= 0.0f || r.height <= 0.0f)
        return r;
    const float spriteRatio = natural.x / natural.y;
    const float rectRatio = r.width / r.height;
    const glm::vec2 pivot = rt.Pivot();
    if (rectRatio > spriteRatio) {
        const float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    } else {
        const float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    }
    return r;
}

const Texture* Image::CachedTexture(float pixelWidth, float pixelHeight) const {
    const Sprite* s = sprite.Get();
    if (!s) return nullptr;
    return texture_.For(*s, pixelWidth, pixelHeight);
}

const Texture* Image::TextureFor(const std::array<glm::vec2, 4>& screenCorners) const {
    const float w = glm::length(screenCorners[3] - screenCorners[0]);
    const float h = glm::length(screenCorners[1] - screenCorners[0]);
    return CachedTexture(w, h);
}

bool Image::CoversScreen(const Canvas::WalkState& state, glm::vec2 screenSize) {
    if (type == Type::Filled || ActiveMaterial() != nullptr) return false;
    // What the renderer would draw fully opaque: its alpha rounds to the whole byte.
    if (DrawColor(state).a < 1.0f - 0.5f / 255.0f) return false;
    const Rect screen{0.0f, 0.0f, screenSize.x, screenSize.y};
    if (state.clipped && !(state.clip.x <= 0.0f && state.clip.y <= 0.0f && state.clip.XMax() >= screen.XMax() &&
                           state.clip.YMax() >= screen.YMax()))
        return false;
    const Rect local = DrawRect();
    if (local.width <= 0.0f || local.height <= 0.0f) return false;
    const auto corners = ScreenCorners(GetNode().GetTransform().LocalToWorld(), local);
    // Straight: left and right edges upright, top and bottom level, in either orientation.
    constexpr float kStraight = 1e-3f;
    if (std::abs(corners[0].x - corners[1].x) > kStraight || std::abs(corners[2].x - corners[3].x) > kStraight ||
        std::abs(corners[0].y - corners[3].y) > kStraight || std::abs(corners[1].y - corners[2].y) > kStraight)
        return false;
    const glm::vec2 lo = glm::min(corners[0], corners[2]), hi = glm::max(corners[0], corners[2]);
    if (lo.x > 0.0f || lo.y > 0.0f || hi.x < screen.XMax() || hi.y < screen.YMax()) return false;
    if (!sprite.Get()) return true;
    // A sliced picture draws its pieces apart: only a plain one is known to leave no gap.
    if (type != Type::Simple) return false;
    const Texture* drawn = TextureFor(corners);
    return drawn != nullptr && drawn->IsOpaque();
}

void Image::Draw(Renderer& renderer, const Canvas::WalkState& state) {
    const Color c = DrawColor(state);
    if (c.a <= 0.0f) return;
    const Rect local = DrawRect();
    if (local.width <= 0.0f || local.height <= 0.0f) return;
    switch (type) {
        case Type::Simple:
            DrawSimple(renderer, local, c);
            break;
        case Type::Sliced:
            DrawSliced(renderer, local, c);
            break;
        case Type::Filled:
            DrawFilled(renderer, local, c);
            break;
    }
}

void Image::DrawSimple(Renderer& renderer, const Rect& local, const Color& c) {
    const glm::mat4 toWorld = GetNode().GetTransform().LocalToWorld();
    QuadDraw quad;
    quad.corners = ScreenCorners(toWorld, local);
    quad.texture = TextureFor(quad.corners);
    if (const Sprite* s = sprite.Get()) quad.uv = s->UvRect();
    quad.color = c;
    if (const Material* m = ActiveMaterial()) m->ApplyTo(quad);
    renderer.DrawQuad(quad);
}

void Image::DrawSliced(Renderer& renderer, const Rect& local, const Color& c) {
    const Sprite* s = sprite.Get();
    const glm::ivec2 own = s ? s->PictureSize() : glm::ivec2{0, 0};
    if (own.x <= 0 || own.y <= 0 || s->Border() == glm::vec4(0.0f)) {
        DrawSimple(renderer, local, c);
        return;
    }
    // Borders stay at their natural size, so one texture at the sprite's natural scale serves.
    const glm::vec2 pixelScale = PixelScale();
    const float unitsPerPixel = 100.0f / s->PixelsPerUnit();
    const Texture* texture = CachedTexture(s->GetRect().width * pixelScale.x * unitsPerPixel,
                                           s->GetRect().height * pixelScale.y * unitsPerPixel);
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return;
    // The slices are cut on whole pixels of the texture drawn, and the borders drawn as many screen
    // pixels wide: every piece is then a plain copy, at any scale, and the pieces meet without a seam.
    const float tw = static_cast<float>(texture->Width());
    const float th = static_cast<float>(texture->Height());
    const glm::vec2 k{tw / static_cast<float>(own.x), th / static_cast<float>(own.y)};
    const glm::vec4 ownBorder = s->Border();
    glm::vec4 texBorder{std::round(ownBorder.x * k.x), std::round(ownBorder.y * k.y), std::round(ownBorder.z * k.x),
                        std::round(ownBorder.w * k.y)};
    // A picture with a middle keeps one, however small it is drawn.
    const Rect ownRect = s->GetRect();
    auto keepMiddle = [](float& low, float& high, float ownMiddle, float size) {
        if (ownMiddle > 0.0f && low + high > size - 1.0f && high > 0.0f) high = std::max(0.0f, size - 1.0f - low);
    };
    keepMiddle(texBorder.x, texBorder.z, ownRect.width - ownBorder.x - ownBorder.z, ownRect.width * k.x);
    keepMiddle(texBorder.y, texBorder.w, ownRect.height - ownBorder.y - ownBorder.w, ownRect.height * k.y);
    // Local units per pixel of the texture drawn: the borders keep their natural size, and a texture
    // rasterised at the size it is shown puts them on whole screen pixels.
    glm::vec2 perTexel = unitsPerPixel / k;
    for (int axis = 0; axis < 2; ++axis)
        if (pixelScale[axis] > 0.0f && std::abs(perTexel[axis] * pixelScale[axis] - 1.0f) < 0.02f) perTexel[axis] = 1.0f / pixelScale[axis];
    glm::vec4 border{texBorder.x * perTexel.x, texBorder.y * perTexel.y, texBorder.z * perTexel.x, texBorder.w * perTexel.y};
    // A rectangle smaller than its borders squeezes them rather than overlapping them.
    if (border.x + border.z > local.width && border.x + border.z > 0.0f) {
        const float f = local.width / (border.x + border.z);
        border.x *= f;
        border.z *= f;
    }
    if (border.y + border.w > local.height && border.y + border.w > 0.0f) {
        const float f = local.height / (border.y + border.w);
        border.y *= f;
        border.w *= f;
    }
    const Rect uv = s->UvRect();
    const float xs[4] = {local.XMin(), local.XMin() + border.x, local.XMax() - border.z, local.XMax()};
    const float ys[4] = {local.YMin(), local.YMin() + border.y, local.YMax() - border.w, local.YMax()};
    const float us[4] = {uv.XMin(), uv.XMin() + texBorder.x / tw, uv.XMax() - texBorder.z / tw, uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + texBorder.y / th, uv.YMax() - texBorder.w / th, uv.YMax()};

    const glm::mat4 toWorld = GetNode().GetTransform().LocalToWorld();
    const Material* m = ActiveMaterial();
    // A flat middle is filled with its colour: stretching its pixels costs far more for the same look.
    Color middle{};
    const bool flatMiddle = m == nullptr && s->UniformCentre(middle);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            const Rect piece = Rect::MinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
            if (piece.width <= 0.0f || piece.height <= 0.0f) continue;
            QuadDraw quad;
            quad.corners = ScreenCorners(toWorld, piece);
            if (row == 1 && col == 1 && flatMiddle) {
                // Out to whole pixels, so it meets the pictures round it however they are put.
                glm::vec2 lo = quad.corners[0], hi = quad.corners[0];
                for (const auto& corner : quad.corners) lo = glm::min(lo, corner), hi = glm::max(hi, corner);
                lo = glm::floor(lo);
                hi = glm::ceil(hi);
                quad.corners = QuadDraw::CornersOf({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
                quad.color = {c.r * middle.r, c.g * middle.g, c.b * middle.b, c.a * middle.a};
                renderer.DrawQuad(quad);
                continue;
            }
            quad.texture = texture;
            quad.uv = Rect::MinMax({us[col], vs[row]}, {us[col + 1], vs[row + 1]});
            quad.color = c;
            if (m) m->ApplyTo(quad);
            renderer.DrawQuad(quad);
        }
    }
}

void Image::DrawFilled(Renderer& renderer, const Rect& local, const Color& c) {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const Sprite* s = sprite.Get();
    const Rect uv = s ? s->UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const glm::mat4 toWorld = GetNode().GetTransform().LocalToWorld();

    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        const bool fromEnd = fillOrigin == 1;
        glm::vec2 lo{0.0f}, hi{1.0f};
        if (fromEnd)
            lo[axis] = 1.0f - amount;
        else
            hi[axis] = amount;
        const Rect part = Rect::MinMax(local.Min() + local.Size() * lo, local.Min() + local.Size() * hi);
        QuadDraw quad;
        quad.corners = ScreenCorners(toWorld, part);
        quad.texture = TextureFor(ScreenCorners(toWorld, local));
        quad.uv = Rect::MinMax(uv.Min() + uv.Size() * lo, uv.Min() + uv.Size() * hi);
        quad.color = c;
        if (const Material* m = ActiveMaterial()) m->ApplyTo(quad);
        renderer.DrawQuad(quad);
        return;
    }

    // Radial: a fan from the centre over the part of the square swept from the origin.
    static constexpr float kPi = 3.14159265358979f;
    static constexpr float kStartAngles[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};
    const float start = kStartAngles[std::clamp(fillOrigin, 0, 3)];
    const float sweep = amount * 2.0f * kPi * (fillClockwise ? -1.0f : 1.0f);
    // The start, at most the four corners a full turn passes, and the end.
    std::array<float, 8> angleSlots{};
    std::size_t angleCount = 0;
    auto addAngle = [&](float a) {
        if (angleCount < angleSlots.size()) angleSlots[angleCount++] = a;
    };
    addAngle(start);
    // The square's corners the sweep passes (at 45 degrees plus quarter turns) keep the fan on the
    // rectangle's edge.
    const float quarter = 0.5f * kPi;
    const float end = start + sweep;
    if (sweep > 0.0f) {
        for (float k = std::floor((start - 0.25f * kPi) / quarter) + 1.0f;; k += 1.0f) {
            const float a = 0.25f * kPi + k * quarter;
            if (a >= end - 1e-5f) break;
            if (a > start + 1e-5f) addAngle(a);
        }
    } else {
        for (float k = std::ceil((start - 0.25f * kPi) / quarter) - 1.0f;; k -= 1.0f) {
            const float a = 0.25f * kPi + k * quarter;
            if (a <= end + 1e-5f) break;
            if (a < start - 1e-5f) addAngle(a);
        }
    }
    addAngle(end);
    const std::span<const float> angles(angleSlots.data(), angleCount);

    Color tint = c;
    if (const Material* m = ActiveMaterial()) tint = Multiply(tint, m->GetMainColor());
    auto vertexAt = [&](glm::vec2 n) {
        RenderVertex v;
        v.position = ToScreen(toWorld, local.x + local.width * n.x, local.y + local.height * n.y);
        v.color = tint;
        v.uv = uv.Min() + uv.Size() * n;
        return v;
    };
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(vertexAt({0.5f, 0.5f}));
    for (float a : angles) vertices_.push_back(vertexAt(SquareEdgePoint(a)));
    for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    if (indices_.empty()) return;
    renderer.DrawTriangles(TextureFor(ScreenCorners(toWorld, local)), vertices_, indices_);
}

}  // namespace Engine
