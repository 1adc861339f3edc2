/*
 * Shares one screen watch between all living helpers through static state. OnCreated registers a
 * helper and, the first time, records the screen as it is; OnStarted then fits the helper's own
 * safe area. Each frame the helper at the front of the list compares the screen with the last
 * values and calls the matching change method. When that helper is destroyed, the next in the list
 * takes over.
 */
#include "presentation/widgets/CanvasHelper.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Node.h"

namespace {
glm::vec2 ScreenSize() { return glm::vec2(Engine::Screen::Size()); }
}  // namespace

void CanvasHelper::OnCreated() {
    if (std::find(helpers.begin(), helpers.end(), this) == helpers.end()) helpers.push_back(this);
    canvas = GetComponent<Engine::Canvas>();
    rectTransform = GetComponent<Engine::RectTransform>();
    Engine::Node* child = GetNode().FindChild("SafeArea");
    safeAreaTransform = child ? child->GetComponent<Engine::RectTransform>() : nullptr;
    // Later helpers leave the recorded values alone; overwriting them would swallow a change the
    // front helper has not yet noticed.
    if (!screenChangeVarsInitialized) {
        lastOrientation = Engine::Screen::Orientation();
        lastResolution = ScreenSize();
        lastSafeArea = Engine::Screen::SafeArea();
        screenChangeVarsInitialized = true;
    }
}

void CanvasHelper::OnStarted() { ApplySafeArea(); }

void CanvasHelper::OnDestroyed() { std::erase(helpers, this); }

void CanvasHelper::OnFrame() {
    // One watcher is enough: the last values are shared, so each change is handled once.
    if (helpers.empty() || helpers.front() != this) return;
    if (Engine::Application::IsMobilePlatform()) {
        if (Engine::Screen::Orientation() != lastOrientation) OrientationChanged();
        if (Engine::Screen::SafeArea() != lastSafeArea) SafeAreaChanged();
    } else if (ScreenSize() != lastResolution) {
        ResolutionChanged();
    }
}

void CanvasHelper::OrientationChanged() {
    lastOrientation = Engine::Screen::Orientation();
    // Turning swaps width and height as well, so the size is recorded with it and
    // ResolutionChanged does not announce the same turn again.
    lastResolution = ScreenSize();
    isLandscape = lastOrientation == Engine::ScreenOrientation::LandscapeLeft ||
                  lastOrientation == Engine::ScreenOrientation::LandscapeRight;
    onOrientationChange.Raise();
}

void CanvasHelper::ResolutionChanged() {
    const glm::vec2 size = ScreenSize();
    if (size == lastResolution) return;
    // Recorded before raising, so a listener that calls back in here finds nothing changed and
    // returns.
    lastResolution = size;
    isLandscape = size.x > size.y;
    onResolutionChange.Raise();
}

void CanvasHelper::SafeAreaChanged() {
    const Engine::Rect safe = Engine::Screen::SafeArea();
    if (safe == lastSafeArea) return;
    lastSafeArea = safe;
    // Fitting may reach code that makes or drops helpers: walk the list as it was.
    const std::vector<CanvasHelper*> all = helpers;
    // A helper dropped during the walk has left the live list through OnDestroyed, so the lookup
    // keeps its stale pointer from being followed.
    for (CanvasHelper* helper : all)
        if (std::find(helpers.begin(), helpers.end(), helper) != helpers.end()) helper->ApplySafeArea();
}

bool CanvasHelper::SafeAreaAnchors(const Engine::Rect& safeArea, const Engine::Rect& canvasPixels, glm::vec2& anchorMin,
                                   glm::vec2& anchorMax) {
    if (canvasPixels.width <= 0.0f || canvasPixels.height <= 0.0f) return false;
    // On a canvas of 1000 by 2000, a safe area at (0, 100) of size 1000 by 1800 gives anchors (0,
    // 0.05) and (1, 0.95).
    anchorMin = {safeArea.x / canvasPixels.width, safeArea.y / canvasPixels.height};
    anchorMax = {(safeArea.x + safeArea.width) / canvasPixels.width, (safeArea.y + safeArea.height) / canvasPixels.height};
    return true;
}

void CanvasHelper::ApplySafeArea() {
    const Engine::Canvas* own = canvas.Get();
    Engine::RectTransform* safe = safeAreaTransform.Get();
    // A canvas without a "SafeArea" child is left as it is.
    if (!safe || !own) return;
    glm::vec2 anchorMin, anchorMax;
    if (SafeAreaAnchors(Engine::Screen::SafeArea(), own->PixelRect(), anchorMin, anchorMax))
        safe->SetAnchors(anchorMin, anchorMax);
}

glm::vec2 CanvasHelper::GetCanvasSize() {
    if (helpers.empty()) return glm::vec2(0.0f);
    const CanvasHelper* first = helpers.front();
    if (const Engine::Canvas* c = first->canvas.Get(); c && c->IsRootCanvas()) return c->Size();
    return first->rectTransform ? first->rectTransform->SizeDelta() : glm::vec2(0.0f);
}

glm::vec2 CanvasHelper::GetSafeAreaSize() {
    for (const CanvasHelper* helper : helpers)
        if (helper->safeAreaTransform) return helper->safeAreaTransform->SizeDelta();
    return GetCanvasSize();
}

void CanvasHelper::ResetScreenWatchForTesting() {
    // The last values themselves stay until the next helper is created and records them anew;
    // living helpers and listeners are kept.
    screenChangeVarsInitialized = false;
    isLandscape = false;
}
