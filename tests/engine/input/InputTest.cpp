/*
 * Checks what Input tells the game after raw events have been queued and a frame has been stepped.
 * Tests queue events through the Inject calls or HandleSdlEvent, call world.Step() and then read
 * the state. Presses, releases, movement deltas and typed text last for one step, so the order of
 * queueing, stepping and reading matters throughout. The last tests need no events: they cover a
 * world without an input system, the flip between window and screen points, and the table of key
 * names.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

using Engine::Input;
using Engine::KeyCode;
using Engine::KeyNames;
using Engine::TouchPhase;

namespace {

class InputTest : public ::testing::Test {
protected:
    // The screen size is shared static state, so it is set again for each test. SDL finger
    // positions are fractions of it, and the pixel values expected below depend on 540 by 960.
    // UseInput gives this world the input state that a bare TestWorld lacks.
    void SetUp() override {
        Engine::Screen::SetSize(540, 960);
        world.UseInput();
    }
    Testing::TestWorld world;
};

TEST_F(InputTest, TouchGoesThroughItsPhasesFrameByFrame) {
    world.InjectTouch(0, TouchPhase::Began, {100, 200});
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 200));

    // No event arrives before this step, so a finger that is still down turns Stationary with a
    // zero delta.
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));

    // Two moves before one step merge into one. The last position wins and the delta runs from the
    // previous frame's position: (130 - 100, 180 - 200) = (30, -20). The start position stays
    // where the finger came down.
    world.InjectTouch(0, TouchPhase::Moved, {110, 190});
    world.InjectTouch(0, TouchPhase::Moved, {130, 180});
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, -20));
    EXPECT_EQ(Input::GetTouch(0).startPosition, glm::vec2(100, 200));

    // A lifted finger is still listed on the frame it ends, so the game can react to it. The step
    // after that removes it.
    world.InjectTouch(0, TouchPhase::Ended, {130, 180});
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began) << "out of range reads as an empty touch";
}

TEST_F(InputTest, ATapBetweenTwoFramesIsSeenDownThenUp) {
    // Both halves of the tap are queued before a single step. The release is held back to the next
    // frame, since otherwise a quick tap or key press could pass without ever being seen as down.
    // The finger's id is 2 but it is read at index 0, because GetTouch takes a position in the
    // list and not an id.
    world.InjectTouch(2, TouchPhase::Began, {5, 5});
    world.InjectTouch(2, TouchPhase::Ended, {5, 5});
    Engine::Input::InjectKey(KeyCode::Space, true);
    Engine::Input::InjectKey(KeyCode::Space, false);
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));

    // Nothing new was queued, so what shows up here is the release held back from the first step.
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, KeysArePressedForOneFrameAndHeldUntilReleased) {
    Input::InjectKey(KeyCode::Keypad4, true);
    world.Step();
    // The two spellings differ in case, which shows that lookup by name ignores it.
    EXPECT_TRUE(Input::GetKeyDown("keypad4"));
    EXPECT_TRUE(Input::GetKey("Keypad4"));
    EXPECT_TRUE(Input::AnyKeyDown());
    // Holding a key keeps GetKey true, but GetKeyDown and AnyKeyDown belong to the frame of the
    // press alone.
    for (int i = 0; i < 3; ++i) {
        world.Step();
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Keypad4));
        EXPECT_TRUE(Input::GetKey(KeyCode::Keypad4));
        EXPECT_FALSE(Input::AnyKeyDown());
    }
    Input::InjectKey(KeyCode::Keypad4, false);
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Keypad4));
    EXPECT_FALSE(Input::GetKey(KeyCode::Keypad4));
    world.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Keypad4));
    EXPECT_FALSE(Input::GetKey(KeyCode::Keypad6)) << "other keys stay up";
}

TEST_F(InputTest, AnUnknownKeyNameReadsAsUpAndIsReportedOnce) {
    std::vector<std::string> reports;
    Engine::Report::SetHandler([&](Engine::Severity, const std::string& text) { reports.push_back(text); });
    world.Step();
    // Two different calls ask for the same unknown name, yet one report is expected, so the name
    // has to be remembered between calls.
    EXPECT_FALSE(Input::GetKey("no-such-key-1"));
    EXPECT_FALSE(Input::GetKeyDown("no-such-key-1"));
    // The handler refers to the local vector, so it is replaced before ASSERT_EQ can return early
    // and leave it pointing at a dead object.
    Engine::Report::SetHandler({});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("no-such-key-1"), std::string::npos);
}

TEST_F(InputTest, LeftMouseButtonIsTouchZero) {
    // The move is queued before the press so that the touch begins at (50, 60).
    Input::InjectMouseMove({50, 60});
    Input::InjectMouseButton(0, true);
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetTouch(0).fromMouse);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(50, 60));

    Input::InjectMouseMove({70, 60});
    world.Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, 0));

    Input::InjectMouseButton(0, false);
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    // Button 1 is the same as MouseButton::Right. It is reported as a mouse button but adds no
    // touch.
    Input::InjectMouseButton(1, true);
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(Engine::MouseButton::Right));
    EXPECT_EQ(Input::TouchCount(), 0) << "only the left button is a touch";
}

TEST_F(InputTest, TheFirstFingerWorksTheMouseButNotTheSecond) {
    // The finger that came down first drives the mouse, whatever its id; here that is finger 3.
    world.InjectTouch(3, TouchPhase::Began, {10, 10});
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(10, 10));

    // The second finger lands far away at (300, 300) in the same step as the first one moves. The
    // mouse must follow finger 3 to (20, 30).
    world.InjectTouch(4, TouchPhase::Began, {300, 300});
    world.InjectTouch(3, TouchPhase::Moved, {20, 30});
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::MousePosition(), glm::vec2(20, 30));

    world.InjectTouch(4, TouchPhase::Ended, {300, 300});
    world.Step();
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the second finger lifting leaves the mouse down";

    // Lifting the finger that pressed the mouse is what releases the button.
    world.InjectTouch(3, TouchPhase::Ended, {20, 30});
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

// Builds an SDL finger event. SDL gives x and y as fractions of the window from 0 to 1, not as
// pixels. The fields not set here stay zero.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(InputTest, SdlFingersAreWindowPixelsWithSmallIds) {
    // SDL's large ids are replaced by small ones in order of arrival. Positions are scaled by the
    // screen size: 0.5 * 540 = 270 and 0.25 * 960 = 240, with y still counted from the top.
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 91827, 0.5f, 0.25f));
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 5555, 0.0f, 1.0f));
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(270, 240));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(0, 960));

    // The lifted finger stays at index 0 for this frame, so the other one keeps index 1 and moves
    // to x = 0.1 * 540 = 54.
    Input::HandleSdlEvent(Finger(SDL_FINGERUP, 91827, 0.5f, 0.25f));
    Input::HandleSdlEvent(Finger(SDL_FINGERMOTION, 5555, 0.1f, 1.0f));
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(54, 960));

    // The freed id goes to the next finger.
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 777, 1.0f, 0.0f));
    // The ended finger now leaves the list and finger 5555 slides to index 0. The new finger is
    // added at index 1 but takes the free id 0, so index and id differ.
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(InputTest, SdlKeysIgnoreRepeatsAndTypedTextLastsOneFrame) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_Event repeat = down;
    // SDL marks the key events it sends while a key is held with a nonzero repeat. If they counted
    // as presses, GetKeyDown would fire again on a held key.
    repeat.key.repeat = 1;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text field is a fixed-size array inside the event, so the copy is bounded by its size.
    // The bytes are "h" and a two-byte UTF-8 letter, and InputString must return them unchanged.
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "h\xc3\xa9");
    Input::HandleSdlEvent(down);
    Input::HandleSdlEvent(text);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::InputString(), "h\xc3\xa9");
    Input::HandleSdlEvent(repeat);
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, ReadsTheSameStateWhetherReadBeforeOrAfterTheSystemRuns) {
    // A read early in a frame brings the state up to date; the system's own turn then changes nothing.
    world.InjectTouch(0, TouchPhase::Began, {1, 1});
    world.Step();
    auto* system = Engine::InputSystem::Current();
    ASSERT_NE(system, nullptr);
    // Two more updates within the same frame must not advance anything. If one did, the touch
    // would already read as Stationary.
    system->Update();
    system->Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

TEST(InputWithoutSystem, ReadsAsIdle) {
    // UseInput is not called here, so the static Input functions have no system behind them and
    // must fall back to idle values.
    Testing::TestWorld world;
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::InputString(), "");
}

TEST(InputPoints, WindowAndScreenPointsFlipY) {
    Testing::TestWorld world;
    Engine::Screen::SetSize(540, 960);
    // Window points count y down from the top and screen points count it up from the bottom, so y
    // becomes 960 - y both ways: 0 gives 960 and 960 gives 0. The x value is unchanged.
    EXPECT_EQ(Input::ToScreenPoint({10, 0}), glm::vec2(10, 960));
    EXPECT_EQ(Input::ToWindowPoint({10, 960}), glm::vec2(10, 0));
}

TEST(KeyNamesTest, EveryKeyHasItsOwnNameThatFindsItBack) {
    std::set<std::string> seen;
    // Value 0 is left out and Count is the end marker, so the loop covers every key in between. A
    // new key without a name fails here.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
        const auto key = static_cast<KeyCode>(k);
        const std::string name = KeyNames::Name(key);
        ASSERT_FALSE(name.empty()) << k;
        // Input scripts take a key as one word, so a name with a space could not be used in them.
        EXPECT_EQ(name.find(' '), std::string::npos) << name;
        EXPECT_TRUE(seen.insert(name).second) << name;
        // Find ignores case, so two names that differ just in case would pass the set check but
        // fail here for one of the keys.
        EXPECT_EQ(KeyNames::Find(name), key) << name;
    }
    EXPECT_EQ(KeyNames::Find("SPACE"), KeyCode::Space);
    EXPECT_EQ(KeyNames::Find("7"), KeyCode::Alpha7);
    EXPECT_FALSE(KeyNames::Find("none").has_value());
    EXPECT_FALSE(KeyNames::Find("").has_value());
}

}  // namespace
