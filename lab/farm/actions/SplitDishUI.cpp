/*
 * The split runs as a chain of callbacks: the checks pass, the clock stops, the controls slide
 * out, a drawer takes one stroke, the stroke becomes a share, the drawer animates out and the
 * cells move. A stroke that misses loops back to a new drawer with the clock still stopped. The
 * cancel subscription doubles as the sign that a split is running, which is what IsSplitting
 * reads. EndGame and CancelGame both drop it and restart the clock.
 */
#include "lab/farm/actions/SplitDishUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/actions/TellPlayer.h"
#include "lab/farm/ui/CultureDishSwapManager.h"

namespace Vornel::Farm {

namespace {

void PauseClock() {
    if (DaySimulator::Exist()) DaySimulator::instance->Pause();
}

void ResumeClock() {
    if (DaySimulator::Exist()) DaySimulator::instance->UnPause();
}

}  // namespace

void SplitDishUI::OnDroppedOverDish() {
    DishActionUI::OnDroppedOverDish();
    SplitDish();
}

// The checks all come before the first change, so a refusal leaves the clock, the controls and the
// cancel button as they were.
void SplitDishUI::SplitDish() {
    if (!farmManager) {
        Qev::ConsoleLog::Print("Can't initialize move cells, farm manager was null.", Qev::VerboseLevel::FATAL);
        return;
    }
    CultureDish* dish = farmManager->displayCultureDish.Get();
    if (dish == nullptr) {
        Qev::ConsoleLog::PrintError("Display culture dish was null");
        return;
    }
    if (dish->isDishCleaned()) {
        TellPlayer(EMPTY_DISH);
        return;
    }
    if (dish->dishCellType == BaseCellDataEnum::CELL_Unknown) {
        TellPlayer(DIFFERENTIATING);
        return;
    }
    // Two live cells are the least that can leave one on each side of the cut.
    if (dish->AliveCells() < 2) {
        TellPlayer(TOO_FEW_CELLS);
        return;
    }
    if (farmManager->CleanedCultureDishes().empty()) {
        TellPlayer(NO_EMPTY_DISH);
        return;
    }
    if (cancelButton) cancelListener_ = cancelButton->onClick.Add([this] { CancelGame(); });
    PauseClock();
    // Drawing starts when the controls have gone, or at once when there is no manager to move
    // them.
    if (CultureDishSwapManager::Exist())
        CultureDishSwapManager::instance->AnimateUIOut([this] { StartMiniGame(); });
    else
        StartMiniGame();
}

void SplitDishUI::StartMiniGame() {
    Engine::Canvas* drawOn = canvas ? canvas.Get() : nullptr;
    // Without an assigned canvas the drawer goes on the one this button itself sits in.
    if (drawOn == nullptr)
        if (auto* rect = GetComponent<Engine::RectTransform>()) drawOn = rect->GetCanvas();
    Engine::Node* made = GetWorld().Instantiate(lineDrawerTemplate, drawOn != nullptr ? &drawOn->GetNode() : nullptr);
    lineDrawer = made != nullptr ? made->GetComponent<LineDrawer>() : nullptr;
    if (!lineDrawer) {
        Qev::ConsoleLog::PrintError("Line drawer template \"" + lineDrawerTemplate + "\" makes no line drawer");
        return;
    }
    lineDrawer->Initialize(drawOn, [this] { LineDrawn(); });
}

void SplitDishUI::LineDrawn() {
    LineDrawer* drawer = lineDrawer.Get();
    if (drawer == nullptr) return;
    const float split = CalculateSplit();
    if (split < 0.0f) {
        // The old drawer fades and removes itself while lineDrawer already points at its
        // replacement, so a cancel acts on the new one.
        drawer->AnimateOut({}, true);
        StartMiniGame();
        return;
    }
    Qev::ConsoleLog::Print(fmt::format("Split of {}/{}", split, 1.0f - split));
    // The share is captured by value and the cells move only after the animation.
    drawer->AnimateOut([this, split] { DoSplitDish(split); }, true);
}

float SplitDishUI::CalculateSplit() {
    const LineDrawer* drawer = lineDrawer.Get();
    if (drawer == nullptr || !dishTransform) return -1.0f;
    const glm::vec3 centre = dishTransform->GetTransform().Position();
    glm::vec2 a{0.0f}, b{0.0f};
    const float r = DishRadius();
    if (FindLineCircleIntersections(centre, r, glm::vec2(drawer->StartPosition()), glm::vec2(drawer->EndPosition()), a, b) < 2)
        return -1.0f;
    return ChordShare(glm::vec2(centre), r, a, b);
}

// The piece cut off is the pie slice between the two crossings less the triangle they make with
// the centre. With radius 10 and crossings at (10, 0) and (0, 10), the slice is 78.5, the triangle
// 50 and the disc 314.2, giving about 0.09. The angle is at most 180 degrees, so this measures the
// smaller piece; a diameter gives 0.5.
float SplitDishUI::ChordShare(glm::vec2 centre, float radius, glm::vec2 a, glm::vec2 b) {
    const float disc = radius * radius * PI;
    // Written as a negated test so that a NaN radius is caught along with zero.
    if (!(disc > 0.0f)) {
        Qev::ConsoleLog::PrintWarning("The dish has no area to split (radius " + std::to_string(radius) + ")");
        return -1.0f;
    }
    const glm::vec2 toA = a - centre, toB = b - centre;
    const float lengths = glm::length(toA) * glm::length(toB);
    // Rounding can push the cosine just past 1 or -1, where acos would return NaN.
    const float cosine = lengths > 0.0f ? std::clamp(glm::dot(toA, toB) / lengths, -1.0f, 1.0f) : 1.0f;
    const float theta = std::acos(cosine) * 180.0f / PI;
    const float sector = disc * theta / 360.0f;
    const float triangle = AreaOfTriangle(glm::vec3(a, 0.0f), glm::vec3(b, 0.0f), glm::vec3(centre, 0.0f));
    return (sector - triangle) / disc;
}

// Puts the point start + t * d into the circle's equation and solves for t, where 0 to 1 lies on
// the segment. For radius 5 at the origin and a stroke from (-10, 0) to (10, 0), a is 400, b is
// -400 and c is 75, so t is 0.75 and 0.25 and the crossings are (5, 0) and (-5, 0).
int SplitDishUI::FindLineCircleIntersections(glm::vec3 circlePosition, float radius, glm::vec2 lineStartPosition,
                                             glm::vec2 lineEndPosition, glm::vec2& intersectionA,
                                             glm::vec2& intersectionB) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    intersectionA = intersectionB = {nan, nan};
    const glm::vec2 d = lineEndPosition - lineStartPosition;
    const float a = glm::dot(d, d);
    // A tap has almost no length, and a near zero would make the divisions below meaningless.
    if (static_cast<double>(a) <= 0.0000001) return 0;
    const glm::vec2 f = lineStartPosition - glm::vec2(circlePosition);
    const float b = 2.0f * glm::dot(f, d);
    const float c = glm::dot(f, f) - radius * radius;
    const float disc = b * b + c * (-4.0f * a);
    if (disc < 0.0f) return 0;
    if (disc == 0.0f) {
        const float t = -b / (2.0f * a);
        intersectionA = lineStartPosition + t * d;
        return 1;
    }
    const float root = std::sqrt(disc);
    const float t1 = (-b + root) / (2.0f * a);
    // The larger t is the far crossing, so a stroke that stops inside the dish fails here and one
    // that starts inside fails at the second test. The first point may already be filled when 0 is
    // returned, so callers must go by the count.
    if (t1 > 1.0f || t1 < 0.0f) return 0;
    intersectionA = lineStartPosition + t1 * d;
    const float t2 = (-b - root) / (2.0f * a);
    if (t2 > 1.0f || t2 < 0.0f) return 0;
    intersectionB = lineStartPosition + t2 * d;
    return 2;
}

