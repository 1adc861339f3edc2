/*
 * Each frame a small state machine follows the first finger: initialized waits for a touch to
 * begin, inProgress moves the far end and redraws the line, and end stops polling. Initialize has
 * to run first, since a drawer without a canvas has no way to turn touches into positions. The
 * stroke stays in startPosition and endPosition for the completion callback to read. AnimateOut is
 * a separate step that the owner starts, and it runs as a routine over later frames. Build makes
 * the node tree and wires its pictures into the component.
 */
#include "lab/farm/actions/LineDrawer.h"

#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/log/ConsoleLog.h"
#include "presentation/easing/EasingLerps.h"
#include "presentation/easing/TransformRoutineLerps.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"

namespace {

constexpr float kMarkerGrowSpeed = 5.0f;
constexpr float kMarkerShrinkSpeed = 4.0f;
constexpr float kSlideTime = 0.5f;
constexpr float kMarkerSize = 64.0f;

void Show(const Engine::Ref<Engine::Image>& image, bool shown) {
    if (image) image->GetNode().SetActive(shown);
}

}  // namespace

// A missing picture only earns a warning, because the drawing code tests each picture before using
// it. A missing canvas is an error: the state is not advanced and the callback is not stored, so a
// fresh drawer stays idle.
void LineDrawer::Initialize(Engine::Canvas* newCanvas, Callback complete) {
    if (!lineRenderer)
        Qev::ConsoleLog::PrintWarning("No line renderer set");
    else
        HideLine();
    if (!startPoint)
        Qev::ConsoleLog::PrintWarning("No start point object set");
    else
        Show(startPoint, false);
    if (!endPoint)
        Qev::ConsoleLog::PrintWarning("No end point object set");
    else
        Show(endPoint, false);
    canvas = newCanvas;
    if (newCanvas == nullptr) {
        Qev::ConsoleLog::PrintError("Line drawer has no canvas to draw on");
        return;
    }
    // This also re-arms a drawer whose last stroke has ended, since polling depends on the state
    // alone.
    state = LineState::initialized;
    onComplete = std::move(complete);
}

void LineDrawer::OnFrame() { UpdateLineStatus(); }

void LineDrawer::UpdateLineStatus() {
    if (state == LineState::initialized)
        CheckForInputDown();
    else if (state == LineState::inProgress)
        UpdateInput();
}

// Gives false when there is no canvas rectangle or the point can't be converted; world should then
// not be used.
bool LineDrawer::TouchToWorld(glm::vec2 windowPoint, glm::vec3& world) const {
    const auto* rect = canvas ? canvas->GetComponent<Engine::RectTransform>() : nullptr;
    return rect != nullptr && rect->ScreenPointToWorldPoint(Engine::Input::ToScreenPoint(windowPoint), world);
}

void LineDrawer::CheckForInputDown() {
    if (Engine::Input::TouchCount() < 1) return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    // Only the frame in which the finger lands can start a stroke. A finger that was turned away
    // here must lift and land again.
    if (touch.phase != Engine::TouchPhase::Began) return;
    if (const Engine::EventSystem* events = Engine::EventSystem::Current(); events && events->CurrentSelected()) return;
    glm::vec3 point{0.0f};
    if (!TouchToWorld(touch.position, point)) return;
    // Both ends start at the touch, so a tap without movement leaves a stroke of zero length.
    startPosition = endPosition = point;
    for (const auto* marker : {&startPoint, &endPoint}) {
        Engine::Image* image = marker->Get();
        if (image == nullptr) continue;
        // The scale goes to zero before the node is shown, so the marker grows from nothing
        // instead of flashing at its old size.
        image->GetTransform().SetLocalScale(glm::vec3(0.0f));
        image->GetTransform().SetPosition(point);
        if (endPointSprite) image->sprite = endPointSprite;
        image->GetNode().SetActive(true);
        StartRoutine(Qev::TransformRoutineLerps::Scale(&image->GetNode(), glm::vec3(1.0f), kMarkerGrowSpeed, {},
                                                       Qev::EasingLerps::EaseOut, Qev::EasingLerps::Back));
    }
    state = LineState::inProgress;
}

void LineDrawer::UpdateInput() {
    const bool held = Engine::Input::TouchCount() >= 1;
    // With no finger down the blank touch only fills the variable; held is tested before its phase
    // is read.
    const Engine::Touch touch = held ? Engine::Input::GetTouch(0) : Engine::Touch{};
    if (held && touch.phase != Engine::TouchPhase::Ended && touch.phase != Engine::TouchPhase::Canceled) {
        glm::vec3 point{0.0f};
        // A failed conversion keeps the last good end point, and the line is still drawn to it.
        if (TouchToWorld(touch.position, point)) endPosition = point;
        if (endPoint) endPoint->GetTransform().SetPosition(endPosition);
        ShowLine(startPosition, endPosition);
        return;
    }
    // The end point is the one from the last held frame; the lifting touch is not read. The state
    // changes before the callback, so the callback sees a finished stroke and may call Initialize
    // without having its new state overwritten.
    state = LineState::end;
    if (onComplete) onComplete();
}

