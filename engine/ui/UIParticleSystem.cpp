/*
 * Ages, removes and emits particles once a frame, then draws each survivor as a pixel-aligned
 * quad. A particle stores only its origin, age, lifetime and phase; Draw works out position, size
 * and alpha from these, so drawing changes no state. OnFrame feeds Simulate with the frame time,
 * and a direct call to Simulate advances the effect in the same way.
 */
#include "engine/ui/UIParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;


// Up quickly, down slowly: 0 at birth and death, 1 between; in quarters, so a software renderer
// keeps a few tinted copies of the picture rather than making one per particle every frame.
float Fade(float life) {
    // Rises over the first fifth of life and falls over the last two fifths: life 0.1 gives
    // min(0.5, 2.25) = 0.5, and life 0.9 gives min(4.5, 0.25) = 0.25.
    const float a = std::clamp(std::min(life / 0.2f, (1.0f - life) / 0.4f), 0.0f, 1.0f);
    return std::round(a * 4.0f) / 4.0f;
}
}  // namespace

void UIParticleSystem::OnEnabled() {
    if (particles_.capacity() < static_cast<std::size_t>(std::max(maxParticles, 0)))
        particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    if (playOnAwake) playing_ = true;
}

// Without clear, living particles play out their lives while no new ones start.
void UIParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void UIParticleSystem::OnFrame() { Simulate(Time::DeltaTime()); }

void UIParticleSystem::EmitOne() {
    // At the limit the particle is dropped, not postponed: Simulate has already taken it off the
    // carry, so no burst follows when room appears.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const Rect r = GetRectTransform().GetRect();
    // Even over the ellipse's area.
    const float radius = std::sqrt(unit(random_));
    const float angle = unit(random_) * kTwoPi;
    Particle p;
    // The halves map the unit circle onto the rectangle: radius 1 at angle 0 is the middle of the
    // right edge.
    p.origin = {r.x + r.width * (0.5f + 0.5f * radius * std::cos(angle)),
                r.y + r.height * (0.5f + 0.5f * radius * std::sin(angle))};
    // The floor keeps the lifetime above zero, since Draw divides by it.
    p.lifetime = std::max(minLifetime + (maxLifetime - minLifetime) * unit(random_), 1e-3f);
    p.phase = unit(random_) * kTwoPi;
    particles_.push_back(p);
}

void UIParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    // Ageing comes before emission, so a new particle starts at age 0, and before the playing
    // check, so particles still expire after Stop.
    for (auto& p : particles_) p.age += seconds;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_ || rateOverTime <= 0.0f) return;
    // Carries fractions between frames so the rate holds at any frame length: at 6 a second, steps
    // of 0.1 add 0.6, giving none, then one with 0.2 left over.
    emitCarry_ += rateOverTime * seconds;
    while (emitCarry_ >= 1.0f) {
        emitCarry_ -= 1.0f;
        EmitOne();
    }
}

void UIParticleSystem::Draw(Renderer& renderer, const Canvas::WalkState& state) {
    if (particles_.empty()) return;
    const Material* m = ActiveMaterial();
    const Texture* texture = m && m->MainTexture() ? m->MainTexture() : ParticleSystem::SoftDot();
    const Color base = DrawColor(state);
    const glm::vec2 pixels = PixelScale();
    const Transform& t = GetTransform();
    for (const auto& p : particles_) {
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const glm::vec2 local{p.origin.x + swayAmount * std::sin(p.phase + kTwoPi * swayFrequency * p.age),
                              p.origin.y + riseSpeed * p.age};
        const glm::vec3 centre = t.TransformPoint(glm::vec3(local, 0.0f));
        // In four steps, for the same reason.
        const float size = startSize + (endSize - startSize) * std::floor(life * 4.0f) / 4.0f;
        // On whole pixels, so each particle is drawn at the same pixel size every frame.
        const glm::vec2 side = glm::max(glm::round(size * pixels), glm::vec2(1.0f));
        const glm::vec2 corner = glm::round(glm::vec2(centre) - 0.5f * side);
        QuadDraw quad;
        quad.texture = texture;
        quad.corners = QuadDraw::CornersOf({corner.x, corner.y, side.x, side.y});
        const float alpha = base.a * (fadeInOut ? Fade(life) : 1.0f);
        // Skips the quarter step that rounds to nothing, at the very start and end of a fading
        // life.
        if (alpha <= 0.0f) continue;
        quad.color = {base.r, base.g, base.b, alpha};
        // The material's colour multiplies the graphic's, alpha included; without a material the
        // quad keeps its default blend.
        if (m) {
            const Color tint = m->GetMainColor();
            quad.color = {quad.color.r * tint.r, quad.color.g * tint.g, quad.color.b * tint.b, quad.color.a * tint.a};
            quad.blend = m->blend;
        }
        renderer.DrawQuad(quad);
    }
}

bool UIParticleSystem::IsHitAt(glm::vec2 screenPoint) const {
    (void)screenPoint;
    return false;
}

}  // namespace Engine
