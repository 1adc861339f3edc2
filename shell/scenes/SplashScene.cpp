// The boot scene: the studio's logo on white while the scene loader, which lives here and stays for
// the whole run, hands over to the main menu.
#include "engine/core/World.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "shell/boot/SplashScreenManager.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNames.h"
#include "shell/scenes/ShellTemplates.h"

namespace {

using Kit = Vornel::UI::GameUiKit;
using Vornel::Shell::ShellTemplates;
namespace Theme = Vornel::UI::Theme;

// The loader outlives its scene, so a later visit to the splash finds it and builds only the
// picture. Without the Exist check each visit would add another.
void BuildSplash(Engine::World& world) {
    if (!Vornel::SceneManagement::SceneManager::Exist()) {
        // If no node comes back, the splash is still built, only without a loader.
        Engine::Node* loader = world.Instantiate(ShellTemplates::kSceneTransition);
        if (loader) {
            loader->SetName("SceneManager");
            // Animator and caption come from the same instantiated tree: the first from its root,
            // the second from under the cover. A missing caption node leaves the reference empty,
            // which the loader allows.
            loader->AddComponentWith<Vornel::SceneManagement::SceneManager>([&](Vornel::SceneManagement::SceneManager& m) {
                m.screenChangeAnimator = loader->GetComponent<Engine::Animator>();
                if (Engine::Node* caption = loader->Find(ShellTemplates::kSceneTransitionCaption))
                    m.screenChangeCaption = caption->GetComponent<Engine::Text>();
            });
        }
    }
    Engine::Node& canvas = ShellTemplates::MakeCanvas(world, "Splash", 0);
    Kit::Scrim(canvas, "Background", Theme::kPanel, false);
    Kit::Icon(canvas, "Logo", ShellTemplates::Art::kStudioLogo, {0.0f, 80.0f}, 360.0f);
    ShellTemplates::PlacedLabel(canvas, "Studio", "QEV STUDIO", Vornel::UI::TextStyle::Title, Theme::kInk, {0.5f, 0.5f},
                                {0.0f, -180.0f}, {900.0f, 80.0f}, true);
    canvas.AddComponentWith<Vornel::Menu::SplashScreenManager>(
        [](Vornel::Menu::SplashScreenManager& s) { s.menuMenuScene = Vornel::SceneNames::kMainMenu; });
}

// kSplash is also kFirst, so this builder makes the scene the app opens with.
const Engine::SceneRegistrar registerSplash(Vornel::SceneNames::kSplash, BuildSplash);

}  // namespace
