/*
 * Gives the roster tests a world, a captured console and short ways to load staff data. A test
 * that needs saved state starts the save manager for a slot itself; the others can load
 * definitions without it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace StaffRosterTests {

using Vornel::Staff::StaffMemberDataAsset;
using Look = Vornel::Staff::CharacterCustomization::CharacterCustomizationCombination;

// The game's data and save manager in a temporary data folder, with the console captured.
class StaffRosterFixture : public ::testing::Test {
protected:
    // As the menu does before a slot is played.
    Qev::SaveLoad::SaveLoadManager* StartSaveManager(int slot) {
        auto* manager = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
        // This only records the failure, since a function with a return value can't use the fatal
        // form.
        EXPECT_NE(manager, nullptr);
        // The manager is started before the slot is loaded.
        manager->OnStart();
        manager->LoadGame(slot);
        return manager;
    }
    static StaffMemberDataAsset* Definition(const std::string& name) {
        return Engine::Assets::Load<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION + name);
    }

    // Counts lines of exactly this kind, while Problems counts warnings and everything above them.
    std::size_t Logged(const std::string& text, Engine::ConsoleEntry kind = Engine::ConsoleEntry::Log) const {
        return console.CountOf(text, kind);
    }
    std::size_t Problems() const { return console.Problems(); }

    // The capture is declared after the world, so it lets go of the console before the world is
    // destroyed.
    Testing::TestWorld tw;
    Testing::ConsoleCapture console;
};

}  // namespace StaffRosterTests
