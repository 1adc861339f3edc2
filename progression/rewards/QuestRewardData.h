#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Fields.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/farm/BaseCellData.h"
#include "progression/rewards/QuestRewardDisplayType.h"

namespace Vornel::Dilemmas {
class DilemmaDataAssetBase;
}

namespace Vornel::Quests {

class BaseQuestData;

// The one bundle of rewards and penalties of the game: what a project pays on acceptance,
// completion and failure, what a dilemma's outcome does and what a journal pays for a paper.
// CollectReward applies it whole, keeping grant, reputation and productivity from going below 0;
// the reward popup applies it piece by piece as its icons fly, without that floor.
class QuestRewardData : public Engine::Serializable {
public:
    using RewardQuality = QuestRewardDisplayType::RewardQuality;

    struct CellToUnlock : Engine::Serializable {
        CellToUnlock() = default;
        CellToUnlock(Farm::BaseCellData* cell, int ammount) : cell(cell), ammount(ammount) {}
        void VisitFields(Engine::FieldVisitor& v) override;

        Engine::Ref<Farm::BaseCellData> cell{};
        int ammount = 0;
    };
    struct VariableChanges : Engine::Serializable {
        VariableChanges() = default;
        VariableChanges(Qev::Variables::FloatVariable* var, float changeAmount) : var(var), changeAmount(changeAmount) {}
        void VisitFields(Engine::FieldVisitor& v) override;

        Engine::Ref<Qev::Variables::FloatVariable> var{};
        float changeAmount = 0.0f;
    };

    void CollectReward();
    // The pieces the reward popup pays with.
    void CollectGrants();
    void CollectReputation();
    void CollectProductivity();
    void CollectStaffHappiness();
    void CollectCellHappiness();
    // Variables, unlocks, actions, cells and boosts; nothing without the shared variables.
    void CollectOther();

    // OFF for an index outside the display list.
    RewardQuality GetRewardQuality(int index) const;

    // The display list as validation builds it: the grant and boost icons, then those of the
    // equipment and cells that have one.
    static void ValidateReward(QuestRewardData& reward);
    void ValidateReward() { ValidateReward(*this); }

    void VisitFields(Engine::FieldVisitor& v) override;

    int grant = 0;
    int boost = 0;
    float reputationChange = 0.0f;
    float staffHappinessChange = 0.0f;
    float cellHappinessChange = 0.0f;
    float labProducitivityChange = 0.0f;
    std::vector<CellToUnlock> rewardCells{};
    std::vector<Engine::Ref<BaseQuestData>> questToUnlock{};
    std::vector<Engine::Ref<Dilemmas::DilemmaDataAssetBase>> dilemmaToUnlock{};
    std::vector<VariableChanges> varChanges{};
    // Named only: applying the bundle unlocks no equipment.
    std::vector<Engine::Ref<Engine::DataAsset>> equipmentoUnlock{};
    std::vector<Engine::Ref<GeneratedAction>> actionToTrigger{};
    // Authored; the main story raises the career, not a bundle.
    bool advanceCareer = false;
    // Game days the dilemma screen waits before the follow-up story of an outcome.
    float delayStoryBy = 0.0f;
    std::vector<Engine::Ref<QuestRewardDisplayType>> displayRewards{};

private:
    void ApplyUnlocksActionsCellsAndBoosts();
};

}  // namespace Vornel::Quests
