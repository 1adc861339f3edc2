// One headless, software-drawn frame of a busy screen built from real UI components: a canvas of
// 300 elements (220 images, 40 of them buttons, 60 texts, 20 sliders with fill and handle, and a
// list of 8 rows laid out by a vertical layout group, 4 radial dials) over 100 world sprites,
// with the layout pass, the draw walk and the event system's per-frame work included. Each run
// also reports the heap allocations of a warm frame (allocs_per_frame): the goal is none.
//
// The lab's own screens, as a player reaches them, each a running lab scene with its HUD:
//   BM_UiFrame_DishWithPopup   the culture-dish screen over the lab, twenty animated cell pictures,
//                              asking are-you-sure over the grey fade, a finger held on the popup
//   BM_UiFrame_MenuOverTheLab  the suppliers' tabbed menu over the lab with thirty rows
//   BM_UiFrame_LabWithStaff    the lab itself with five staff at work
// Goal: under 3 ms a frame in software at 540 x 960, no allocation once warm; all texts changing
// under 4 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/FarmManager.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "gameui/GameUiKit.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/Theme.h"
#include "gameui/VornelPopupManager.h"
#include "gameui/menus/MenuTemplates.h"
#include "gameui/menus/SupplierUIMenu.h"
#include "presentation/widgets/LerpToSlider.h"
#include "presentation/widgets/SlidingNumberText.h"
#include "shell/scenes/SceneNames.h"
#include "support/LabCrew.h"
#include "support/LabOpening.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/TestWorld.h"
#include "engine/render/CountedAllocations.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 100;
constexpr int kImages = 220;
constexpr int kTexts = 60;
constexpr int kSliders = 20;
// Images that are buttons too, so a moving finger crosses handlers.
constexpr int kButtons = 40;
constexpr int kListRows = 8;
constexpr int kDials = 4;

Engine::RectTransform& Box(Engine::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size) {
    Engine::Node* node = parent.AddChild(name);
    auto& rect = Engine::RectTransform::Of(*node);
    rect.Set(anchor, anchor, {0, 1}, {0, 0}, size);
    return rect;
}

struct Scene {
    Testing::TestWorld tw;
    std::vector<Engine::Text*> texts;
    std::vector<Engine::Slider*> sliders;
    std::vector<Engine::Image*> dials;
    bool changeTexts = false;
    bool movePointer = false;
    int frame = 0;

