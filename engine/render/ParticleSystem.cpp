/*
 * Simulates short-lived particles and draws each as a pixel-space quad. OnFrame feeds scaled time
 * to Simulate, which ages and moves the particles, removes the dead, then emits new ones while
 * playing_ holds. Bursts and the steady rate both go through Emit, which enforces maxParticles.
 * Positions are in world space or the node's, as useWorldSpace says, and Draw converts them
 * accordingly.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kPi = 3.14159265358979f;
}  // namespace

const Texture* ParticleSystem::SoftDot() {
    static std::unique_ptr<Texture> dot = [] {
        constexpr int kSize = 32;
        PixelImage image(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres are mapped to -1..1: x = 0 gives -0.96875. Alpha falls linearly
                // from the centre and is 0 from radius 1 on.
                const float dx = (x + 0.5f) / kSize * 2.0f - 1.0f, dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                image.SetPixel(x, y, {1.0f, 1.0f, 1.0f, std::clamp(1.0f - r, 0.0f, 1.0f)});
            }
        return std::make_unique<Texture>(std::move(image), "ParticleDot");
    }();
    return dot.get();
}

// started_ stays set after the first Play, so enabling again does not restart the effect.
void ParticleSystem::OnEnabled() {
    if (playOnAwake && !started_) Play();
}

void ParticleSystem::Play() {
    started_ = true;
    paused_ = false;
    // After Pause, playing_ is still true: this resumes the cycle without a new burst.
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0.0f;
    emitCarry_ = 0.0f;
    if (emissionEnabled) Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float half = std::clamp(coneAngle, 0.0f, 360.0f) * 0.5f * kPi / 180.0f;
    // Even over the cone's cap, not bunched at its axis.
    const float cosTheta = 1.0f - unit(random_) * (1.0f - std::cos(half));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = unit(random_) * 2.0f * kPi;
    glm::vec3 dir{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
    Particle p;
    // World particles take the node's place and rotation at birth and then ignore its movement;
    // local ones start at zero and follow it in Draw.
    if (useWorldSpace) {
        p.position = GetTransform().Position();
        dir = GetTransform().Rotation() * dir;
    }
    p.velocity = dir * startSpeed;
    // Draw divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.size = startSize;
    particles_.push_back(p);
}

void ParticleSystem::OnFrame() {
    if (!paused_) Simulate(Time::DeltaTime() * simulationSpeed);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    for (auto& p : particles_) {
        p.age += seconds;
        p.velocity.y -= kGravity * gravityModifier * seconds;
        p.position += p.velocity * seconds;
    }
    // Dead ones go before emission, which frees their room under maxParticles. This also runs
    // after Stop, so live particles can finish.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    if (emissionEnabled && rateOverTime > 0.0f) {
        // Fractions carry over: at 10 per second and steps of 0.016 s the sum reaches 1.12 on the
        // seventh step, emits one and keeps 0.12.
        emitCarry_ += rateOverTime * seconds;
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
    }
    cycleTime_ += seconds;
    if (cycleTime_ >= duration) {
        if (looping && duration > 0.0f) {
            // Keeps the overshoot: 1.25 with a duration of 1 continues at 0.25.
            cycleTime_ = std::fmod(cycleTime_, duration);
            if (emissionEnabled) Emit(burstCount);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Draw(const CameraDraw& draw) {
    if (particles_.empty()) return;
    const Material* m = DrawMaterial();
    const Texture* texture = m && m->MainTexture() ? m->MainTexture() : SoftDot();
    const Color tint = m ? m->GetMainColor() : Color::White();
    const float ppu = draw.PixelsPerUnit();
    const Transform& t = GetTransform();
    for (const auto& p : particles_) {
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        Color c = Lerp(startColor, endColor, life);
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        // Size 0.2 with endSizeFactor 0, halfway through life at 100 pixels per unit, gives a
        // half-width of 5 pixels.
        const float half = p.size * (1.0f + (endSizeFactor - 1.0f) * life) * ppu * 0.5f;
        const glm::vec2 centre(draw.ToPixels(useWorldSpace ? p.position : t.TransformPoint(p.position)));
        QuadDraw quad;
        quad.texture = texture;
        quad.corners = QuadDraw::CornersOf({centre.x - half, centre.y - half, half * 2.0f, half * 2.0f});
        quad.color = c;
        quad.blend = m ? m->blend : BlendMode::Alpha;
        draw.renderer.DrawQuad(quad);
    }
}

}  // namespace Engine
