#pragma once

namespace Testing {

class TestWorld;

// A new lab opens with the tutorial's welcome story, which greys the screen and holds the clock.
// Tests of the running lab go on from after it: this marks the main tutorial done and closes the
// story, so the clock runs from here on; the story's view and the grey take a moment more to go.
// Call it once the lab scene has had its first frame.
void PassTheOpening();

// The lab scene loaded in the world, its first frames run, the opening passed and a moment given
// for its grey to go; false when the scene does not load.
bool OpenTheLab(TestWorld& tw, int firstFrames = 2, double settleSeconds = 1.5);

}  // namespace Testing
