#include "engine/ui/UIParticleSystem.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

// Bubbles over a UI rectangle: they come at the rate asked, never more than the buffer holds, and
// go at the end of their life.
class UIParticles : public UiTesting::UiTest {};

TEST_F(UIParticles, EmitAtTheirRateUpToTheBufferAndDieAtTheEndOfTheirLife) {
    Engine::Canvas* canvas = MakeCanvas();
    auto* particles = MakeBox(canvas->GetNode(), "Bubbles", {0, 0}, {400, 400}).GetNode().AddComponentWith<Engine::UIParticleSystem>(
        [](Engine::UIParticleSystem& p) {
            p.rateOverTime = 10.0f;
            p.maxParticles = 8;
            p.minLifetime = p.maxLifetime = 0.5f;
        });
    Step();
    particles->Simulate(0.3f);
    EXPECT_EQ(particles->ParticleCount(), 3);
    particles->Simulate(0.15f);
    EXPECT_EQ(particles->ParticleCount(), 4);
    particles->rateOverTime = 100.0f;
    particles->Simulate(0.01f);
    EXPECT_EQ(particles->ParticleCount(), 5);
    particles->Simulate(0.04f);
    EXPECT_EQ(particles->ParticleCount(), 8) << "the buffer is full";
    particles->Stop();
    particles->Simulate(0.6f);
    EXPECT_EQ(particles->ParticleCount(), 0) << "stopped, the last ones run out";
    EXPECT_FALSE(particles->IsHitAt({540, 960})) << "bubbles never catch a press";
}

}  // namespace
