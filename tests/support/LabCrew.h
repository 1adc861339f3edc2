#pragma once

namespace Testing {

class TestWorld;

// A busy lab for benchmarks, once the lab scene runs past its welcome (PassTheOpening).
// Every dish unlocked, each with 30 stem cells and half its room in feed; false if one is missing.
bool FillEveryDish();
// Four collaborators join the player and all five go to work: two at the medium station, two at
// the stem-cell station, one resting in the staff room. Steps two frames; false if one cannot.
bool PutFiveStaffToWork(TestWorld& tw);

}  // namespace Testing
