#pragma once

namespace Testing {

// A new lab opens with the tutorial's welcome story, which greys the screen and holds the clock.
// Tests of the running lab go on from after it: this marks the main tutorial done and closes the
// story, so the clock runs from here on; the story's view and the grey take a moment more to go.
// Random dilemmas stay off, so that none breaks into a test that did not ask for one.
// Call it once the lab scene has had its first frame.
void PassTheOpening();

}  // namespace Testing
