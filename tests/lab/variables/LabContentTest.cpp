#include <gtest/gtest.h>

#include <string>

#include "LabVariablesFixture.h"
#include "engine/data/Assets.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/actions/GeneratedActionManager.h"
#include "lab/farm/BaseCellData.h"
#include "base/debug/DebugSettings.h"
#include "support/ReportCapture.h"

namespace LabVariablesTests {
namespace {

using LabContentTest = LabVariablesFixture;

// The game's variables, actions, cell types, background effects and debug switches, loaded and
// wired as the lab scene does it: not one warning on the way.
TEST_F(LabContentTest, LabDataLoadsAndWiresWithoutAWarning) {
    Testing::ReportCapture reports;

    auto* settings = Engine::Assets::Load<Vornel::DebugSettings>(Vornel::DebugSettings::DATA_LOCATION);
    ASSERT_NE(settings, nullptr);
    world.World().CreateNode("Debug")->AddComponentWith<Vornel::DebugTools>(
        [settings](Vornel::DebugTools& d) { settings->ApplyTo(d); });
    SharedVariablesManager* variables = MakeManager();
    auto* actions = world.World().CreateNode("Actions")->AddComponentWith<Vornel::GeneratedActionManager>(
        [](Vornel::GeneratedActionManager& m) { m.LoadAllActions(); });

    EXPECT_TRUE(SharedVariablesManager::Exist());
    EXPECT_EQ(variables->variables.Count(), 9u);
    for (const char* key : {"GRANT", "TOTAL_GRANT", "LAB_REPUTATION", "LAB_PRODUCTIVITY", "STAFF_HAPPINESS",
                            "CELL_HAPPINESS", "FEED_COUNT", "MAX_FEED_COUNT", "NUMBER_OF_STAFF"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(variables->Get(key), nullptr);
    }
    // The five core variables stay within 0..1 where their setters clamp; the tutorial fills cell
    // happiness and medium to their own maximum.
    for (FloatVariable* core : {variables->LabReputation(), variables->LabProductivity(), variables->StaffHappiness(),
                                variables->CellHappiness()}) {
        SCOPED_TRACE(core->GetName());
        EXPECT_TRUE(core->hasMaxValue);
        EXPECT_FLOAT_EQ(core->maxValue, 1.0f);
        EXPECT_GE(core->DefaultValue, 0.0f);
        EXPECT_LE(core->DefaultValue, 1.0f);
    }
    EXPECT_FLOAT_EQ(variables->Get("FEED_COUNT")->maxValue, variables->Get("MAX_FEED_COUNT")->Value());

    // Thirteen fixed triggers, three of the equipment shop, the suppliers', the boosts' and the papers', a
    // paper, a differentiation and a freeze action per cell type, and the eight that the tutorial's steps
    // wait for (a drop, a pick-up, stations taken and finished).
    EXPECT_EQ(actions->actions.Count(), 13u + 6u + 3u * 8u + 8u);
    EXPECT_TRUE(actions->actions.ContainsKey("REMOVE_DEAD_CELLS"));
    for (const char* type : {"BLOOD", "EYE", "INTESTINES", "LIVER", "NEURON", "SKIN", "STEM", "UNKNOWN"})
        for (const char* kind : {"PAPER_", "DIFFERENTIATE_", "FREEZE_"}) {
            SCOPED_TRACE(std::string(kind) + type);
            EXPECT_TRUE(actions->actions.ContainsKey(std::string(kind) + type));
        }
    EXPECT_TRUE(actions->SendTrigger(std::string("CLOSE_MENU"), true));

    using Vornel::Farm::BaseCellData;
    EXPECT_EQ(Engine::Assets::LoadAll<BaseCellData>(BaseCellData::DATA_LOCATION).size(), 8u);
    EXPECT_EQ(Engine::Assets::LoadAll<Vornel::Lab::BackgroundTriggerEffect>(
                  Vornel::Lab::BackgroundTriggerEffect::DATA_LOCATION).size(),
              5u);

    for (const auto& entry : reports.entries) ADD_FAILURE() << "engine report: " << entry.text;
    for (const auto& [kind, line] : console)
        if (kind != Engine::ConsoleEntry::Log) ADD_FAILURE() << "logged: " << line;
}

}  // namespace
}  // namespace LabVariablesTests