// Lays one picture over the stroke by width, middle and angle. From (0, 0) to (300, 400) with a
// canvas scale of 2, the length of 500 pixels becomes a width of 250 units, the middle is (150,
// 200) and the turn is about 53 degrees.
void LineDrawer::ShowLine(const glm::vec3& from, const glm::vec3& to) {
    Engine::Image* line = lineRenderer.Get();
    if (line == nullptr) return;
    linePoints_ = 2;
    line->GetNode().SetActive(true);
    Engine::RectTransform& rect = line->GetRectTransform();
    const glm::vec2 d = glm::vec2(to - from);
    // World points are pixels; the rectangle's size is in canvas units.
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    rect.SetSizeDelta({glm::length(d) / (scale > 0.0f ? scale : 1.0f), LINE_WIDTH});
    line->GetTransform().SetPosition((from + to) * 0.5f);
    // Using atan2 keeps the direction right in all four quadrants and copes with a vertical line,
    // where dividing y by x would fail.
    line->GetTransform().SetRotation(glm::angleAxis(std::atan2(d.y, d.x), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void LineDrawer::HideLine() {
    linePoints_ = 0;
    if (lineRenderer) lineRenderer->GetNode().SetActive(false);
}

// Returns at once; the callback and the removal come when the routine finishes.
void LineDrawer::AnimateOut(Callback complete, bool destroyOnFinish) {
    StartRoutine(DoAnimateOut(std::move(complete), destroyOnFinish));
}

Engine::Routine LineDrawer::DoAnimateOut(Callback complete, bool destroyOnFinish) {
    // The slide starts from where the markers stand now, or from the stored stroke when a marker
    // is missing.
    const glm::vec3 from = startPoint ? startPoint->GetTransform().Position() : startPosition;
    const glm::vec3 to = endPoint ? endPoint->GetTransform().Position() : endPosition;
    const glm::vec3 middle = (startPosition + endPosition) * 0.5f;
    float elapsed = 0.0f;
    while (elapsed < kSlideTime) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
        // The time share is capped at 1, so a long last frame can't run the easing past its end.
        const float t = Qev::EasingLerps::EasingLerp(Qev::EasingLerps::Back, Qev::EasingLerps::EaseOut,
                                                     std::min(elapsed / kSlideTime, 1.0f), 0.0f, 1.0f, 1.0f);
        const glm::vec3 a = from + (middle - from) * t;
        const glm::vec3 b = to + (middle - to) * t;
        if (startPoint) startPoint->GetTransform().SetPosition(a);
        if (endPoint) endPoint->GetTransform().SetPosition(b);
        // A line that was never drawn stays hidden, as after a tap lifted before the next held
        // frame.
        if (linePoints_ > 0) ShowLine(a, b);
    }
    // Both ends are put exactly on the middle, whatever value the last eased step gave.
    if (startPoint) startPoint->GetTransform().SetPosition(middle);
    if (endPoint) endPoint->GetTransform().SetPosition(middle);
    HideLine();
    // This shrink runs alongside while the one for the end marker is awaited, so the two markers
    // vanish together and the callback follows.
    if (startPoint && startPoint->GetNode().IsActiveInHierarchy())
        StartRoutine(Qev::TransformRoutineLerps::Scale(&startPoint->GetNode(), glm::vec3(0.0f), kMarkerShrinkSpeed, {},
                                                       Qev::EasingLerps::EaseIn, Qev::EasingLerps::Back));
    if (endPoint && endPoint->GetNode().IsActiveInHierarchy())
        co_await Qev::TransformRoutineLerps::Scale(&endPoint->GetNode(), glm::vec3(0.0f), kMarkerShrinkSpeed, {},
                                                   Qev::EasingLerps::EaseIn, Qev::EasingLerps::Back);
    // The callback runs before the node is destroyed, so it can still read the drawer.
    if (complete) complete();
    if (destroyOnFinish) GetWorld().Destroy(&GetNode());
}

void LineDrawer::Build(Engine::Node& root) {
    using Vornel::UI::GameUiKit;
    namespace Theme = Vornel::UI::Theme;
    Engine::RectTransform::Of(root).Stretch();
    Engine::Image* line = GameUiKit::Icon(root, "Line", Theme::Art::kPill, {0.0f, 0.0f}, LINE_WIDTH);
    // Slicing keeps the rounded ends in shape while the width changes, and the aspect must be free
    // or the picture could not stretch to the stroke's length.
    line->type = Engine::Image::Type::Sliced;
    line->sprite = GameUiKit::Art(Theme::Art::kPill);
    line->preserveAspect = false;
    line->color = Theme::kAccent;
    auto marker = [&](const char* name) {
        Engine::Image* m = GameUiKit::Icon(root, name, "Farm/UI/Art/SplitMarker", {0.0f, 0.0f}, kMarkerSize);
        m->GetNode().SetActive(false);
        return m;
    };
    Engine::Image* start = marker("Start");
    Engine::Image* end = marker("End");
    line->GetNode().SetActive(false);
    // The pictures are made first so that the component can be given all three as it is added.
    root.AddComponentWith<LineDrawer>([&](LineDrawer& d) {
        d.startPoint = start;
        d.endPoint = end;
        d.lineRenderer = line;
    });
}

namespace {
// Registering during static initialisation lets a drawer be made by name, with no call to Build
// elsewhere.
const Engine::TemplateRegistrar registerLineDrawer(LineDrawer::TEMPLATE_NAME, LineDrawer::Build);
}  // namespace
