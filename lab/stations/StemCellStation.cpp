/*
 * Keeps cell happiness in step with the work at the station. Each update asks the farm whether it
 * holds cells: without them the staff are taken off and the shared value is set to zero, with them
 * idle staff are attached again and the base update runs. Happiness falls only when nobody is
 * attached after that, and Payout raises it.
 */
#include "lab/stations/StemCellStation.h"

#include <algorithm>

#include "foundation/log/ConsoleLog.h"
#include "lab/farm/FarmManager.h"
#include "lab/variables/SharedVariablesManager.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Lab::Station {

StemCellStation::StemCellStation() {
    stationName = "Stem cell Station";
    maxStaffOnStation = 2;
    workToCompleteTask = 1.0f;
    doesLoopAfterCompletion = true;
    canMoveAwayWhileUsing = true;
}

void StemCellStation::DayUpdate() {
    if (!Farm::FarmManager::Exist()) {
        Qev::ConsoleLog::PrintWarning("Cell station does not have attached farm manager, will not work as expected");
        return;
    }
    containsCells = Farm::FarmManager::instance->ContainsCells();
    Qev::Variables::FloatVariable* happiness =
        SharedVariablesManager::Exist() ? SharedVariablesManager::instance->CellHappiness() : nullptr;
    if (!containsCells) {
        // Walks backwards and checks the size again each time, because RemoveStaff may shorten the
        // list during the loop.
        for (std::size_t i = currentLabMembers.size(); i-- > 0;)
            if (i < currentLabMembers.size() && currentLabMembers[i])
                RemoveStaff(currentLabMembers[i]->Definition(), true, true);
        if (SharedVariablesManager::Exist())
            if (Qev::Variables::FloatVariable* shared = SharedVariablesManager::instance->Get("CELL_HAPPINESS"))
                shared->ApplyChange(-shared->Value());
        return;
    }
    // Works on a copy, since attaching staff may change idlingStaff while it is being walked.
    idleBuffer_.assign(idlingStaff.begin(), idlingStaff.end());
    for (const auto& idle : idleBuffer_)
        if (idle) AttachStaff(idle.Get(), false);
    BaseLabStation::DayUpdate();
    if (!currentLabMembers.empty() || happiness == nullptr) return;
    const float h = happiness->Value();
    if (h <= 0.0f) return;
    const float change = cellHappinessReductionOverDay * DayDelta();
    // Stops at zero: at 0.3 a change of -0.5 is applied as -0.3.
    happiness->ApplyChange(h + change < 0.0f ? -h : change);
}

void StemCellStation::Payout() {
    if (!SharedVariablesManager::Exist()) return;
    if (Qev::Variables::FloatVariable* happiness = SharedVariablesManager::instance->CellHappiness())
        happiness->Value(std::clamp(happiness->Value() + cellHappinessIncreaseOnComplete, 0.0f, 1.0f));
}

}  // namespace Vornel::Lab::Station
