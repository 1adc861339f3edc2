#include "support/LabOpening.h"

#include <memory>

#include "base/debug/DebugSettings.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "foundation/util/ListExtension.h"
#include "lab/farm/ui/CultureDishSwapManager.h"
#include "lab/stations/LabStationManager.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "progression/story/StoryManager.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNames.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialManager.h"

namespace Testing {

void PassTheOpening() {
    if (Vornel::Tutorial::TutorialManager::Exist()) {
        Vornel::Tutorial::TutorialManager& tutorial = *Vornel::Tutorial::TutorialManager::instance;
        // Their moments still open the split and differentiation, without a lesson holding the clock.
        tutorial.splitTutorial = nullptr;
        tutorial.differentiationTutorial = nullptr;
        tutorial.IsMainTutorialComplete(true);
    }
    // What the tutorial's steps would have opened by now: the first stations, feeding and freezing.
    if (Vornel::Lab::Station::LabStationManager::Exist()) Vornel::Lab::Station::LabStationManager::instance->UnlockStartingStations();
    if (Vornel::Farm::CultureDishSwapManager::Exist()) {
        Vornel::Farm::CultureDishSwapManager& dish = *Vornel::Farm::CultureDishSwapManager::instance;
        dish.UnlockFeeding(true);
        dish.UnlockFreezing(true);
        dish.EnableUnwantedTutorialObjects(false);
    }
    // The welcome had the player away; it is over now.
    if (Vornel::Staff::StaffManager::Exist())
        if (Vornel::Staff::PlayerStaffMember* player = Vornel::Staff::StaffManager::instance->userStaffMember.Get())
            player->GetNode().SetActive(true);
    if (Vornel::Story::StoryManager::Exist()) Vornel::Story::StoryManager::instance->CallTheFinishOnCurrentStory({});
    // The tutorial's end switches random dilemmas on; a test of the lab asks for one when it wants one.
    if (Vornel::Dilemmas::DilemmaManager::Exist()) Vornel::Dilemmas::DilemmaManager::instance->dilemiasUnlocked = false;
}

bool StepUntilLoaded(TestWorld& tw, const std::string& scene) {
    using Vornel::SceneManagement::SceneManager;
    for (int i = 0; i < 900; ++i) {
        if (tw.World().ActiveSceneName() == scene && SceneManager::Exist() && !SceneManager::instance->IsLoading()) return true;
        tw.Step();
    }
    return tw.World().ActiveSceneName() == scene;
}

bool OpenTheLab(TestWorld& tw, bool debugMode) {
    // The switches are data the lab's builder applies; the asset is shared until the world goes.
    if (auto* settings = Engine::Assets::Load<Vornel::DebugSettings>(Vornel::DebugSettings::DATA_LOCATION))
        settings->isDebugMode = debugMode;
    if (!tw.World().LoadScene(Vornel::SceneNames::kLab)) return false;
    tw.Step(3);
    PassTheOpening();
    tw.StepSeconds(1.5);
    return true;
}

LabOpened OpenTheSeededLab(TestWorld& tw, unsigned seed, bool pictures) {
    if (pictures) {
        if (!Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(1080, 1920)) return LabOpened::NoRenderer;
        Engine::RenderSystem::Of(tw.World()).SetDrawEveryFrame(false);
    }
    Engine::Random::InitState(seed);
    Qev::ListExtension::rng.seed(seed);
    if (!tw.World().LoadScene(Vornel::SceneNames::kLab)) return LabOpened::NoScene;
    tw.UseInput();
    tw.Step(2);
    PassTheOpening();
    tw.StepSeconds(1.5);
    return LabOpened::Yes;
}

void UsePhoneScreen(TestWorld& world) {
    Engine::RenderSystem::Of(world.World()).SetRenderer(std::make_unique<Engine::NullRenderer>(glm::ivec2{1080, 1920}));
    Engine::Screen::SetSize(1080, 1920);
    Engine::EventSystem::Install(world.World());
    world.UseInput();
}

}  // namespace Testing
