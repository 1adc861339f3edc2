// One headless, software-drawn frame of a busy screen: 100 world sprites under a camera (one in ten
// turned) and a UI of 300 elements (220 pictures, one in eleven tinted see-through; 60 texts; 20
// sliders drawn as track, fill and handle), all through the renderer and the text API the way the
// UI draws them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextBlock.h"
#include "support/TestWorld.h"

namespace {

// The positions in DrawUi and the text boxes are fixed pixel numbers that fit this size: the last
// picture ends at 538 by 960. A smaller screen would cut elements off.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 100;
constexpr int kPictures = 220;
constexpr int kTexts = 60;
constexpr int kSliders = 20;

// The overlay's callback holds this object's address, so a Scene must stay where it was built.
// Members are destroyed in reverse order: the subscription goes before the texts its callback
// draws, and the world goes last.
struct Scene {
    Testing::TestWorld tw;
    std::vector<std::unique_ptr<Engine::TextBlock>> texts;
    std::vector<Engine::Rect> textBoxes;
    Engine::Subscription ui;
    Engine::Sprite* picture = nullptr;
    Engine::SpriteTexture pictureAt48;
    bool changeTexts = false;
    // Drives the sliders' fill and, when texts change, their numbers. RunFrames raises it before
    // each timed step.
    int frame = 0;

    explicit Scene(bool change) : changeTexts(change) {
        Engine::RenderSystem& render = Engine::RenderSystem::Of(tw.World());
        render.UseSoftwareRenderer(kWidth, kHeight);
        picture = Engine::Sprite::Load(std::string(VORNEL_TEST_ASSETS) + "/render/dot.svg");

        Engine::Node* cameraNode = tw.World().CreateNode("Camera");
        cameraNode->GetTransform().SetPosition({0, 0, -10});
        cameraNode->AddComponent<Engine::Camera>()->orthographicSize = 8.0f;
        for (int i = 0; i < kSprites; ++i) {
            Engine::Node* n = tw.World().CreateNode("Sprite" + std::to_string(i));
            // Ten columns 0.9 apart and ten rows 1.5 apart, at three depths: sprite 99 lands at x
            // 4.1, y 6.5, z 0.
            n->GetTransform().SetPosition({-4.0f + (i % 10) * 0.9f, -7.0f + (i / 10) * 1.5f, static_cast<float>(i % 3)});
            n->GetTransform().SetLocalScale(glm::vec3(6.0f));
            // The first sprite of each row is turned, by 5, 15, 25 or 35 degrees, and from i = 40
            // the angles repeat.
            if (i % 10 == 0) n->GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(5 + i % 40)});
            auto* r = n->AddComponent<Engine::SpriteRenderer>();
            r->sprite = picture;
            r->sortingOrder = i % 4;
        }
        Engine::TextSettings settings;
        settings.fontSize = 22;
        for (int i = 0; i < kTexts; ++i) {
            texts.push_back(std::make_unique<Engine::TextBlock>());
            // Three columns by twenty rows: box 59 starts at 360, 894 and ends at 530, 934, still
            // on the screen.
            textBoxes.push_back({10.0f + (i % 3) * 175.0f, 20.0f + (i / 3) * 46.0f, 170.0f, 40.0f});
        }
        ui = render.AddOverlay(0, [this](Engine::Renderer& r) { DrawUi(r); });
    }

    void DrawUi(Engine::Renderer& r) {
        const Engine::Texture* texture = pictureAt48.For(*picture, 48, 48);
        for (int i = 0; i < kPictures; ++i) {
            const float x = static_cast<float>((i % 11) * 49), y = static_cast<float>((i / 11) * 48);
            // The tint falls on the whole first column, 20 of the 220 pictures.
            const Engine::Color tint = i % 11 == 0 ? Engine::Color{0.6f, 0.9f, 1.0f, 0.8f} : Engine::Color::White();
            r.DrawTexture(*texture, {x, y, 48, 48}, tint);
        }
        for (int i = 0; i < kSliders; ++i) {
            // Each frame moves a slider on by a twentieth, from 0 to 0.95 and back to 0. Slider 3
            // in frame 18 gives 21 % 20 = 1, so 0.05 and a fill 11 pixels wide.
            const float y = 30.0f + i * 45.0f, fill = 0.05f * static_cast<float>((i + frame) % 20);
            r.FillRect({300, y, 220, 12}, {0.2f, 0.2f, 0.25f, 1});
            r.FillRect({300, y, 220 * fill, 12}, {0.3f, 0.8f, 0.4f, 1});
            // Centred on the fill's end, hence the 8 off its 16 width, and 6 pixels over the track
            // above and below.
            r.FillRect({300 + 220 * fill - 8, y - 6, 16, 24}, {0.9f, 0.9f, 0.9f, 1});
        }
        Engine::TextSettings settings;
        settings.fontSize = 22;
        for (int i = 0; i < kTexts; ++i) {
            // Frame 2 shows 120 to 179, so no text repeats its last string. Without changes, Set
            // still runs each frame with the same string, and that call is timed too.
            const int shown = changeTexts ? frame * kTexts + i : i;
            texts[i]->Set("Cells " + std::to_string(shown), settings, textBoxes[i].Size());
            texts[i]->Draw(r, textBoxes[i], Engine::Color::White());
        }
    }
};

void RunFrames(benchmark::State& state, bool changeTexts) {
    Scene scene(changeTexts);
    // One step before the timing, with the frame number still 0, keeps first-frame work out of the
    // measurement.
    scene.tw.Step();
    for (auto _ : state) {
        ++scene.frame;
        scene.tw.Step();
    }
    // Read after the loop, so both counters describe the last frame alone, not a sum or an
    // average.
    const auto& stats = Engine::RenderSystem::Of(scene.tw.World()).GetRenderer().LastFrameStats();
    state.counters["quads"] = static_cast<double>(stats.quads);
    state.counters["uploads"] = static_cast<double>(stats.textureUploads);
}

void BM_RenderFrame_TextsUnchanged(benchmark::State& state) { RunFrames(state, false); }
void BM_RenderFrame_AllTextsChanged(benchmark::State& state) { RunFrames(state, true); }

BENCHMARK(BM_RenderFrame_TextsUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame_AllTextsChanged)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
