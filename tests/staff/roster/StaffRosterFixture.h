#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/data/Assets.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/TestWorld.h"

namespace StaffRosterTests {

using Vornel::Staff::StaffMemberDataAsset;
using Look = Vornel::Staff::CharacterCustomization::CharacterCustomizationCombination;

// The game's data and save manager in a temporary data folder, with the console captured.
class StaffRosterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::SetSink([this](Engine::ConsoleEntry kind, const std::string& text) {
            console.emplace_back(kind, Engine::Console::StripTags(text));
        });
    }
    void TearDown() override { Engine::Console::SetSink({}); }

    // As the menu does before a slot is played.
    Qev::SaveLoad::SaveLoadManager* StartSaveManager(int slot) {
        auto* manager = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
        EXPECT_NE(manager, nullptr);
        manager->OnStart();
        manager->LoadGame(slot);
        return manager;
    }
    static StaffMemberDataAsset* Definition(const std::string& name) {
        return Engine::Assets::Load<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION + name);
    }

    std::size_t Logged(const std::string& text, Engine::ConsoleEntry kind = Engine::ConsoleEntry::Log) const {
        std::size_t n = 0;
        for (auto& [k, line] : console)
            if (k == kind && line.find(text) != std::string::npos) ++n;
        return n;
    }
    std::size_t Problems() const {
        std::size_t n = 0;
        for (auto& [k, line] : console)
            if (k != Engine::ConsoleEntry::Log) ++n;
        return n;
    }

    Testing::TestWorld tw;
    std::vector<std::pair<Engine::ConsoleEntry, std::string>> console;
};

}  // namespace StaffRosterTests