    Scene(bool change, bool pointer) : changeTexts(change), movePointer(pointer) {
        Engine::World& world = tw.World();
        Engine::RenderSystem::Of(world).UseSoftwareRenderer(kWidth, kHeight);
        Engine::EventSystem::Install(world);
        Engine::Sprite* picture = Engine::Sprite::Load(std::string(VORNEL_TEST_ASSETS) + "/render/dot.svg");

        Engine::Node* cameraNode = world.CreateNode("Camera");
        cameraNode->GetTransform().SetPosition({0, 0, -10});
        cameraNode->AddComponent<Engine::Camera>()->orthographicSize = 8.0f;
        for (int i = 0; i < kSprites; ++i) {
            Engine::Node* n = world.CreateNode("Sprite" + std::to_string(i));
            n->GetTransform().SetPosition({-4.0f + (i % 10) * 0.9f, -7.0f + (i / 10) * 1.5f, static_cast<float>(i % 3)});
            n->GetTransform().SetLocalScale(glm::vec3(6.0f));
            auto* r = n->AddComponent<Engine::SpriteRenderer>();
            r->sprite = picture;
            r->sortingOrder = i % 4;
        }

        Engine::Node* canvasNode = world.CreateNode("Canvas");
        Engine::RectTransform::Of(*canvasNode);
        canvasNode->AddComponent<Engine::Canvas>();
        for (int i = 0; i < kImages; ++i) {
            auto& rect = Box(*canvasNode, "Image" + std::to_string(i), {(i % 11) / 11.0f, 1.0f - (i / 11) / 20.0f}, {96, 96});
            auto* image = rect.GetNode().AddComponent<Engine::Image>();
            image->sprite = picture;
            image->color = {1, 1, 1, 0.8f};
            if (i < kButtons) rect.GetNode().AddComponent<Engine::Button>();
        }
        for (int i = 0; i < kTexts; ++i) {
            auto& rect = Box(*canvasNode, "Text" + std::to_string(i), {(i % 3) / 3.0f, 1.0f - (i / 3) / 20.0f}, {340, 80});
            auto* text = rect.GetNode().AddComponent<Engine::Text>();
            text->fontSize = 44;
            text->text = "Cells " + std::to_string(i);
            texts.push_back(text);
        }
        for (int i = 0; i < kSliders; ++i) {
            auto& rect = Box(*canvasNode, "Slider" + std::to_string(i), {0.55f, 0.97f - i / 21.0f}, {440, 24});
            rect.GetNode().AddComponent<Engine::Image>()->color = {0.2f, 0.2f, 0.25f, 1};
            auto* slider = rect.GetNode().AddComponent<Engine::Slider>();
            auto& fill = Box(rect.GetNode(), "Fill", {0, 1}, {0, 0});
            fill.GetNode().AddComponent<Engine::Image>()->color = {0.3f, 0.8f, 0.4f, 1};
            auto& handle = Box(rect.GetNode(), "Handle", {0, 1}, {32, 0});
            handle.GetNode().AddComponent<Engine::Image>()->color = {0.9f, 0.9f, 0.9f, 1};
            slider->fillRect = &fill;
            slider->handleRect = &handle;
            sliders.push_back(slider);
        }
        auto& list = Box(*canvasNode, "List", {0.05f, 0.3f}, {500, 8 * 90});
        auto* column = list.GetNode().AddComponent<Engine::VerticalLayoutGroup>();
        column->spacing = 8.0f;
        column->childControlHeight = true;
        for (int i = 0; i < kListRows; ++i) {
            Engine::Node* row = list.GetNode().AddChild("Row" + std::to_string(i));
            Engine::RectTransform::Of(*row);
            row->AddComponent<Engine::Image>()->color = {0.95f, 0.96f, 0.98f, 1};
            auto& label = Box(*row, "Label", {0, 1}, {300, 60});
            label.GetNode().AddComponent<Engine::Text>()->text = "Dish " + std::to_string(i);
        }
        for (int i = 0; i < kDials; ++i) {
            auto& rect = Box(*canvasNode, "Dial" + std::to_string(i), {0.6f + 0.1f * i, 0.2f}, {96, 96});
            auto* dial = rect.GetNode().AddComponent<Engine::Image>();
            dial->color = {0.1f, 0.65f, 0.63f, 1};
            dial->type = Engine::Image::Type::Filled;
            dial->fillMethod = Engine::Image::FillMethod::Radial360;
            dials.push_back(dial);
        }
    }

    // Over the first row of images (below the texts at the top), from one button to the next.
    glm::vec2 PointerAt(int step) const {
        const float x = (static_cast<float>(step % 11) + 0.3f) / 11.0f * kWidth;
        return {x, 44.0f};
    }

    void Frame() {
        ++frame;
        if (movePointer) {
            if (frame == 1)
                tw.InjectTouch(0, Engine::TouchPhase::Began, PointerAt(0));
            else
                tw.InjectTouch(0, Engine::TouchPhase::Moved, PointerAt(frame));
        }
        for (int i = 0; i < kSliders; ++i) sliders[i]->SetValue(0.05f * static_cast<float>((i + frame) % 20));
        for (int i = 0; i < kDials; ++i) dials[i]->SetFillAmount(0.05f * static_cast<float>((i + frame) % 20));
        if (changeTexts)
            for (int i = 0; i < kTexts; ++i) texts[i]->text = "Cells " + std::to_string(frame * kTexts + i);
        tw.Step();
    }
};

// The lab scene after its welcome, with every dish growing; then one of the screens above.
struct LabScreen {
    enum class Show { DishWithPopup, MenuOverTheLab, LabWithStaff };
    Testing::TestWorld tw;
    int frame = 0;
    glm::vec2 finger{270.0f, 470.0f};
    bool holdFinger = false;

