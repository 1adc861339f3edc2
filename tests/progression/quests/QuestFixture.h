#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Node.h"
#include "engine/data/Assets.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/actions/GeneratedActionManager.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/BaseCellData.h"
#include "lab/freezer/Freezer.h"
#include "lab/variables/SharedVariablesManager.h"
#include "progression/projects_ui/ResearchRewardPopUpUI.h"
#include "progression/quests/ActiveQuestManager.h"
#include "progression/quests/BaseQuestData.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/RandomQuestData.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace QuestTests {

using Qev::Variables::FloatVariable;
using Vornel::DaySimulator;
using Vornel::GeneratedAction;
using Vornel::GeneratedActionManager;
using Vornel::SharedVariablesManager;
using Vornel::Farm::BaseCellData;
using Vornel::Quests::ActiveQuest;
using Vornel::Quests::BaseQuestData;
using Vornel::Quests::BaseQuestRequirements;
using Vornel::Quests::QuestManager;
using Vornel::Quests::QuestRewardData;
using Vornel::Quests::RandomQuestData;
using Vornel::Quests::ResearchRewardPopUpUI;
using Vornel::SaveLoad::ActiveQuestManager;
using Vornel::Shared::Freezer;
using Goal = BaseQuestRequirements::RequirementGoalType;

inline std::string TestRoot() { return std::string(VORNEL_TEST_ASSETS) + "/quests"; }

// The test root's assets by name.
inline FloatVariable* Var(const std::string& name) { return Engine::Assets::Load<FloatVariable>("Variables/VAR_" + name); }
inline GeneratedAction* Action(const std::string& name) {
    return Engine::Assets::Load<GeneratedAction>("GeneratedActions/GA_" + name);
}
inline BaseCellData* Cell(const std::string& name) { return Engine::Assets::Load<BaseCellData>("Farm/Cells/CELL_" + name); }
inline BaseQuestData* Quest(const std::string& name) { return Engine::Assets::Load<BaseQuestData>("Quests/QuestList/" + name); }
inline RandomQuestData* Template(const std::string& name) {
    return Engine::Assets::Load<RandomQuestData>("Quests/RandomQuests/" + name);
}

// The shared variables' core and their background effects, as the lab scene wires them; the test
// root and the game's Data/ both hold them.
inline void WireCoreVariables(SharedVariablesManager& m) {
    m.doNotDestoryOnLoad = false;
    m.currentGrant = Var("GRANT");
    m.labReputation = Var("LAB_REPUTATION");
    m.labProductivity = Var("LAB_PRODUCTIVITY");
    m.staffHappiness = Var("STAFF_HAPPINESS");
    m.cellHappiness = Var("CELL_HAPPINESS");
    const auto effect = [](const char* name) {
        return Engine::Assets::Load<Vornel::Lab::BackgroundTriggerEffect>(std::string("Lab/Background/TE_") + name);
    };
    m.currentGrantTriggerEffect = effect("GRANT");
    m.labReputationTriggerEffect = effect("LAB_REPUTATION");
    m.labProductivityTriggerEffect = effect("LAB_PRODUCTIVITY");
    m.staffHappinessTriggerEffect = effect("STAFF_HAPPINESS");
    m.cellHappinessTriggerEffect = effect("CELL_HAPPINESS");
}

// A lab of the test projects under tests/assets/quests: the save manager, the shared variables, the
// actions, the freezer, a stopped clock whose ticks the tests raise, the reward popup (without an
// animation, so it opens and closes at once) and the quest manager with its store.
class QuestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        tw.UseAssetRoot(TestRoot());
        StartLab();
    }

    void StartLab(bool withQuests = true) {
        saveManager = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
        ASSERT_NE(saveManager, nullptr);
        saveManager->OnStart();
        saveManager->LoadGame(1);
        Engine::World& w = tw.World();
        clock = w.CreateNode("Clock")->AddComponentWith<DaySimulator>([this](DaySimulator& c) {
            c.doNotDestoryOnLoad = false;
            c.saveManager = saveManager;
            c.needSaving = true;
            c.timeModifer = 0.0f;
            c.timeBetweenObjectUpdates = 0.1f;
        });
        w.CreateNode("Variables")->AddComponentWith<SharedVariablesManager>(WireCoreVariables);
        actions = w.CreateNode("Actions")->AddComponentWith<GeneratedActionManager>([](GeneratedActionManager& m) {
            m.doNotDestoryOnLoad = false;
            m.LoadAllActions();
        });
        freezer = w.CreateNode("Freezer")->AddComponentWith<Freezer>([this](Freezer& f) {
            f.saveManager = saveManager;
            f.doNotDestoryOnLoad = false;
        });
        popup = w.CreateNode("RewardPopup")->AddComponent<ResearchRewardPopUpUI>();
        if (withQuests) MakeQuestManager();
        tw.Step();
    }

    void MakeQuestManager() {
        Engine::Node* node = tw.World().CreateNode("QuestManager");
        store = node->AddComponentWith<ActiveQuestManager>([this](ActiveQuestManager& s) {
            s.needSaving = true;
            s.saveManager = saveManager;
        });
        quests = node->AddComponentWith<QuestManager>([](QuestManager& m) { m.doNotDestoryOnLoad = false; });
    }

    // Saves the game, then starts the app again on the same data folder.
    void SaveAndRestart() {
        ASSERT_TRUE(saveManager->SaveGame());
        tw.Restart();
        StartLab();
    }

    // The test root copied into the data folder with one more file, for projects the usual root
    // must not load.
    void UseRootWith(const std::string& extraFile, const std::string& into) {
        namespace fs = std::filesystem;
        const fs::path root = fs::path(tw.DataDir()) / "assets";
        fs::copy(TestRoot(), root, fs::copy_options::recursive);
        fs::copy_file(fs::path(TestRoot()) / extraFile, root / into / fs::path(extraFile).filename());
        tw.UseAssetRoot(root.string());
    }

    void Raise(const std::string& action, float amount = 1.0f) { actions->SendTrigger(action, amount); }
    // One tick at this day time.
    void TickAt(float dayTime) {
        clock->daysPassed = static_cast<int>(dayTime);
        clock->currentTime = dayTime - static_cast<float>(clock->daysPassed);
        clock->onUpdateTime.Raise();
    }
    // Accepts a project the offer may not hold: it is put in the offer first.
    bool Accept(BaseQuestData* quest) {
        quests->availableQuests.clear();
        quests->availableQuests.emplace_back(quest);
        return quests->SelectQuest(quest, false);
    }
    ActiveQuest* Running(BaseQuestData* quest) { return quests->GetActiveQuest(quest); }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    Qev::SaveLoad::SaveLoadManager* saveManager = nullptr;
    DaySimulator* clock = nullptr;
    GeneratedActionManager* actions = nullptr;
    Freezer* freezer = nullptr;
    ResearchRewardPopUpUI* popup = nullptr;
    ActiveQuestManager* store = nullptr;
    QuestManager* quests = nullptr;
};

}  // namespace QuestTests
