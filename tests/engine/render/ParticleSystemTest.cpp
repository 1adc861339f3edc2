/*
 * Steps a small world at a fixed 0.05 s and checks how many particles a system holds after each
 * span of time. Each test builds its system through Make, drives it with Play, Stop or Emit, and
 * then steps, so the expected counts follow from rate, lifetime and step length.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "support/TestWorld.h"

namespace {

using Engine::ParticleSystem;

class Particles : public ::testing::Test {
protected:
    ParticleSystem* Make(bool playOnAwake) {
        return tw.World().CreateNode("Effect")->AddComponentWith<ParticleSystem>([&](ParticleSystem& p) {
            p.playOnAwake = playOnAwake;
            p.duration = 1.0f;
            p.startLifetime = 0.5f;
            p.rateOverTime = 20.0f;
            p.burstCount = 5;
        });
    }
    Testing::TestWorld tw{0.05};
};

TEST_F(Particles, PlayBurstsThenEmitsAtItsRateUntilTheDurationEnds) {
    ParticleSystem* p = Make(false);
    EXPECT_FALSE(p->IsPlaying());
    p->Play();
    EXPECT_EQ(p->ParticleCount(), 5);
    tw.Step(4);  // 0.2 s: the burst lives on, four more arrive
    EXPECT_EQ(p->ParticleCount(), 9);
    tw.Step(16);  // 1.0 s: not looping, so emitting ends
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->IsAlive());
    // Ten steps are 0.5 s, one full startLifetime, so even particles emitted just before the end
    // have died.
    tw.Step(10);
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(Particles, PlayOnAwakeStartsAndSpeedScalesTime) {
    ParticleSystem* p = Make(true);
    tw.Step();
    EXPECT_TRUE(p->IsPlaying());
    p->simulationSpeed = 0.0f;
    const int count = p->ParticleCount();
    // At normal speed this 0.5 s would add particles and age out the burst, so an unchanged count
    // means time stood still.
    tw.Step(10);
    EXPECT_EQ(p->ParticleCount(), count);
}

TEST_F(Particles, StopEndsEmissionAndClearDropsTheParticles) {
    ParticleSystem* p = Make(false);
    p->Play();
    p->Stop();
    EXPECT_FALSE(p->IsEmitting());
    EXPECT_EQ(p->ParticleCount(), 5);
    // Two steps would have added two particles at 20 per second.
    tw.Step(2);
    EXPECT_EQ(p->ParticleCount(), 5);
    p->Stop(true);
    EXPECT_EQ(p->ParticleCount(), 0);
    p->maxParticles = 3;
    p->Emit(10);
    EXPECT_EQ(p->ParticleCount(), 3);
}

}  // namespace
