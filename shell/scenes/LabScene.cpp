// The lab scene: its managers with the fields the editor would give them.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/devtools/DemoOverrideController.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/actions/GeneratedActionManager.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "shell/audio/AudioEventsManager.h"
#include "shell/audio/BackingTrackManager.h"
#include "shell/audio/VornelAudioManager.h"
#include "base/debug/DebugSettings.h"
#include "base/debug/DebugTools.h"
#include "lab/variables/BackgroundTriggerEffect.h"
#include "base/scenes/LabSceneParts.h"
#include "shell/scenes/SceneNames.h"

namespace {

using Engine::Assets;
using Qev::SaveLoad::SaveLoadManager;
using Qev::Variables::FloatVariable;

// About four ticks a second of play at speed 1: a tick every 15 frames at 60 fps.
constexpr float kTickSpacing = 0.0008f;

FloatVariable* Variable(const std::string& name) {
    return Assets::Load<FloatVariable>(Vornel::SharedVariablesManager::DATA_LOCAITON + "VAR_" + name);
}

Vornel::Lab::BackgroundTriggerEffect* TriggerEffect(const std::string& name) {
    return Assets::Load<Vornel::Lab::BackgroundTriggerEffect>(Vornel::Lab::BackgroundTriggerEffect::DATA_LOCATION +
                                                              "/" + Vornel::Lab::BackgroundTriggerEffect::PREFIX + name);
}

// As the menu does for a continued game: the save manager is started and the current slot read
// before anything of the lab loads its own state.
SaveLoadManager* StartSaveManager() {
    auto* manager = Assets::Load<SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
    if (manager == nullptr) {
        Qev::ConsoleLog::PrintError("Lab] No save manager at " + Qev::SaveLoad::SaveableDataAsset::saveManagerPath +
                                    "; the lab will not be saved");
        return nullptr;
    }
    manager->OnStart();
    manager->LoadGame(manager->CurrentSaveSlotNumber());
    // The consent the player gave (or withdrew) in an earlier run applies from the start.
    Qev::Analytics::AnalyticsWrapper::Initilize();
    return manager;
}

void AddDebugTools(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    world.CreateNode("DebugTools")->AddComponentWith<Vornel::DebugTools>([](Vornel::DebugTools& tools) {
        // The lab's managers go with the lab: the next lab builds them afresh, listeners and all.
        tools.doNotDestoryOnLoad = false;
        if (const auto* settings = Assets::Load<Vornel::DebugSettings>(Vornel::DebugSettings::DATA_LOCATION))
            settings->ApplyTo(tools);
    });
    // The developers' key shortcuts; it stays for the rest of the run, a later lab's copy goes.
    world.CreateNode("DemoOverrideController")->AddComponent<Qev::DemoOverrideController>();
}

void AddDaySimulator(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    SaveLoadManager* saveManager = context.saveManager;
    world.CreateNode("DaySimulator")->AddComponentWith<Vornel::DaySimulator>([&](Vornel::DaySimulator& clock) {
        clock.needSaving = true;
        clock.saveManager = saveManager;
        // One clock per lab scene: it goes with the scene and starts afresh with the next one.
        clock.doNotDestoryOnLoad = false;
        clock.timeBetweenObjectUpdates = kTickSpacing;
    });
}

void AddSharedVariables(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    world.CreateNode("SharedVariablesManager")
        ->AddComponentWith<Vornel::SharedVariablesManager>([](Vornel::SharedVariablesManager& m) {
            m.doNotDestoryOnLoad = false;
            m.currentGrant = Variable("GRANT");
            m.labReputation = Variable("LAB_REPUTATION");
            m.labProductivity = Variable("LAB_PRODUCTIVITY");
            m.staffHappiness = Variable("STAFF_HAPPINESS");
            m.cellHappiness = Variable("CELL_HAPPINESS");
            m.currentGrantTriggerEffect = TriggerEffect("GRANT");
            m.labReputationTriggerEffect = TriggerEffect("LAB_REPUTATION");
            m.labProductivityTriggerEffect = TriggerEffect("LAB_PRODUCTIVITY");
            m.staffHappinessTriggerEffect = TriggerEffect("STAFF_HAPPINESS");
            m.cellHappinessTriggerEffect = TriggerEffect("CELL_HAPPINESS");
        });
}

void AddGeneratedActions(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    world.CreateNode("GeneratedActionManager")
        ->AddComponentWith<Vornel::GeneratedActionManager>([](Vornel::GeneratedActionManager& m) {
            m.doNotDestoryOnLoad = false;
            m.LoadAllActions();
        });
}

void AddAudio(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    world.CreateNode("AudioManager")->AddComponent<Vornel::VornelAudioManager>();
}

void AddSoundEvents(const Vornel::LabSceneParts::Context& context) {
    context.world.CreateNode("AudioEventsManager")->AddComponentWith<Vornel::Audio::AudioEventsManager>([](Vornel::Audio::AudioEventsManager& m) {
        for (Vornel::Audio::AudioEventData* data : Vornel::Audio::AudioEventData::LoadAll()) m.allAudioEvents.emplace_back(data);
    });
}

void AddMusic(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    Engine::Node* node = world.CreateNode("BackingTrackManager");
    Engine::AudioMixerGroup* music = Engine::AudioMixer::Default()->FindGroup("Music");
    auto track = [&](const char* clipPath) {
        return node->AddComponentWith<Engine::AudioSource>([&](Engine::AudioSource& source) {
            source.SetClip(Engine::AudioClip::Load(clipPath));
            source.SetLoop(true);
            source.SetOutputAudioMixerGroup(music);
            source.playOnAwake = true;
        });
    };
    Engine::AudioSource* base = track("Audio/Music/BaseTrack");
    Engine::AudioSource* layered = track("Audio/Music/LayeredTrack");
    node->AddComponentWith<Vornel::BackingTrackManager>([&](Vornel::BackingTrackManager& m) {
        m.baseAudioTrack = base;
        m.layeredAudioTrack = layered;
        m.audioMixer = music;
    });
}

void BuildLab(Engine::World& world) {
    SaveLoadManager* saveManager = StartSaveManager();
    Vornel::LabSceneParts::BuildAll({world, saveManager});
}

// First, so that its switches are set before the others read them at their creation.
const Vornel::LabScenePart debugToolsPart(10, "DebugTools", AddDebugTools);
// Before the managers that subscribe to it at their creation.
const Vornel::LabScenePart clockPart(20, "DaySimulator", AddDaySimulator);
const Vornel::LabScenePart variablesPart(30, "SharedVariables", AddSharedVariables);
const Vornel::LabScenePart actionsPart(40, "GeneratedActions", AddGeneratedActions);
const Vornel::LabScenePart audioPart(50, "Audio", AddAudio);
const Vornel::LabScenePart musicPart(51, "Music", AddMusic);
// After the generated actions it listens to.
const Vornel::LabScenePart soundEventsPart(52, "SoundEvents", AddSoundEvents);

const Engine::SceneRegistrar registerLab(Vornel::SceneNames::kLab, BuildLab);

}  // namespace