    explicit LabScreen(Show show) {
        Engine::World& world = tw.World();
        Engine::RenderSystem::Of(world).UseSoftwareRenderer(kWidth, kHeight);
        world.LoadScene(Vornel::SceneNames::kLab);
        tw.Step(2);
        Testing::PassTheOpening();
        tw.StepSeconds(1.5);
        auto& farm = *Vornel::Farm::FarmManager::instance;
        Vornel::Farm::CultureDish* main = farm.CultureDishes()[0].Get();
        main->ClearDish();
        main->AddCells(80, 20, Vornel::Farm::BaseCellData::GetByEnum(Vornel::Farm::BaseCellDataEnum::CELL_Stem));
        main->SetFeedLevel_Percentage(1.0f, true);
        switch (show) {
            case Show::DishWithPopup:
                Vornel::Farm::CultureDishSwapManager::instance->OpenCultureUI();
                tw.StepSeconds(1.0);
                // What freezing the dish asks first.
                Vornel::UI::VornelPopupManager::instance->ShowAreYouSurePopup([] {}, [] {}, "FREEZE THIS DISH?");
                holdFinger = true;
                break;
            case Show::MenuOverTheLab: {
                Engine::Node* menus = world.Find(std::string(Vornel::UI::GameUiTemplates::kGameUiCanvas) + "/" +
                                                 Vornel::UI::GameUiTemplates::kMenuLayer);
                auto* suppliers =
                    menus->FindChild(Vornel::UI::MenuTemplates::kSupplierUIMenu)->GetComponent<Vornel::UI::SupplierUIMenu>();
                Engine::Node* offers = suppliers->page_1->Find("OffersView/Offers");
                for (int i = 0; i < 30; ++i)
                    Vornel::UI::MenuTemplates::MakeListRow(*offers, "Offer" + std::to_string(i), "Farm/Cells/Art/StemCell",
                                                           "Supplier " + std::to_string(i + 1), "Boxes of fifty", "$800");
                suppliers->OpenMenu();
                break;
            }
            case Show::LabWithStaff:
                Testing::FillEveryDish();
                Testing::PutFiveStaffToWork(tw);
                break;
        }
        tw.StepSeconds(1.0);
        if (holdFinger) {
            tw.InjectTouch(0, Engine::TouchPhase::Began, finger);
            tw.Step();
        }
    }

    void Frame() {
        ++frame;
        // Held down, drifting a little over the popup.
        if (holdFinger) tw.InjectTouch(0, Engine::TouchPhase::Moved, finger + glm::vec2(static_cast<float>(frame % 3), 0.0f));
        tw.Step();
    }
};

// Times the scene's frames after `warm` of them, with the quads drawn and the heap allocations of
// a warm frame.
template <class SceneT>
void Measure(benchmark::State& state, SceneT& scene, int warm) {
    for (int i = 0; i < warm; ++i) scene.Frame();
    const std::uint64_t before = RenderTesting::AllocationsInAllThreads();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        scene.Frame();
        ++frames;
    }
    const std::uint64_t allocations = RenderTesting::AllocationsInAllThreads() - before;
    const auto& stats = Engine::RenderSystem::Of(scene.tw.World()).GetRenderer().LastFrameStats();
    state.counters["quads"] = static_cast<double>(stats.quads);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

void RunLab(benchmark::State& state, LabScreen::Show show, int warm) {
    LabScreen scene(show);
    Measure(state, scene, warm);
}
void BM_UiFrame_DishWithPopup(benchmark::State& state) { RunLab(state, LabScreen::Show::DishWithPopup, 300); }
void BM_UiFrame_MenuOverTheLab(benchmark::State& state) { RunLab(state, LabScreen::Show::MenuOverTheLab, 300); }
// Warm once the staff's energy bars have shown for the first time (about 760 frames in): until then
// the scene has not drawn all it draws. The timed frames hold the bars' second showing, and the
// staff are still at work through them.
void BM_UiFrame_LabWithStaff(benchmark::State& state) { RunLab(state, LabScreen::Show::LabWithStaff, 1200); }

void RunFrames(benchmark::State& state, bool changeTexts, bool movePointer) {
    Scene scene(changeTexts, movePointer);
    // Warm: every pointer position visited once, every cache and buffer at its size.
    Measure(state, scene, 24);
}

void BM_UiFrame_TextsUnchanged(benchmark::State& state) { RunFrames(state, false, false); }
void BM_UiFrame_AllTextsChanged(benchmark::State& state) { RunFrames(state, true, false); }
// A finger held down and moving over buttons: raycasts, hover changes and handler lookups.
void BM_UiFrame_PointerMoving(benchmark::State& state) { RunFrames(state, false, true); }

BENCHMARK(BM_UiFrame_TextsUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiFrame_AllTextsChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiFrame_PointerMoving)->Unit(benchmark::kMillisecond);
// The lab goes on while it is drawn (staff work and rest, dishes grow), so every run times the same
// frames of it: a machine that draws slower would otherwise measure a different stretch of the day.
constexpr int kLabFrames = 600;
BENCHMARK(BM_UiFrame_DishWithPopup)->Unit(benchmark::kMillisecond)->Iterations(kLabFrames);
BENCHMARK(BM_UiFrame_MenuOverTheLab)->Unit(benchmark::kMillisecond)->Iterations(kLabFrames);
BENCHMARK(BM_UiFrame_LabWithStaff)->Unit(benchmark::kMillisecond)->Iterations(kLabFrames);

}  // namespace

BENCHMARK_MAIN();
