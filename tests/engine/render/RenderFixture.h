/*
 * Supplies the parts that the render tests share: a world drawn in software onto a 100 by 100
 * frame, helpers that put cameras and one-colour squares into it, a colour comparison and a
 * collector of engine reports. A test places its objects, calls DrawnFrame to step the world and
 * read the frame back, and compares single pixels with NearColour. World position (0, 0) falls on
 * pixel (50, 50), with y running up.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/TestWorld.h"

namespace RenderTesting {

inline std::string Asset(const std::string& name) { return std::string(VORNEL_TEST_ASSETS) + "/render/" + name; }

// A world drawn in software onto a small frame, with a camera showing 10 pixels per world unit.
class SoftwareFrame : public ::testing::Test {
protected:
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 100;

    void SetUp() override {
        // An assertion that fails here leaves SetUp at once, so no camera is made for a renderer
        // that could not start.
        ASSERT_TRUE(Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(kWidth, kHeight));
        // The size is half the height of the view: 5 shows 10 units over 100 pixels, the scale on
        // which the tests' pixel positions rest.
        camera = MakeCamera("Main Camera", 5.0f);
        camera->GetNode().tag = "MainCamera";
    }
    void TearDown() override {
        Engine::Sprite::UnloadAll();
        Engine::Texture::UnloadAll();
    }

    Engine::Camera* MakeCamera(const std::string& name, float size) {
        Engine::Node* node = tw.World().CreateNode(name);
        // The camera looks towards rising z, so objects at z = 0 lie ten units in front of it.
        node->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto* cam = node->AddComponent<Engine::Camera>();
        cam->orthographicSize = size;
        cam->backgroundColor = Engine::Color::Black();
        return cam;
    }

    // A square sprite of one colour, `units` world units wide.
    Engine::SpriteRenderer* MakeSprite(const std::string& name, Engine::Color colour, float units, glm::vec3 at) {
        // The fixture owns the texture, and growth of the vector moves only the pointers, so the
        // raw pointer given to the sprite stays good. Pixels per unit are the 4 texels divided by
        // the width: 2 units give 2 per unit. The width must be above zero.
        auto* texture = textures.emplace_back(std::make_unique<Engine::Texture>(Engine::PixelImage(4, 4, colour))).get();
        Engine::Sprite* sprite = Engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 4.0f / units);
        Engine::Node* node = tw.World().CreateNode(name);
        node->GetTransform().SetPosition(at);
        auto* r = node->AddComponent<Engine::SpriteRenderer>();
        r->sprite = sprite;
        return r;
    }

    Engine::PixelImage DrawnFrame() {
        // Each call advances the world by one step, so repeated calls draw successive frames and
        // not the same one.
        tw.Step();
        Engine::PixelImage image;
        EXPECT_TRUE(Engine::RenderSystem::Of(tw.World()).GetRenderer().ReadPixels(image));
        return image;
    }

    Testing::TestWorld tw;
    Engine::Camera* camera = nullptr;
    std::vector<std::unique_ptr<Engine::Texture>> textures;
};

// Channels within a couple of steps of 255.
inline ::testing::AssertionResult NearColour(const Engine::Color& actual, const Engine::Color& expected, float tolerance = 2.5f / 255.0f) {
    // Alpha is compared as well. With the default tolerance a channel off by 2 of 255 passes and
    // one off by 3 fails.
    auto off = [&](float a, float b) { return std::fabs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) || off(actual.a, expected.a))
        return ::testing::AssertionFailure() << "got (" << actual.r * 255 << ", " << actual.g * 255 << ", " << actual.b * 255
                                             << ", " << actual.a * 255 << ") expected (" << expected.r * 255 << ", "
                                             << expected.g * 255 << ", " << expected.b * 255 << ", " << expected.a * 255 << ")";
    return ::testing::AssertionSuccess();
}

// Collects what the engine reports while alive.
class ReportCapture {
public:
    ReportCapture() {
        // The handler captures this object's address, so the object must stay where it is until
        // its destructor takes the handler away.
        Engine::Report::SetHandler([this](Engine::Severity s, const std::string& text) {
            if (s == Engine::Severity::Error || s == Engine::Severity::Warning) messages.push_back(text);
        });
    }
    // Leaves an empty handler rather than bringing back an earlier one, so one capture should not
    // be nested in another.
    ~ReportCapture() { Engine::Report::SetHandler({}); }
    bool Contains(const std::string& part) const {
        for (auto& m : messages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> messages;
};

}  // namespace RenderTesting
