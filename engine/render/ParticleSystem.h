#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/RendererComponent.h"

namespace Engine {

class Texture;

// A small particle effect: a burst and/or a steady rate of sprites from the node, flying out in a
// cone around its up axis, falling with gravity, fading and shrinking over their life. It is its own
// renderer: the material's "_MainTex" (else a soft dot) is the particle picture. Time runs on the
// scaled frame time, times simulationSpeed.
class ParticleSystem : public RendererComponent {
public:
    // A soft round dot, the picture of particles (in the world or on a canvas) whose material gives none.
    static const Texture* SoftDot();

    ParticleSystem() = default;
    ~ParticleSystem() override = default;

    // --- main
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    float simulationSpeed = 1.0f;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    Color startColor = Color::White();
    // World units per second squared along -y, times this.
    float gravityModifier = 0.0f;
    int maxParticles = 200;
    // Full angle of the emission cone in degrees (0: straight up, 360: every direction).
    float coneAngle = 30.0f;
    bool useWorldSpace = true;

    // --- emission
    bool emissionEnabled = true;
    // Particles per second while playing.
    float rateOverTime = 10.0f;
    // Emitted at once at the start of each cycle.
    int burstCount = 0;

    // --- over lifetime
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float endSizeFactor = 1.0f;

    void Play();
    // Stops emitting; live particles finish unless cleared.
    void Stop(bool clear = false);
    void Pause() { paused_ = true; }
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsEmitting() const { return playing_ && emissionEnabled; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Emits this many at once, whatever the state.
    void Emit(int count);
    // Runs the effect forward by this many seconds (already scaled).
    void Simulate(float seconds);
    void SetSeed(std::uint32_t seed) { random_.seed(seed); }

    void OnEnabled() override;
    void OnFrame() override;
    void Draw(const CameraDraw& draw) override;

private:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
    };
    void EmitOne();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool started_ = false;
    float cycleTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::mt19937 random_{12345u};
};

}  // namespace Engine
