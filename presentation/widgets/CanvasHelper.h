#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Rect.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// Keeps a canvas's content inside the screen's safe area (clear of notches and rounded corners)
// and tells listeners when the screen turns or changes size. The canvas's direct child named
// "SafeArea" is anchored to the safe area at start; on a phone it is fitted again whenever the
// safe area changes, and turns are announced; elsewhere only size changes are. The first helper
// alive watches for all of them.
class CanvasHelper : public Engine::Component {
public:
    CanvasHelper() = default;
    ~CanvasHelper() override = default;

    void ApplySafeArea();
    static void OrientationChanged();
    static void ResolutionChanged();
    static void SafeAreaChanged();
    // The first helper's canvas size beyond its anchors (a root canvas: its size).
    static glm::vec2 GetCanvasSize();
    // The same for the first helper's "SafeArea" child; the canvas size when no helper has one.
    static glm::vec2 GetSafeAreaSize();
    // The anchors that fit a safe area (screen pixels) onto a canvas of these pixels; false for a
    // canvas of no size (a minimised window), which keeps its anchors.
    static bool SafeAreaAnchors(const Engine::Rect& safeArea, const Engine::Rect& canvasPixels, glm::vec2& anchorMin,
                                glm::vec2& anchorMax);

    static bool IsLandscape() { return isLandscape; }
    static void SetIsLandscape(bool value) { isLandscape = value; }
    // Forgets what the last helper saw, as a fresh start of the app would (tests).
    static void ResetScreenWatchForTesting();

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    static inline Engine::Event<> onOrientationChange{};
    static inline Engine::Event<> onResolutionChange{};
    static inline bool isLandscape = false;
    static inline std::vector<CanvasHelper*> helpers{};
    static inline bool screenChangeVarsInitialized = false;
    static inline Engine::ScreenOrientation lastOrientation = Engine::ScreenOrientation::Portrait;
    static inline glm::vec2 lastResolution{0.0f};
    static inline Engine::Rect lastSafeArea{};

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::RectTransform> safeAreaTransform;
};
