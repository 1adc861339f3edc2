#pragma once

namespace Testing {

class TestWorld;

// A new lab opens with the tutorial's welcome story, which greys the screen and holds the clock.
// Tests of the running lab go on from after it: this marks the main tutorial done, opens what its
// first steps would have (the starting stations, feeding and freezing) and closes the story, so the
// clock runs from here on; the story's view and the grey take a moment more to go.
// Call it once the lab scene has had its first frame.
void PassTheOpening();

// Loads the lab scene and goes on past the welcome until its view and grey have gone: the lab as
// a player finds it once the welcome is read. False when the scene would not load.
bool OpenTheLab(TestWorld& world);

}  // namespace Testing
