/*
 * Gives tests the game's own variable and effect assets in a fresh test world, and collects what
 * is logged meanwhile. SetUp sends console output into a list, the Make methods build wired
 * components in the world, and Logged and Problems count lines in that list. TearDown undoes the
 * global changes, since the sink and the verbose level outlive a single test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/variables/SharedVariablesManager.h"
#include "base/debug/DebugTools.h"
#include "lab/variables/BackgroundTriggerEffect.h"
#include "support/TestWorld.h"

namespace LabVariablesTests {

using Qev::Variables::FloatVariable;
using Vornel::SharedVariablesManager;

// The game's own variable assets, with the manager wired as the lab scene wires it.
class LabVariablesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::SetSink([this](Engine::ConsoleEntry kind, const std::string& text) {
            // Tags are stripped on the way in, so tests search for the plain words of a message.
            console.emplace_back(kind, Engine::Console::StripTags(text));
        });
    }
    void TearDown() override {
        // The sink holds this fixture's address. It must go before the members do: console is
        // declared after world and so is destroyed first, and a line logged while the world shuts
        // down would otherwise land in a dead vector.
        Engine::Console::SetSink({});
        Qev::ConsoleLog::BuildVerboseLevel = buildLevel;
    }

    static FloatVariable* Var(const std::string& assetName) {
        return Engine::Assets::Load<FloatVariable>("Data/Variables/" + assetName);
    }
    static Vornel::Lab::BackgroundTriggerEffect* Effect(const std::string& assetName) {
        return Engine::Assets::Load<Vornel::Lab::BackgroundTriggerEffect>("Data/Lab/Background/" + assetName);
    }

    static void WireCores(SharedVariablesManager& m) {
        m.currentGrant = Var("VAR_GRANT");
        m.labReputation = Var("VAR_LAB_REPUTATION");
        m.labProductivity = Var("VAR_LAB_PRODUCTIVITY");
        m.staffHappiness = Var("VAR_STAFF_HAPPINESS");
        m.cellHappiness = Var("VAR_CELL_HAPPINESS");
    }
    static void WireEffects(SharedVariablesManager& m) {
        m.currentGrantTriggerEffect = Effect("TE_GRANT");
        m.labReputationTriggerEffect = Effect("TE_LAB_REPUTATION");
        m.labProductivityTriggerEffect = Effect("TE_LAB_PRODUCTIVITY");
        m.staffHappinessTriggerEffect = Effect("TE_STAFF_HAPPINESS");
        m.cellHappinessTriggerEffect = Effect("TE_CELL_HAPPINESS");
    }

    SharedVariablesManager* MakeManager() {
        return world.World().CreateNode("Variables")->AddComponentWith<SharedVariablesManager>(
            [](SharedVariablesManager& m) {
                WireCores(m);
                WireEffects(m);
            });
    }

    // Debug switches on, logs kept; no save manager, so saving is left to the variables' own flags.
    Vornel::DebugTools* MakeDebugTools(bool debug) {
        return world.World().CreateNode("Debug")->AddComponentWith<Vornel::DebugTools>([debug](Vornel::DebugTools& d) {
            d.isDebugMode = debug;
            d.showLogsInBuild = true;
        });
    }

    // Counts lines, not occurrences: a line that holds the text twice adds one, and a line of
    // another kind adds none.
    std::size_t Logged(const std::string& text, Engine::ConsoleEntry kind) const {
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

    // Declared first, so the level is read before the world is built and TearDown can restore it
    // whatever a test has set.
    const Qev::VerboseLevel buildLevel = Qev::ConsoleLog::BuildVerboseLevel;
    Testing::TestWorld world;
    std::vector<std::pair<Engine::ConsoleEntry, std::string>> console;
};

}  // namespace LabVariablesTests
