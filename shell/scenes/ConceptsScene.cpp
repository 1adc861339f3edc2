// The concept gallery: our early sketches one at a time, a tap for the next, and a way back.
#include "engine/core/World.h"
#include "gameui/GameUiKit.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/Theme.h"
#include "shell/menu/ReturnToMenuUI.h"
#include "shell/menu/ScrollThroughImages.h"
#include "shell/menu/ShellContent.h"
#include "shell/scenes/SceneNames.h"
#include "shell/scenes/ShellTemplates.h"

namespace {

using Kit = Vornel::UI::GameUiKit;
using Vornel::Shell::ShellTemplates;
using Vornel::UI::TextStyle;
namespace Theme = Vornel::UI::Theme;

// Without shell content the frame stays empty, while the title and the way back are still built.
void BuildConcepts(Engine::World& world) {
    const Vornel::Menu::ShellContent* content = Vornel::Menu::ShellContent::Load();
    Engine::Node& canvas = ShellTemplates::MakeCanvas(world, "Concepts", 0);
    ShellTemplates::Backdrop(canvas);
    ShellTemplates::PlacedLabel(canvas, "Title", "Concept art", TextStyle::Display, Theme::kInk, {0.5f, 1.0f}, {0.0f, -190.0f},
                                {900.0f, 100.0f}, true);
    Kit::Panel frame = Kit::MakePanel(canvas, "Frame", {940.0f, 1240.0f}, {0.0f, -40.0f});
    Engine::RectTransform& picture = Kit::Fill(frame.body->GetNode(), "Picture", 20.0f, 20.0f, 20.0f, 20.0f);
    auto* image = picture.GetNode().AddComponent<Engine::Image>();
    // Sketches of different shapes fit the frame without being stretched.
    image->preserveAspect = true;
    // Goes on the same node as the Image and after it, because ScrollThroughImages::OnCreated
    // looks the Image up there and shows the first picture at once.
    picture.GetNode().AddComponentWith<Vornel::Menu::ScrollThroughImages>([&](Vornel::Menu::ScrollThroughImages& s) {
        if (content)
            for (const std::string& path : content->conceptImages) s.images.emplace_back(Kit::Art(path));
    });
    auto* back = Kit::MakeButton(canvas, "Back", "BACK TO MENU", Vornel::UI::ButtonStyle::Primary, {720.0f, Theme::kButtonHeight},
                                 {0.0f, 0.0f});
    // Replaces the placement given to MakeButton: with anchors and pivot at the bottom middle, the
    // button's lower edge sits 80 units above the canvas's bottom.
    back->GetComponent<Engine::RectTransform>()->Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 80.0f},
                                                     {720.0f, Theme::kButtonHeight});
    back->GetNode().AddComponentWith<ReturnToMenuUI>([](ReturnToMenuUI& r) { r.menuScene = Vornel::SceneNames::kMainMenu; });
    world.Instantiate(Vornel::UI::GameUiTemplates::kGameUiCanvas);
}

// Registers the builder under the scene's name during static initialisation; the name in
// MainMenuController::conceptScene has to match it.
const Engine::SceneRegistrar registerConcepts(Vornel::SceneNames::kConcepts, BuildConcepts);

}  // namespace
