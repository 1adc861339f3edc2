#pragma once

#include <string>

namespace Testing {

class TestWorld;

// A new lab opens with the tutorial's welcome story, which greys the screen and holds the clock.
// Tests of the running lab go on from after it: this marks the main tutorial done, opens what its
// first steps would have (the starting stations, feeding and freezing) and closes the story, so the
// clock runs from here on; the story's view and the grey take a moment more to go.
// Random dilemmas stay off, so that none breaks into a test that did not ask for one.
// Call it once the lab scene has had its first frame.
void PassTheOpening();

// Loads the lab scene (its debug switches' master flag as asked), passes the opening and lets the
// lab settle for a second and a half. False when the scene would not load.
bool OpenTheLab(TestWorld& tw, bool debugMode = false);

// How OpenTheSeededLab went.
enum class LabOpened { Yes, NoRenderer, NoScene };

// Seeds every random draw with `seed` (so offers and rolls repeat), draws in software at 1080 x 1920
// when pictures are wanted, loads the lab scene with input, passes the opening and lets the lab
// settle for a second and a half. NoRenderer when pictures were asked for and software drawing is
// not to be had (the caller skips).
LabOpened OpenTheSeededLab(TestWorld& tw, unsigned seed, bool pictures);

// A phone-sized screen (1080 x 1920, drawn nowhere) with touch input, for a lab loaded as a player sees it.
void UsePhoneScreen(TestWorld& world);

// Steps until the scene loader has finished bringing in the scene (at most fifteen seconds of
// frames); true when that scene is the active one.
bool StepUntilLoaded(TestWorld& tw, const std::string& scene);

}  // namespace Testing
