/*
 * Registers the happiness amounts as an asset type, loads them from one fixed data path and hands
 * each amount to a field visitor.
 */
#include "staff/roster/StaffHappinessSettings.h"

#include "engine/data/Assets.h"

namespace Vornel::Staff {

ENGINE_REGISTER_ASSET(StaffHappinessSettings);

StaffHappinessSettings* StaffHappinessSettings::Load() { return Engine::Assets::Load<StaffHappinessSettings>(DATA_LOCATION); }

// Each key repeats its member's spelling exactly, so renaming a member means deciding about its
// key too.
void StaffHappinessSettings::VisitFields(Engine::FieldVisitor& v) {
    v("outOfEnergyReduction", outOfEnergyReduction);
    v("onPurchaseNewEquipment", onPurchaseNewEquipment);
    v("onUpdatedNewEquipment", onUpdatedNewEquipment);
    v("completeReserachProject", completeReserachProject);
    v("abortReserachProject", abortReserachProject);
    v("newStaffMememberJoinsLab", newStaffMememberJoinsLab);
    v("staffMememberleavesLab", staffMememberleavesLab);
    v("possitiveJournalPaper", possitiveJournalPaper);
    v("negativeJournalPaper", negativeJournalPaper);
}

}  // namespace Vornel::Staff
