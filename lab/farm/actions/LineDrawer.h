#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

// One straight stroke with one finger over a canvas: the first touch that lands while nothing is
// selected starts it, the line follows that finger, and lifting it ends the stroke and calls back.
// Positions are the canvas's world points (screen points on this game's overlay canvases). The
// line is a thin picture stretched and turned between the two end markers. After the stroke it
// animates out: the ends slide together and shrink away, then it calls back and may go.
class LineDrawer : public Engine::Component {
public:
    using Callback = std::function<void()>;
    enum class LineState : std::int32_t { unInitialized = 0, initialized = 1, inProgress = 2, end = 3 };

    static constexpr const char* TEMPLATE_NAME = "LineDrawer";
    static constexpr float LINE_WIDTH = 14.0f;

    LineDrawer() = default;
    ~LineDrawer() override = default;

    const glm::vec3& StartPosition() const { return startPosition; }
    const glm::vec3& EndPosition() const { return endPosition; }
    LineState State() const { return state; }
    // How many points the line shows: 0 hidden, 2 drawn.
    int LinePointCount() const { return linePoints_; }

    void Initialize(Engine::Canvas* newCanvas, Callback complete);
    void AnimateOut(Callback complete, bool destroyOnFinish);

    void OnFrame() override;

    static void Build(Engine::Node& root);

    Engine::Ref<Engine::Image> startPoint{};
    Engine::Ref<Engine::Image> endPoint{};
    Engine::Ref<Engine::Image> lineRenderer{};
    Engine::Ref<Engine::Sprite> endPointSprite{};
    Engine::Ref<Engine::Canvas> canvas{};
    LineState state = LineState::unInitialized;
    glm::vec3 startPosition{0.0f};
    glm::vec3 endPosition{0.0f};
    Callback onComplete{};

private:
    void UpdateLineStatus();
    void CheckForInputDown();
    void UpdateInput();
    bool TouchToWorld(glm::vec2 windowPoint, glm::vec3& world) const;
    void ShowLine(const glm::vec3& from, const glm::vec3& to);
    void HideLine();
    Engine::Routine DoAnimateOut(Callback complete, bool destroyOnFinish);

    int linePoints_ = 0;
};
