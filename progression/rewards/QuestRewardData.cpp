/*
 * Applies a reward bundle to the game's variables and managers, and works out which reward icons
 * it shows and at what quality. CollectReward pays everything in one call, while the smaller
 * Collect methods pay one part each; CollectReward and CollectOther share the step for variables,
 * unlocks, actions, cells and boosts. Nothing records that a bundle was paid, so each further call
 * pays again, and mixing CollectReward with the smaller methods pays parts twice. The icon list
 * comes from ValidateReward, and GetRewardQuality reads it by index.
 */
#include "progression/rewards/QuestRewardData.h"

#include <string>

#include "foundation/log/ConsoleLog.h"
#include "lab/actions/GeneratedActionManager.h"
#include "lab/boosts/BoostManager.h"
#include "lab/freezer/Freezer.h"
#include "lab/variables/SharedVariablesManager.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "progression/quests/BaseQuestData.h"
#include "progression/quests/QuestExcellData.h"
#include "progression/quests/QuestManager.h"
#include "staff/roster/StaffManager.h"

namespace Vornel::Quests {

namespace {

using Qev::Variables::FloatVariable;

// Takes the accessor as a member function pointer, so the test for the manager stands in one
// place. Null comes back without a manager, and both change helpers accept that, so callers need
// no test of their own.
FloatVariable* Core(FloatVariable* (SharedVariablesManager::*which)() const) {
    return SharedVariablesManager::Exist() ? (SharedVariablesManager::instance.Get()->*which)() : nullptr;
}

void Change(FloatVariable* variable, float amount) {
    if (variable != nullptr) variable->ApplyChange(amount);
}

// A penalty takes the value down to 0 at most.
void ChangeWithFloor(FloatVariable* variable, float amount) {
    if (variable == nullptr) return;
    // With a value of 30, an amount of -50 becomes -30 and leaves 0, while -10 goes through
    // unchanged. A value already below 0 is lifted to 0 if the amount alone would not get it
    // there.
    if (variable->Value() + amount < 0.0f) amount = -variable->Value();
    variable->ApplyChange(amount);
}

// With a staff manager the change goes to the staff and the shared variable is not touched here;
// the variable is only the stand-by for a game without that manager.
void ChangeStaffHappiness(float amount) {
    if (Staff::StaffManager::Exist())
        Staff::StaffManager::instance->UpdateAllStaffHappiness(amount);
    else
        Change(Core(&SharedVariablesManager::StaffHappiness), amount);
}

// The display type's name less "QRT_" is the whole name of the cell asset it stands for.
std::string DisplayedName(const QuestRewardDisplayType& type) {
    std::string name = type.GetName();
    // Searching backwards from position 0 can match only at the start, so the same letters further
    // inside a name are kept.
    if (name.rfind(QuestRewardDisplayType::PREFIX, 0) == 0) name.erase(0, QuestRewardDisplayType::PREFIX.size());
    return name;
}

// Cuts a line constant at its first space, so "TOTAL " would give "TOTAL". Without a space, find
// returns npos and the whole constant is kept.
std::string Keyword(const std::string& constant) { return constant.substr(0, constant.find(' ')); }

}  // namespace

void QuestRewardData::CellToUnlock::VisitFields(Engine::FieldVisitor& v) {
    v("cell", cell);
    v("ammount", ammount);
}

void QuestRewardData::VariableChanges::VisitFields(Engine::FieldVisitor& v) {
    v("var", var);
    v("changeAmount", changeAmount);
}

// The unlocks below run even when the shared variables are missing, whereas CollectOther does
// nothing in that case. Cell happiness is changed without the floor that grant, reputation and
// productivity get.
void QuestRewardData::CollectReward() {
    if (SharedVariablesManager::Exist()) {
        ChangeWithFloor(Core(&SharedVariablesManager::CurrentGrant), static_cast<float>(grant));
        ChangeWithFloor(Core(&SharedVariablesManager::LabReputation), reputationChange);
        ChangeWithFloor(Core(&SharedVariablesManager::LabProductivity), labProducitivityChange);
        ChangeStaffHappiness(staffHappinessChange);
        Change(Core(&SharedVariablesManager::CellHappiness), cellHappinessChange);
    } else {
        Qev::ConsoleLog::PrintWarning("No Shared Variable found");
    }
    ApplyUnlocksActionsCellsAndBoosts();
    for (const auto& equipment : equipmentoUnlock)
        if (equipment) Qev::ConsoleLog::PrintWarning("No implmentation to unlock " + equipment->GetName());
}

void QuestRewardData::CollectGrants() { Change(Core(&SharedVariablesManager::CurrentGrant), static_cast<float>(grant)); }

void QuestRewardData::CollectReputation() { Change(Core(&SharedVariablesManager::LabReputation), reputationChange); }

void QuestRewardData::CollectProductivity() {
    Change(Core(&SharedVariablesManager::LabProductivity), labProducitivityChange);
}

void QuestRewardData::CollectStaffHappiness() {
    if (Staff::StaffManager::Exist() || SharedVariablesManager::Exist()) ChangeStaffHappiness(staffHappinessChange);
}

void QuestRewardData::CollectCellHappiness() { Change(Core(&SharedVariablesManager::CellHappiness), cellHappinessChange); }

void QuestRewardData::CollectOther() {
    if (!SharedVariablesManager::Exist()) return;
    ApplyUnlocksActionsCellsAndBoosts();
}

// Variables change first, so whatever the later unlocks and actions set off already finds the new
// values. Each step asks for its own manager, and a missing one skips that step alone.
void QuestRewardData::ApplyUnlocksActionsCellsAndBoosts() {
    for (const VariableChanges& change : varChanges) Change(change.var.Get(), change.changeAmount);

    // The list is tested before the manager, so a bundle without projects gives no warning when
    // there is no quest manager. The dilemmas below follow the same rule.
    if (!questToUnlock.empty()) {
        if (QuestManager::Exist()) {
            // A copy: an unlock redraws the offer, whose listeners may read this bundle.
            const std::vector<Engine::Ref<BaseQuestData>> unlocks = questToUnlock;
            for (const auto& quest : unlocks)
                if (quest) QuestManager::instance->UnlockQuest(quest.Get());
        } else {
            Qev::ConsoleLog::PrintWarning("No Quest manager found");
        }
    }
    if (!dilemmaToUnlock.empty()) {
        if (Dilemmas::DilemmaManager::Exist()) {
            for (const auto& dilemma : dilemmaToUnlock)
                if (dilemma) Dilemmas::DilemmaManager::instance->UnlockDilemma(dilemma.Get());
        } else {
            Qev::ConsoleLog::PrintWarning("No Dilemma manager found");
        }
    }
    if (GeneratedActionManager::Exist())
        for (const auto& action : actionToTrigger)
            if (action) action->Invoke();
    if (Shared::Freezer::Exist())
        for (const CellToUnlock& cells : rewardCells)
            Shared::Freezer::instance->AddToFreezer(cells.cell.Get(), cells.ammount);
    // Runs for every bundle, also when its boost is 0.
    if (Lab::BoostManager::Exist()) Lab::BoostManager::instance->AddBoost(boost);
}

// A display type with a set quality answers at once. Otherwise its name tells which amount of the
// bundle is graded: the grant, the boost or the count of one cell. A type that fits none of these
// returns its own stored quality.
QuestRewardData::RewardQuality QuestRewardData::GetRewardQuality(int index) const {
    if (index < 0 || index >= static_cast<int>(displayRewards.size())) return RewardQuality::OFF;
    const QuestRewardDisplayType* type = displayRewards[static_cast<std::size_t>(index)].Get();
    if (type == nullptr) return RewardQuality::OFF;
    if (type->isSetQuality) return type->quality;
    const std::string& name = type->GetName();
    // The tests run in this order, so a name holding both the grant and the boost keyword is
    // graded by the grant.
    if (name.find(Keyword(QuestExcellData::GRANT)) != std::string::npos) return type->GetQuality(static_cast<float>(grant));
    if (name.find(Keyword(QuestExcellData::BOOST)) != std::string::npos) return type->GetQuality(static_cast<float>(boost));
    if (name.find(Keyword(QuestExcellData::CELL)) != std::string::npos) {
        const std::string cellName = DisplayedName(*type);
        // The cell's asset name must equal the type's name without its prefix. The first match
        // decides, so amounts of the same cell listed twice are not added up.
        for (const CellToUnlock& cells : rewardCells)
            if (cells.cell && cells.cell->GetName() == cellName) return type->GetQuality(static_cast<float>(cells.ammount));
    }
    return type->quality;
}

// The list is cleared and rebuilt, so repeated calls don't pile up icons. GetRewardQuality takes
// positions in this list, so an index obtained before a rebuild may point to another icon
// afterwards.
void QuestRewardData::ValidateReward(QuestRewardData& reward) {
    reward.displayRewards.clear();
    // The amounts are not looked at: the grant and boost icons are listed even for 0, provided
    // their display types load.
    for (const std::string& kind : {Keyword(QuestExcellData::GRANT), Keyword(QuestExcellData::BOOST)})
        if (auto* type = QuestRewardDisplayType::Load(QuestRewardDisplayType::PREFIX + kind))
            reward.displayRewards.emplace_back(type);
    // Equipment carries no display type until the equipment shop lands.
    for (const CellToUnlock& cells : reward.rewardCells)
        if (cells.cell)
            if (auto* type = dynamic_cast<QuestRewardDisplayType*>(cells.cell->rewardDisplayLevel.Get()))
                reward.displayRewards.emplace_back(type);
}

// The strings are the names the visitor knows the fields by, odd spellings included, so changing
// one here breaks its match with data written under the old name.
void QuestRewardData::VisitFields(Engine::FieldVisitor& v) {
    v("grant", grant);
    v("boost", boost);
    v("reputationChange", reputationChange);
    v("staffHappinessChange", staffHappinessChange);
    v("cellHappinessChange", cellHappinessChange);
    v("labProducitivityChange", labProducitivityChange);
    v("rewardCells", rewardCells);
    v("questToUnlock", questToUnlock);
    v("dilemmaToUnlock", dilemmaToUnlock);
    v("varChanges", varChanges);
    v("equipmentoUnlock", equipmentoUnlock);
    v("actionToTrigger", actionToTrigger);
    v("advanceCareer", advanceCareer);
    v("delayStoryBy", delayStoryBy);
    v("displayRewards", displayRewards);
}

}  // namespace Vornel::Quests
