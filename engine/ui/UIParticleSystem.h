#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Particles drawn on a canvas, for effects over UI (bubbles over a dish): each starts at a random
// point of the ellipse that fits the rectangle, drifts along +y in canvas units with a gentle sway,
// grows from startSize to endSize (in four steps) and fades in and out (in quarters) over its life.
// The material's "_MainTex" (else a soft dot) is the picture. Scaled frame time; a fixed buffer of
// maxParticles, so a frame allocates nothing.
class UIParticleSystem : public Graphic {
public:
    UIParticleSystem() = default;
    ~UIParticleSystem() override = default;

    int maxParticles = 24;
    // Particles per second while playing.
    float rateOverTime = 6.0f;
    float minLifetime = 1.6f;
    float maxLifetime = 2.8f;
    // Canvas units a second along +y.
    float riseSpeed = 60.0f;
    // Canvas units either way, and sways a second.
    float swayAmount = 10.0f;
    float swayFrequency = 0.8f;
    float startSize = 18.0f;
    float endSize = 34.0f;
    // Off, they pop in and out at full strength: a software renderer then keeps one copy of the
    // picture for them all and makes none while they play.
    bool fadeInOut = true;
    bool playOnAwake = true;

    void Play() { playing_ = true; }
    void Stop(bool clear = false);
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    void Simulate(float seconds);
    void SetSeed(std::uint32_t seed) { random_.seed(seed); }

    void OnEnabled() override;
    void OnFrame() override;
    void Draw(Renderer& renderer, const Canvas::WalkState& state) override;
    // Never catches the pointer.
    bool IsHitAt(glm::vec2 screenPoint) const override;

private:
    struct Particle {
        glm::vec2 origin{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float phase = 0.0f;
    };
    void EmitOne();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float emitCarry_ = 0.0f;
    std::mt19937 random_{24601u};
};

}  // namespace Engine
