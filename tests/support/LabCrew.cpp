/*
 * Fills a running lab for load tests, one helper for the dishes and one for the staff. Both go
 * through the live managers, so the lab scene must be loaded first, and both give false when a
 * manager is absent. The two are independent, and neither undoes its changes when it gives up part
 * way.
 */
#include "support/LabCrew.h"

#include <vector>

#include "engine/data/Assets.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/FarmManager.h"
#include "lab/stations/FeedingLabStation.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/StemCellStation.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/TestWorld.h"

namespace Testing {

using Vornel::Farm::FarmManager;

bool FillEveryDish() {
    if (!FarmManager::Exist()) return false;
    FarmManager& farm = *FarmManager::instance;
    // Starting at 1 makes one call fewer than there are dishes, so four dishes get three calls.
    // The loop below then checks that each one really is open.
    for (std::size_t i = 1; i < farm.CultureDishes().size(); ++i) farm.UnlockNewDish();
    auto* stem = Vornel::Farm::BaseCellData::GetByEnum(Vornel::Farm::BaseCellDataEnum::CELL_Stem);
    for (const auto& dish : farm.CultureDishes()) {
        if (!dish || !dish->HasBeenUnlocked()) return false;
        dish->ClearDish();
        if (!dish->AddCells(30, 0, stem) || !dish->SetFeedLevel_Percentage(0.5f, true)) return false;
    }
    return true;
}

bool PutFiveStaffToWork(TestWorld& tw) {
    using namespace Vornel::Staff;
    using Vornel::Lab::Station::LabStationManager;
    if (!StaffManager::Exist() || !StaffCollaborationManager::Exist() || !LabStationManager::Exist()) return false;
    std::vector<StaffMember*> team{StaffManager::instance->userStaffMember.Get()};
    for (const char* name : {"STAFF_PriyaNatarajan", "STAFF_KwameAsante", "STAFF_SofiaMarchetti", "STAFF_IbrahimDiallo"}) {
        auto* definition = Engine::Assets::Load<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION + name);
        // The definition is added first and then used as the key to find its member. A failed
        // lookup puts null in the team, which is caught before anyone moves.
        StaffCollaborationManager::instance->ForceAddStaff(definition);
        team.push_back(StaffManager::GetStaffMemberFromSettings(definition));
    }
    tw.Step(2);  // the newcomers' characters stand up before they can be carried
    LabStationManager& stations = *LabStationManager::instance;
    auto* medium = static_cast<Vornel::Lab::Station::BaseLabStation*>(stations.MediumLabStation());
    auto* stem = static_cast<Vornel::Lab::Station::BaseLabStation*>(stations.StemCellStation());
    // The whole team is checked before the first move, so a missing character leaves nobody
    // placed.
    for (StaffMember* member : team)
        if (member == nullptr || !member->dragAndDrop) return false;
    // Index 0 is the player and 1 to 4 follow the name list. The chain stops at the first refusal,
    // leaving earlier members where they were put.
    return team[0]->dragAndDrop->MoveToLabStation(medium) && team[1]->dragAndDrop->MoveToLabStation(medium) &&
           team[2]->dragAndDrop->MoveToLabStation(stem) && team[3]->dragAndDrop->MoveToLabStation(stem) &&
           team[4]->dragAndDrop->SendToStaffRoom();
}

}  // namespace Testing
