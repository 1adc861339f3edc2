/*
 * Sells, stores and runs the timed staff boost. Buying moves grant into the owned count; using one
 * spends it, sets an end time on the day clock and has the staff manager lift its members. The
 * clock's tick then ends the boost. Each boosted member's earlier values are copied into
 * boostedMembers, refreshed before a save and put back on the members after a load, so that ending
 * a reloaded boost can still undo it.
 */
#include "lab/boosts/BoostManager.h"

#include <string>

#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/clock/DaySimulator.h"
#include "presentation/audio/QevAudioManager.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Lab {

namespace {
using Qev::Analytics::AnalyticsWrapper;
}  // namespace

// staffId is what leads back to the member: after a load the entry is matched through
// GetStaffMemberByID, not by its place in the list.
void BoostManager::BoostedMember::VisitFields(Engine::FieldVisitor& v) {
    v("staffId", staffId);
    v("energy", energy);
    v("happiness", happiness);
    v("productivity", productivity);
}

// Day number plus day fraction, so half way through the day after two have passed is 2.5. Without
// a clock it is 0.
float BoostManager::Now() { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }

int BoostManager::BoostCount() const { return boostCount ? boostCount->Value() : 0; }

// With a cost of 100, a grant of 100 is refused and 101 passes, so a purchase never empties the
// grant. No grant variable means no purchase; no cost variable means a cost of 0.
bool BoostManager::CanPurchaseBoost() const { return grants && grants->Value() > BoostCost(); }

void BoostManager::OnStarted() {
    if (DaySimulator::Exist()) Keep(DaySimulator::instance->onUpdateTime.Add([this] { UpdateBoost(); }));
    if (usingBoost) ResumeBoost();
}

void BoostManager::PurchaseBoost() {
    if (!CanPurchaseBoost()) {
        Qev::ConsoleLog::PrintError("User can't afford boost");
        return;
    }
    AnalyticsWrapper::SendDesignEventUpdate(BOOST_ANALYTICS_TOP_LEVEL_EVENT, BOOST_PURCHASED_DESCRIPTOR, Now());
    // CanPurchaseBoost has already ruled out a missing grants variable.
    grants->Value(grants->Value() - BoostCost());
    grants->SaveObj();
    if (boostCount) {
        boostCount->Value(boostCount->Value() + 1);
        boostCount->SaveObj();
    }
}

void BoostManager::AddBoost(int number) {
    if (number <= 0) return;
    Qev::ConsoleLog::Print("Adding " + std::to_string(number) + " boost(s)");
    if (boostCount) boostCount->ApplyChange(number);
}

bool BoostManager::CanUseBoost() const { return !usingBoost && BoostCount() > 0; }

void BoostManager::ApplyBoost() {
    if (!CanUseBoost()) {
        Qev::ConsoleLog::PrintError("Can't apply boost");
        return;
    }
    AnalyticsWrapper::SendDesignEventUpdate(BOOST_ANALYTICS_TOP_LEVEL_EVENT, BOOST_USED_DESCRIPTOR, Now());
    AnalyticsWrapper::SendResourceUpdate("GRANT", -BoostCost(), "PURCHASE", "BOOST");
    // boostCount needs no null check here: without it BoostCount is 0 and CanUseBoost has refused.
    boostCount->Value(boostCount->Value() - 1);
    const float length = boostLength ? boostLength->Value() : 0.0f;
    // Used at 2.5 with a length of 1, the boost ends on the first tick after 3.5.
    boostEndTime = Now() + length;
    if (Staff::StaffManager::Exist()) Staff::StaffManager::instance->ApplyBoost(boostAmmount ? boostAmmount->Value() : 0.0f);
    // Has to follow the staff manager's ApplyBoost, since members not marked usingBoost are left
    // out of the record.
    RecordBoostedMembers();
    if (boostSound && Qev::QevAudioManager::Exist()) Qev::QevAudioManager::instance->PlaySFX(boostSound.Get(), 1.0f);
    // Set before the action is invoked, so whatever it triggers already sees a running boost.
    usingBoost = true;
    Qev::ConsoleLog::Print("Boost started");
    if (onUseBoost_ACITON) onUseBoost_ACITON->Invoke();
}

