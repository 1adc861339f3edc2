#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/variables/SharedVariablesManager.h"
#include "base/debug/DebugSettings.h"
#include "base/debug/DebugTools.h"
#include "lab/variables/BackgroundTriggerEffect.h"
#include "support/TestWorld.h"

namespace {

using Vornel::DebugTools;

struct Switch {
    const char* name;
    bool DebugTools::*field;
    std::function<bool()> property;
};

const std::vector<Switch>& Switches() {
    static const std::vector<Switch> all = {
        {"ads", &DebugTools::isAdsDisabled, [] { return DebugTools::IsAdsDisabled(); }},
        {"dilemmas", &DebugTools::isDilemmaSystemUnlckedFromStart,
         [] { return DebugTools::IsDilemmaSystemUnlckedFromStart(); }},
        {"story", &DebugTools::isStoryDisabled, [] { return DebugTools::IsStoryDisabled(); }},
        {"staff stats", &DebugTools::isStaffSettingDebugMode, [] { return DebugTools::IsStaffSettingDebugMode(); }},
        {"staff animation", &DebugTools::isStaffAnimationDisabled,
         [] { return DebugTools::IsStaffAnimationDisabled(); }},
        {"staff room", &DebugTools::forceStartWithStaffRoom, [] { return DebugTools::ForceStartWithStaffRoom(); }},
        {"office", &DebugTools::forceStartWithReserachRoom, [] { return DebugTools::ForceStartWithReserachRoom(); }},
    };
    return all;
}

class DebugToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::SetSink([this](Engine::ConsoleEntry, const std::string& text) { console.push_back(text); });
    }
    void TearDown() override {
        Engine::Console::SetSink({});
        Qev::ConsoleLog::BuildVerboseLevel = buildLevel;
    }

    DebugTools* Make(const std::function<void(DebugTools&)>& configure) {
        return world.World().CreateNode("Debug")->AddComponentWith<DebugTools>(configure);
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : console)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    const Qev::VerboseLevel buildLevel = Qev::ConsoleLog::BuildVerboseLevel;
    Testing::TestWorld world;
    std::vector<std::string> console;
};

TEST_F(DebugToolsTest, WithoutAnInstanceEverySwitchIsOffAndTheSetterDoesNothing) {
    DebugTools::IsDebugMode(true);
    EXPECT_FALSE(DebugTools::IsDebugMode());
    for (const Switch& s : Switches()) {
        SCOPED_TRACE(s.name);
        EXPECT_FALSE(s.property());
    }
}

TEST_F(DebugToolsTest, MasterFlagOffHidesEverySwitch) {
    Make([](DebugTools& d) {
        for (const Switch& s : Switches()) d.*s.field = true;
        d.showLogsInBuild = true;
    });
    ASSERT_TRUE(DebugTools::Exist());
    EXPECT_FALSE(DebugTools::IsDebugMode());
    for (const Switch& s : Switches()) {
        SCOPED_TRACE(s.name);
        EXPECT_FALSE(s.property());
    }
}

TEST_F(DebugToolsTest, MasterFlagOnShowsEachSwitchAsSet) {
    DebugTools* tools = Make([](DebugTools& d) {
        d.isDebugMode = true;
        d.showLogsInBuild = true;
    });
    EXPECT_TRUE(DebugTools::IsDebugMode());
    for (const Switch& s : Switches()) {
        SCOPED_TRACE(s.name);
        tools->*s.field = false;
        EXPECT_FALSE(s.property());
        tools->*s.field = true;
        EXPECT_TRUE(s.property());
    }
    DebugTools::IsDebugMode(false);
    EXPECT_FALSE(tools->isDebugMode);
    EXPECT_FALSE(DebugTools::IsStoryDisabled());
}

TEST_F(DebugToolsTest, BuildLogLevelFollowsShowLogsInBuildEvenOnACopyThatGoes) {
    DebugTools* first = Make([](DebugTools& d) { d.showLogsInBuild = true; });
    EXPECT_EQ(Qev::ConsoleLog::BuildVerboseLevel, Qev::VerboseLevel::ALL);

    DebugTools* copy = Make([](DebugTools& d) {
        d.isDebugMode = true;
        d.showLogsInBuild = false;
    });
    EXPECT_EQ(Qev::ConsoleLog::BuildVerboseLevel, Qev::VerboseLevel::OFF);
    EXPECT_TRUE(copy->GetNode().IsPendingDestroy());
    EXPECT_EQ(DebugTools::instance.Get(), first);
    EXPECT_FALSE(DebugTools::IsDebugMode());
}

TEST_F(DebugToolsTest, DebugModeSetsTheSaveManagerAndResetsTheVariables) {
    auto* variables = world.World().CreateNode("Variables")->AddComponentWith<Vornel::SharedVariablesManager>(
        [](Vornel::SharedVariablesManager& m) {
            auto var = [](const char* name) {
                return Engine::Assets::Load<Qev::Variables::FloatVariable>(std::string("Variables/") + name);
            };
            auto effect = [](const char* name) {
                return Engine::Assets::Load<Vornel::Lab::BackgroundTriggerEffect>(std::string("Lab/Background/") +
                                                                                  name);
            };
            m.currentGrant = var("VAR_GRANT");
            m.labReputation = var("VAR_LAB_REPUTATION");
            m.labProductivity = var("VAR_LAB_PRODUCTIVITY");
            m.staffHappiness = var("VAR_STAFF_HAPPINESS");
            m.cellHappiness = var("VAR_CELL_HAPPINESS");
            m.currentGrantTriggerEffect = effect("TE_GRANT");
            m.labReputationTriggerEffect = effect("TE_LAB_REPUTATION");
            m.labProductivityTriggerEffect = effect("TE_LAB_PRODUCTIVITY");
            m.staffHappinessTriggerEffect = effect("TE_STAFF_HAPPINESS");
            m.cellHappinessTriggerEffect = effect("TE_CELL_HAPPINESS");
        });
    ASSERT_TRUE(Vornel::SharedVariablesManager::Exist());
    Qev::Variables::FloatVariable* grant = variables->CurrentGrant();
    grant->Value(grant->DefaultValue + 999.0f);
    auto* saves =
        Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
    ASSERT_NE(saves, nullptr);

    Make([saves](DebugTools& d) {
        d.isDebugMode = true;
        d.showLogsInBuild = true;
        d.saveManager = saves;
    });
    EXPECT_FLOAT_EQ(grant->Value(), grant->DefaultValue);
    EXPECT_TRUE(saves->isDebugMode);
    // Started: in debug mode the save manager says it will touch no file.
    EXPECT_TRUE(Logged("Save manager set to debuging"));
}

TEST_F(DebugToolsTest, ShippedSettingsKeepDebugModeOff) {
    auto* settings = Engine::Assets::Load<Vornel::DebugSettings>(Vornel::DebugSettings::DATA_LOCATION);
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isDebugMode);
    Make([settings](DebugTools& d) { settings->ApplyTo(d); });
    ASSERT_TRUE(DebugTools::Exist());
    EXPECT_FALSE(DebugTools::IsDebugMode());
    EXPECT_TRUE(DebugTools::instance->saveManager);
    EXPECT_FALSE(DebugTools::instance->saveManager->isDebugMode);
}

}  // namespace
