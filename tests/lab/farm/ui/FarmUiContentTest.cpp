/*
 * Loads the dish screen's pictures, animator and settings from the asset folders, and fails on an
 * asset that does not load, on a setting that is not above zero, or on a warning caught along the
 * way.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/data/Assets.h"
#include "engine/render/Sprite.h"
#include "foundation/variables/BoolVariable.h"
#include "foundation/variables/FloatVariable.h"
#include "gameui/GameUiKit.h"
#include "support/ConsoleCapture.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

// Every picture, animation and setting the dish screen adds, loaded without a word.
TEST(FarmUiContent, LoadsWithoutAWarning) {
    Testing::TestWorld tw;
    // Both captures must exist before the first load, or a warning raised there would be missed.
    Testing::ReportCapture reports;
    Testing::ConsoleCapture console;
    for (const std::string& path : Engine::Assets::FindFiles("Farm/UI", {".svg"})) {
        // Adds the path to a failure's message, since one loop covers all the pictures.
        SCOPED_TRACE(path);
        Engine::Sprite* sprite = Vornel::UI::GameUiKit::Art(path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_NE(sprite->GetTexture(), nullptr);
    }
    ASSERT_NE(Engine::Assets::Load<Engine::AnimatorController>("Farm/UI/Anim/CultureDishScreen"), nullptr);
    EXPECT_FALSE(Engine::Assets::LoadAllUnder("Farm/UI").empty());
    const auto unlocks = Engine::Assets::LoadAll<Qev::Variables::BoolVariable>("Farm/Unlocks");
    // An exact count, so adding or removing an unlock flag in this folder means changing it here.
    EXPECT_EQ(unlocks.size(), 4u) << "one per dish action";
    for (const auto* flag : unlocks) EXPECT_TRUE(flag->Value()) << flag->GetName() << ": a new lab can use every action";
    for (const char* name : {"VAR_FEED_PORTION", "VAR_DISH_WARNING_FEED_LEFT", "VAR_DISH_WARNING_CAPACITY",
                             "VAR_DISH_WARNING_DEAD_SHARE"}) {
        auto* variable = Engine::Assets::Load<Qev::Variables::FloatVariable>(std::string("Farm/Settings/") + name);
        // Stops the test here on a missing setting, because the next line reads through the
        // pointer.
        ASSERT_NE(variable, nullptr) << name;
        EXPECT_GT(variable->Value(), 0.0f) << name;
    }
    for (const auto& entry : reports.entries)
        if (entry.severity >= Engine::Severity::Warning) ADD_FAILURE() << "engine report: " << entry.text;
    for (const auto& [kind, line] : console.lines)
        if (kind >= Engine::ConsoleEntry::Warning) ADD_FAILURE() << "logged: " << line;
}

}  // namespace
