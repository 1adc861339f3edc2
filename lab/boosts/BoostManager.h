#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "foundation/saveload/SaveableSingleton.h"
#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/IntVariable.h"
#include "lab/actions/GeneratedAction.h"

namespace Vornel::Lab {

// The lab's boosts: owned ones wait in the count, bought with grant or won as rewards, and one at a
// time runs for boostLength days, lifting every lab member's energy, happiness and productivity by
// their own value x boostAmmount. The running boost ends on the first clock tick past its end time,
// and the members go back to what they had before it.
//
// The record holds the end time and each boosted member's values from before the boost (the members
// keep their stats in their own records, not what the boost will give back), so a reloaded lab marks
// them boosted again and ends the boost on time. A record that says a boost runs but has no end time
// ends it at once with the members' values put back: a boost is never for good.
class BoostManager : public Qev::SaveableSingleton<BoostManager> {
public:
    static inline const std::string BOOST_ANALYTICS_TOP_LEVEL_EVENT = "BOOST";
    static inline const std::string BOOST_PURCHASED_DESCRIPTOR = "BOOST_PURCHASED";
    static inline const std::string BOOST_USED_DESCRIPTOR = "BOOST_USED";
    // No boost running, or none recorded.
    static constexpr float NO_END_TIME = -1.0f;

    // One boosted member, by staff id, with what the boost gives back.
    struct BoostedMember : public Engine::Serializable {
        std::int32_t staffId = -1;
        float energy = 0.0f;
        float happiness = 0.0f;
        float productivity = 0.0f;
        void VisitFields(Engine::FieldVisitor& v) override;
    };

    BoostManager() { needSaving = true; }
    ~BoostManager() override = default;

    // 0 without a count variable.
    int BoostCount() const;
    bool UsingBoost() const { return usingBoost; }
    float BoostEndTime() const { return boostEndTime; }
    float BoostCost() const { return boostCost ? boostCost->Value() : 0.0f; }
    // Strictly more grant than a boost costs.
    bool CanPurchaseBoost() const;

    void PurchaseBoost();
    // A number of 0 or less does nothing.
    void AddBoost(int number);
    // None running and at least one owned.
    bool CanUseBoost() const;
    void ApplyBoost();
    void EndBoost();
    // The clock's tick: ends the boost once the time is past its end.
    void UpdateBoost();

    void VisitFields(Engine::FieldVisitor& v) override;
    // The members' values to give back, as they are at the save.
    void OnBeforeWrite() override;

    Engine::Ref<Engine::AudioClip> boostSound{};
    Engine::Ref<Qev::Variables::IntVariable> boostCount{};
    Engine::Ref<Qev::Variables::FloatVariable> boostLength{};
    Engine::Ref<Qev::Variables::FloatVariable> boostAmmount{};
    bool usingBoost = false;
    Engine::Ref<Qev::Variables::FloatVariable> boostCost{};
    Engine::Ref<Qev::Variables::FloatVariable> grants{};
    float boostEndTime = NO_END_TIME;
    Engine::Ref<GeneratedAction> onUseBoost_ACITON{};
    std::vector<BoostedMember> boostedMembers{};

protected:
    void OnStarted() override;

private:
    void RecordBoostedMembers();
    // After a load: the members boosted before it are boosted again, or given back their values.
    void ResumeBoost();
    static float Now();
};

}  // namespace Vornel::Lab
