// Everything the shell brings under Data/ loads without a report, and each of its scenes builds and
// runs a few seconds without one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/Sprite.h"
#include "shell/menu/ShellContent.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNames.h"
#include "support/ConsoleCapture.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

TEST(ShellContent, EveryAssetLoadsCleanly) {
    // Both captures stand before the world is made, so reports raised while it is being built
    // count too.
    Testing::ReportCapture reports;
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    const Vornel::Menu::ShellContent* content = Vornel::Menu::ShellContent::Load();
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->credits.empty());
    for (const std::string& picture : content->conceptImages) EXPECT_NE(Engine::Sprite::Load(picture), nullptr) << picture;

    const fs::path data = Engine::Application::DataPath();
    int controllers = 0;
    for (const char* folder : {"Shell/Anim", "Lab/Background/Anim", "Lab/Background/Art", "Lab/Background"}) {
        SCOPED_TRACE(folder);
        std::size_t files = 0;
        // The comparison adds 1 for each .json file. The iterator does not go into subfolders, so
        // this counts the folder's own level, and the check below takes it as a minimum: more
        // assets than files is fine.
        for (const auto& entry : fs::directory_iterator(data / folder)) files += entry.path().extension() == ".json";
        const std::vector<Engine::DataAsset*> assets = Engine::Assets::LoadAllUnder(folder);
        EXPECT_GE(assets.size(), files);
        for (Engine::DataAsset* asset : assets)
            if (auto* controller = dynamic_cast<Engine::AnimatorController*>(asset)) {
                ++controllers;
                EXPECT_FALSE(controller->states.empty()) << asset->GetName();
            }
    }
    EXPECT_GE(controllers, 4);
    // Lists each report's text, since the count below would give a number without its cause. The
    // failures are not fatal, so all of them are printed.
    for (const auto& entry : reports.entries)
        if (entry.severity >= Engine::Severity::Warning) ADD_FAILURE() << entry.text;
    EXPECT_EQ(reports.Problems(), 0u);
    EXPECT_EQ(console.Problems(), 0u);
}

TEST(ShellScenes, EachBuildsAndRunsWithoutAReport) {
    namespace Names = Vornel::SceneNames;
    for (const char* scene : {Names::kSplash, Names::kMainMenu, Names::kCustomization, Names::kConcepts, Names::kLab}) {
        SCOPED_TRACE(scene);
        // Captures and world are made anew for each scene, so one scene's reports are never
        // counted against the next.
        Testing::ReportCapture reports;
        Testing::ConsoleCapture console;
        Testing::TestWorld tw;
        ASSERT_TRUE(tw.World().LoadScene(scene));
        tw.StepSeconds(3.0);
        EXPECT_EQ(reports.Problems(), 0u);
        EXPECT_EQ(console.Problems(), 0u);
        // The comparison relies on the order of the entry kinds: Warning and those ranked above it
        // are printed.
        for (const auto& [kind, line] : console.lines)
            if (kind >= Engine::ConsoleEntry::Warning) ADD_FAILURE() << line;
    }
}

}  // namespace
