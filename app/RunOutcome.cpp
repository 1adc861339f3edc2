/*
 * Gathers what a finished run failed to write, from counts and texts that the save managers and
 * the log keep themselves. It reads them at the moment of the call, so main asks after the world
 * has shut down.
 */
#include "app/RunOutcome.h"

#include <fmt/format.h>

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveToDisk.h"

namespace Vornel {

std::vector<std::string> RunOutcome::Problems() {
    std::vector<std::string> lines;
    int failedSaves = 0;
    // The cast gives null for assets of other kinds, which are passed over; the failures of
    // several managers add up.
    for (Engine::DataAsset* asset : Engine::Assets::Loaded())
        if (const auto* manager = dynamic_cast<const Qev::SaveLoad::SaveLoadManager*>(asset))
            failedSaves += manager->FailedSaveCount();
    // One line for the total: three failures read "3 saves left files unwritten".
    if (failedSaves > 0)
        lines.push_back(fmt::format("the game could not be saved: {} {} left files unwritten in {} (the errors above say why)",
                                    failedSaves, failedSaves == 1 ? "save" : "saves",
                                    Qev::SaveLoad::SaveToDisk::SaveFolder()));
    if (const std::string& failure = Qev::ConsoleLog::LogFileFailure(); !failure.empty())
        lines.push_back("the log file could not be written: " + failure);
    return lines;
}

}  // namespace Vornel