// Heron's formula, from the side lengths alone: sides 3, 4 and 5 give s = 6 and an area of 6.
float SplitDishUI::AreaOfTriangle(glm::vec3 pointA, glm::vec3 pointB, glm::vec3 pointC) {
    const float ab = glm::length(pointA - pointB);
    const float bc = glm::length(pointB - pointC);
    const float ca = glm::length(pointC - pointA);
    const float s = (ab + bc + ca) * 0.5f;
    // Rounding can take a flat triangle's product a hair below zero.
    return std::sqrt(std::max(0.0f, s * (s - ab) * (s - bc) * (s - ca)));
}

void SplitDishUI::DoSplitDish(float split) {
    CultureDish* from = farmManager ? farmManager->displayCultureDish.Get() : nullptr;
    CultureDish* to = farmManager ? farmManager->GetEmptySideDish() : nullptr;
    int moved = 0;
    bool done = false;
    if (from != nullptr && to != nullptr) {
        // A thin cut is raised to the smallest share, so 0.09 moves as 0.1.
        const float share = std::clamp(split, MIN_SHARE, MAX_SHARE);
        // A move that succeeds but shifts no cells is reported as nothing moved.
        done = from->MoveCells_Percent(to, share, share, moved) && moved > 0;
    }
    if (done)
        TellPlayer(fmt::format("Moved {} cells to a new dish", moved));
    else
        TellPlayer(NOTHING_MOVED);
    EndGame();
}

void SplitDishUI::EndGame() {
    ResumeClock();
    if (CultureDishSwapManager::Exist()) CultureDishSwapManager::instance->AnimateUIIn({});
    cancelListener_.Reset();
}

void SplitDishUI::CancelGame() {
    if (lineDrawer) GetWorld().Destroy(&lineDrawer->GetNode());
    // With the reference cleared, a late LineDrawn returns without doing anything.
    lineDrawer = nullptr;
    ResumeClock();
    cancelListener_.Reset();
}

}  // namespace Vornel::Farm
