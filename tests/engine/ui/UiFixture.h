#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace UiTesting {

// A headless world with a screen of a chosen size, an event system, and helpers that build UI and
// touch it at screen points (bottom-left origin, y up).
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        SetScreen(1080, 1920);
        Engine::EventSystem::Install(World());
        world_.UseInput();
    }

    Engine::World& World() { return world_.World(); }
    Engine::EventSystem& Events() { return *World().GetSystem<Engine::EventSystem>(); }
    void Step(int frames = 1) { world_.Step(frames); }

    void SetScreen(int width, int height) {
        Engine::RenderSystem::Of(World()).SetRenderer(std::make_unique<Engine::NullRenderer>(glm::ivec2{width, height}));
        Engine::Screen::SetSize(width, height);
    }

    Engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        Engine::Node* node = World().CreateNode(name);
        Engine::RectTransform::Of(*node);
        auto* canvas = node->AddComponent<Engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // A rectangle placed by its anchors, pivot, position and size in the parent.
    Engine::RectTransform& MakeRect(Engine::Node& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                    glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        Engine::Node* node = parent.AddChild(name);
        auto& rect = Engine::RectTransform::Of(*node);
        rect.Set(anchorMin, anchorMax, pivot, position, size);
        return rect;
    }
    // A centred box at a position from the parent's centre.
    Engine::RectTransform& MakeBox(Engine::Node& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        return MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }
    Engine::Image* MakeImage(Engine::Node& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                             Engine::Color color = Engine::Color::White()) {
        auto& rect = MakeBox(parent, name, position, size);
        auto* image = rect.GetNode().AddComponent<Engine::Image>();
        image->color = color;
        return image;
    }

    // --- touches at screen points, one frame each
    void Touch(Engine::TouchPhase phase, glm::vec2 screenPoint, int finger = 0) {
        world_.InjectTouch(finger, phase, Engine::Input::ToWindowPoint(screenPoint));
        Step();
    }
    void Down(glm::vec2 p, int finger = 0) { Touch(Engine::TouchPhase::Began, p, finger); }
    void Move(glm::vec2 p, int finger = 0) { Touch(Engine::TouchPhase::Moved, p, finger); }
    void Up(glm::vec2 p, int finger = 0) { Touch(Engine::TouchPhase::Ended, p, finger); }
    void Tap(glm::vec2 p, int finger = 0) {
        Down(p, finger);
        Up(p, finger);
    }
    // Down at from, `steps` moves to `to`, up at `to`.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4, int finger = 0) {
        Down(from, finger);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), finger);
        Up(to, finger);
    }

    // Screen point of a rectangle's centre.
    static glm::vec2 CentreOf(const Engine::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return (glm::vec2(c[0]) + glm::vec2(c[2])) * 0.5f;
    }

    Testing::TestWorld world_;
};

}  // namespace UiTesting
