/*
 * Runs each timed scale or move on a node in a fresh test world and checks what the node shows
 * half way, at the end and some frames later. The table in the first test pairs a function that
 * starts the component with functions that read the node and tell whether the component is done,
 * so one loop serves three component types. The other two tests cover what the table can't:
 * playing a scale backwards, and running a there-and-back scale again by enabling it a second
 * time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "presentation/movement/ScaleToAndBack.h"
#include "presentation/movement/SimpleMoveToPosition.h"
#include "presentation/movement/SimpleScaleTo.h"
#include "support/TestWorld.h"

namespace {

using namespace Qev::Movement;
using Qev::EasingLerps;

// An eighth of a second has an exact binary form, so eight frames add up to exactly 1 s and the
// tests can compare vectors with EXPECT_EQ instead of a tolerance.
constexpr double kDt = 0.125;

// One timed move: how to start it on a fresh node, what the node shows half way and at the end,
// and after how many frames it is done.
struct TimedMove {
    std::string name;
    std::function<Engine::Component*(Engine::Node&)> start;
    std::function<glm::vec3(const Engine::Node&)> read;
    // Counted from the start call, like frames. For the there-and-back scale this is the turning
    // point, where the node shows its largest size.
    int halfFrames;
    glm::vec3 half;
    int frames;
    glm::vec3 end;
    std::function<bool(const Engine::Component&)> done;
};

glm::vec3 Scale(const Engine::Node& n) { return n.GetTransform().LocalScale(); }
glm::vec3 Place(const Engine::Node& n) { return n.GetTransform().Position(); }

template <class T>
T* Add(Engine::Node& node) {
    return node.AddComponent<T>();
}

// The cast is unchecked, so a row must pair this with a start function that really adds a
// SimpleScaleTo. The same holds for MoveDone and its own type.
bool ScaleDone(const Engine::Component& c) { return static_cast<const SimpleScaleTo&>(c).hasCompleted_debugging; }
bool MoveDone(const Engine::Component& c) { return static_cast<const SimpleMoveToPosition&>(c).hasCompleted; }
// ScaleToAndBack is judged by its enabled state, as it switches itself off when the way back ends.
bool SwitchedOff(const Engine::Component& c) { return !c.IsEnabled(); }

TEST(TimedMovesTest, EachEndsExactlyOnItsEndAfterItsTime) {
    const std::vector<TimedMove> moves = {
        {"scale, vectors", [](Engine::Node& n) {
             auto* s = Add<SimpleScaleTo>(n);
             s->Scale(1.0f, glm::vec3(0.0f), glm::vec3(2.0f, 4.0f, 2.0f));
             return s;
         }, Scale, 4, {1, 2, 1}, 8, {2, 4, 2}, ScaleDone},
        {"scale, uniform and eased", [](Engine::Node& n) {
             auto* s = Add<SimpleScaleTo>(n);
             // Quadratic ease-in at half time gives 0.5 * 0.5 = 0.25 of the way: 0.5 + 0.25 * (1.5
             // - 0.5) = 0.75.
             s->Scale(1.0f, 0.5f, 1.5f, EasingLerps::Quad, EasingLerps::EaseIn);
             return s;
         }, Scale, 4, glm::vec3(0.75f), 8, glm::vec3(1.5f), ScaleDone},
        {"scale, from its fields", [](Engine::Node& n) {
             // The fields have to be filled before the component is enabled, because enabling is
             // what starts this scale. No duration is given, so the component's own applies: four
             // frames, or 0.5 s.
             return n.AddComponentWith<SimpleScaleTo>([](SimpleScaleTo& s) {
                 s.scaleOnEnable = true;
                 s.startingScale = glm::vec3(1.0f);
                 s.startingScaleEnd = glm::vec3(3.0f);
             });
         }, Scale, 2, glm::vec3(2.0f), 4, glm::vec3(3.0f), ScaleDone},
        {"scale there and back", [](Engine::Node& n) {
             auto* s = Add<ScaleToAndBack>(n);
             // The 1 s counts for each direction, so the whole run takes 16 frames and ends on the
             // scale it began with.
             s->Scale(1.0f, 1.0f, 2.0f);
             return s;
         }, Scale, 8, glm::vec3(2.0f), 16, glm::vec3(1.0f), SwitchedOff},
        {"move", [](Engine::Node& n) {
             auto* m = Add<SimpleMoveToPosition>(n);
             m->Move(1.0f, {0, 0, 0}, {8, 0, -4});
             return m;
         }, Place, 4, {4, 0, -2}, 8, {8, 0, -4}, MoveDone},
        {"move, eased", [](Engine::Node& n) {
             auto* m = Add<SimpleMoveToPosition>(n);
             // Quadratic ease-out at half time has covered 1 - 0.5 * 0.5 = 0.75 of the way, which
             // is 6 of the 8 units.
             m->Move(1.0f, {0, 0, 0}, {0, 8, 0}, EasingLerps::Quad, EasingLerps::EaseOut);
             return m;
         }, Place, 4, {0, 6, 0}, 8, {0, 8, 0}, MoveDone},
        {"move in no time", [](Engine::Node& n) {
             auto* m = Add<SimpleMoveToPosition>(n);
             m->Move(0.0f, {1, 1, 1}, {3, 0, 0});
             return m;
         }, Place, 0, {3, 0, 0}, 0, {3, 0, 0}, MoveDone},
    };
    for (const TimedMove& m : moves) {
        SCOPED_TRACE(m.name);
        Testing::TestWorld world{kDt};
        Engine::Node* node = world.World().CreateNode("Moving");
        // A frame first, so the start comes with a real frame time.
        world.Step();
        Engine::Component* mover = m.start(*node);
        world.Step(m.halfFrames);
        EXPECT_EQ(m.read(*node), m.half);
        // Stops one frame short of the end, so that finishing early shows up. With 4 and 8 this
        // steps three frames, to frame 7.
        world.Step(m.frames - m.halfFrames - 1);
        // A move with no duration is done as soon as it starts, so the check is left out when
        // frames is 0.
        EXPECT_FALSE(m.frames > 0 && m.done(*mover)) << "not before its time";
        if (m.frames > 0) world.Step();
        EXPECT_TRUE(m.done(*mover));
        EXPECT_EQ(m.read(*node), m.end);
        world.Step(4);
        EXPECT_EQ(m.read(*node), m.end) << "and stays there";
    }
}

TEST(TimedMovesTest, ReverseScaleSwapsItsEndsAndScalesBack) {
    Testing::TestWorld world{kDt};
    auto* scale = world.World().CreateNode("Badge")->AddComponentWith<SimpleScaleTo>([](SimpleScaleTo& s) {
        s.startingScale = glm::vec3(0.0f);
        s.startingScaleEnd = glm::vec3(1.0f);
    });
    world.Step();
    scale->Scale();
    world.Step(4);
    EXPECT_EQ(scale->GetTransform().LocalScale(), glm::vec3(1.0f));
    // Swaps the two fields and starts at once, with no further Scale call: from 1 back to 0,
    // through 0.5 after two of its four frames.
    scale->ReverseScale();
    EXPECT_EQ(scale->startingScale, glm::vec3(1.0f));
    world.Step(2);
    EXPECT_EQ(scale->GetTransform().LocalScale(), glm::vec3(0.5f));
    world.Step(2);
    EXPECT_EQ(scale->GetTransform().LocalScale(), glm::vec3(0.0f));
}

TEST(TimedMovesTest, AThereAndBackOnEnableRunsAgainOnEachEnable) {
    Testing::TestWorld world{kDt};
    auto* pulse = world.World().CreateNode("Pulse")->AddComponentWith<ScaleToAndBack>([](ScaleToAndBack& s) {
        s.scaleOnEnable = true;
        s.startingScale = glm::vec3(1.0f);
        s.startingScaleEnd = glm::vec3(1.5f);
    });
    // The pulse needs four frames each way. This first run was enabled before the world's first
    // frame and gets nine frames, where the second run below takes exactly eight.
    world.Step(9);
    EXPECT_FALSE(pulse->IsEnabled());
    EXPECT_EQ(pulse->GetTransform().LocalScale(), glm::vec3(1.0f));
    pulse->SetEnabled(true);
    world.Step(4);
    EXPECT_TRUE(pulse->IsEnabled());
    EXPECT_EQ(pulse->GetTransform().LocalScale(), glm::vec3(1.5f));
    world.Step(4);
    EXPECT_FALSE(pulse->IsEnabled());
}

}  // namespace