void BoostManager::UpdateBoost() {
    // The clock is checked here because Now falls back to 0 without one, which is no time to
    // compare an end with.
    if (usingBoost && DaySimulator::Exist() && Now() > boostEndTime) EndBoost();
}

void BoostManager::EndBoost() {
    if (Staff::StaffManager::Exist()) Staff::StaffManager::instance->RemoveBoost();
    usingBoost = false;
    boostEndTime = NO_END_TIME;
    boostedMembers.clear();
    Qev::ConsoleLog::Print("Boost ending");
}

void BoostManager::RecordBoostedMembers() {
    boostedMembers.clear();
    if (!Staff::StaffManager::Exist()) return;
    for (const auto& member : Staff::StaffManager::instance->labStaffMembers) {
        // A member without a definition has no id to be found by after a load, so it gets no
        // entry.
        if (!member || !member->usingBoost || member->Definition() == nullptr) continue;
        BoostedMember entry;
        entry.staffId = member->Definition()->id;
        entry.energy = member->storedEnergy;
        entry.happiness = member->storedHappiness;
        entry.productivity = member->storedProductivity;
        boostedMembers.push_back(entry);
    }
}

// Entries whose member is gone or has no settings are skipped; the others get their mark and
// earlier values back.
void BoostManager::ResumeBoost() {
    if (Staff::StaffManager::Exist())
        for (const BoostedMember& entry : boostedMembers) {
            Staff::StaffMember* member = Staff::StaffManager::instance->GetStaffMemberByID(entry.staffId);
            if (member == nullptr || member->StaffSettings() == nullptr) continue;
            member->usingBoost = true;
            member->storedEnergy = entry.energy;
            member->storedHappiness = entry.happiness;
            member->storedProductivity = entry.productivity;
        }
    // Comes after the loop because EndBoost calls RemoveBoost, which needs the members marked and
    // their earlier values in place. NO_END_TIME is -1, so a record without an end time lands
    // here.
    if (boostEndTime < 0.0f) {
        Qev::ConsoleLog::PrintWarning("Boost] The saved boost has no end time; it ends now");
        EndBoost();
    }
}

void BoostManager::OnBeforeWrite() {
    // The values to give back move with normal changes during the boost. A member not marked (not
    // yet, after a load) keeps the values recorded for it.
    if (!usingBoost || !Staff::StaffManager::Exist()) return;
    for (BoostedMember& entry : boostedMembers) {
        const Staff::StaffMember* member = Staff::StaffManager::instance->GetStaffMemberByID(entry.staffId);
        if (member == nullptr || !member->usingBoost) continue;
        entry.energy = member->storedEnergy;
        entry.happiness = member->storedHappiness;
        entry.productivity = member->storedProductivity;
    }
}

void BoostManager::VisitFields(Engine::FieldVisitor& v) {
    SaveableSingleton<BoostManager>::VisitFields(v);
    // The references are written as the save always had them (none for an asset that has no path,
    // such as a sound read straight from its file); read back, one that no longer resolves leaves
    // the scene's own in place rather than none.
    auto reference = [&v](const char* name, auto& field) {
        if (v.IsWriting()) {
            // Only this copy is set to null, so the running manager keeps its sound while the
            // record gets none.
            auto written = field;
            if (written && written->ResourcePath().empty()) written = nullptr;
            return v(name, written);
        }
        auto loaded = field;
        v(name, loaded);
        if (loaded) field = loaded;
    };
    reference("boostSound", boostSound);
    reference("boostCount", boostCount);
    reference("boostLength", boostLength);
    reference("boostAmmount", boostAmmount);
    reference("boostCost", boostCost);
    reference("grants", grants);
    reference("onUseBoost_ACITON", onUseBoost_ACITON);
    v("usingBoost", usingBoost);
    v("boostEndTime", boostEndTime);
    v("boostedMembers", boostedMembers);
}

}  // namespace Vornel::Lab
