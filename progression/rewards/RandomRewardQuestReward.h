#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "foundation/containers/SerializableDictionaryBase.h"
#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/RangedFloat.h"
#include "progression/rewards/QuestRewardData.h"

namespace Vornel::Quests {

// One reward choice of a random project template: a fixed bundle, and the pieces from which the
// template's generator adds random amounts to it (by chance, within a range, or as a share of
// another variable's value).
class RandomRewardQuestReward : public Engine::Serializable {
public:
    using FloatVariable = Qev::Variables::FloatVariable;

    struct ChanceBaseRewardChance : Engine::Serializable {
        ChanceBaseRewardChance() = default;
        ChanceBaseRewardChance(FloatVariable* baseVar, float chance) : baseVar(baseVar), chance(chance) {}
        void VisitFields(Engine::FieldVisitor& v) override;

        Engine::Ref<FloatVariable> baseVar{};
        // 0 to 1.
        float chance = 0.0f;
    };
    struct RewardBasedOnTotal : Engine::Serializable {
        // 0 unless both variables are set.
        float GetReward() const;
        void VisitFields(Engine::FieldVisitor& v) override;

        // Receives the change.
        Engine::Ref<FloatVariable> baseVar{};
        float multiplier = 0.0f;
        // Whose value is multiplied.
        Engine::Ref<FloatVariable> totalVar{};
    };
    class RandomRewardVar : public SerializableDictionaryBase<Engine::Ref<FloatVariable>, Qev::Variables::RangedFloat> {};

    void VisitFields(Engine::FieldVisitor& v) override;

    std::vector<ChanceBaseRewardChance> chanceBasedReward{};
    std::vector<RewardBasedOnTotal> rewardBasedOnTotal{};
    RandomRewardVar randomRewardVar{};
    QuestRewardData standardRewards{};
};

}  // namespace Vornel::Quests
