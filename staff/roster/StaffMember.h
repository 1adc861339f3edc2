#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/IOnVarribleUpdate.h"
#include "foundation/variables/RangedFloat.h"
#include "staff/character/StaffActivitySource.h"
#include "staff/character/StaffAnimationTriggerEnum.h"
#include "staff/roster/CareerLevel.h"
#include "staff/roster/StaffHappinessSettings.h"
#include "staff/roster/StaffMemberActivity.h"

namespace Vornel::UI {
class StaffRoomBubble;
}

namespace Vornel::Staff {

class CharacterVisual;
class DragAndDropStaffMember;
class SavedStaffMember;
class StaffAnimation;
class StaffEnergySlider;
class StaffManager;
class StaffMemberDataAsset;
class StaffUpgradeBase;

// One staff character of the lab scene. It shows the saved record the staff manager gives it (none:
// a spare character) and keeps nothing of its own in the save: the record holds the stats, the
// definition their limits. Energy runs 0..maxEnergyLevel, happiness 0..maxHappinessLevel,
// productivity startingProductivityLevel..maxProductivityLevel; experience never changes. A boost
// raises the three for a while and remembers what to return to. A member away on a course or sent
// home is hidden until the day time passes its finish time.
class StaffMember : public Engine::Component, public Qev::Utils::IOnVarribleUpdate, public StaffActivitySource {
public:
    enum class UpgradeFlags : std::int32_t {
        NULL_COURSE = 0,
        SENT_ON_COURSE = 1,
        ALREADY_ON_COURSE = 2,
        NOT_ENOUGHT_GRANTS = 3,
        STUCK_TO_LAB_STATION = 4,
    };

    StaffMember() = default;
    ~StaffMember() override = default;

    static StaffAnimationTriggerEnum AnimationFromActivity(StaffMemberActivity activity);

    SavedStaffMember* StaffSettings() const { return staffMember; }
    // Stores the record and prepares the character for it afresh.
    void StaffSettings(SavedStaffMember* record);
    // The record's definition; none for a spare character.
    StaffMemberDataAsset* Definition() const;
    // The definition's full name, empty without a record.
    std::string Name() const;
    float Energy() const;
    float Happiness() const;
    float Productivity() const;
    virtual float Experience() const;
    virtual ::CareerLevel CareerLevel() const;
    bool IsPlayerCharcter() const { return isPlayerCharacter; }
    Staff::StaffManager* StaffManager() const { return staffManager.Get(); }
    // Passed on to the drag handler too.
    void StaffManager(Staff::StaffManager* manager);
    StaffMemberActivity CurrentActivity() const override { return currentActivity; }
    // Keeps the old activity as lastStationInteractedWith and plays the new one's animation.
    void CurrentActivity(StaffMemberActivity activity);
    UI::StaffRoomBubble* StaffRoomBubble() const { return staffRoomBubble.Get(); }
    void StaffRoomBubble(UI::StaffRoomBubble* bubble);
    StaffUpgradeBase* CurrentStaffUpgrade() const { return currentStaffUpgrade.Get(); }
    bool IsUpgrading() const { return currentStaffUpgrade.Get() != nullptr; }
    float UpgradeTime() const { return upgradeFinishTime - upgradeStartTime; }
    float RemainingUpgradeTime() const;
    float UpgradeProgress() const;
    int GetRoughRemainingUpgradeTime() const;

    Engine::Event<>& OnVariableChange() override { return onVariableChange; }

    // True exactly when the energy is now at its maximum; leaving it at 0 costs happiness.
    bool UpdateEnergy(float energyChange, bool isBoost);
    void UpdateHappiness(float happinessChange, bool isBoost);
    void UpdateProductivity(float productivityChange, bool isBoost);
    // Experience does not change in play.
    void UpdateExperience(float experienceChange, bool isBoost);
    void ApplyBoost(float ammount);
    void RemoveBoost();

    void DayUpdate();
    void OnDayStart();
    void TimeModifierUpdated();
    void UpdateWorkingAnimation();

    UpgradeFlags StartUpgrade(StaffUpgradeBase* upgrade, std::optional<float> timeOverride = std::nullopt);
    // Away for the rest of the day, back at the starting energy.
    bool SendStaffHome(StaffUpgradeBase* sentHomeUpgrade);
    void UpgradeCompleted();
    bool CanStaffMemberBeUpgraded() const;
    void SentStaffHomeEarly();

    // The night's fade out and back in.
    void GoHome(float transitionTime);
    void ComeInToWork(float transitionTime);

    void DEBUG_ResetStaff();
    void DEBUG_ClearStaffMember();

    virtual void InitializeStaffMember();

    void OnCreated() override;
    void OnStarted() override;

    SavedStaffMember* staffMember = nullptr;
    Engine::Ref<DragAndDropStaffMember> dragAndDrop{};
    Engine::Ref<CharacterVisual> staffMemberVisual{};
    Engine::Ref<Engine::ParticleSystem> staffWorkingParticles{};
    // Particle speed at energy 0 and at 1.
    Qev::Variables::RangedFloat workingParticlesPlaybackSpeed{0.5f, 1.0f};
    // Share of the maximum energy regained each new day.
    Engine::Ref<Qev::Variables::FloatVariable> energyGainedOverNight{};
    Engine::Ref<UI::StaffRoomBubble> staffRoomBubble{};
    bool isPlayerCharacter = false;
    Engine::Ref<Staff::StaffManager> staffManager{};
    StaffMemberActivity currentActivity = StaffMemberActivity::Idle;
    StaffMemberActivity lastStationInteractedWith = StaffMemberActivity::Idle;
    Engine::Event<> onVariableChange{};
    bool hasBeenSentHomeEarly = false;
    Engine::Ref<StaffUpgradeBase> currentStaffUpgrade{};
    float upgradeStartTime = 0.0f;
    float upgradeFinishTime = 0.0f;
    std::function<void()> onUpgradeComplete{};
    bool initializedStats = false;
    bool initializedEvents = false;
    bool isFirstDay = true;
    Engine::Ref<StaffEnergySlider> energySlider{};
    Engine::Ref<StaffHappinessSettings> staffHappinessSettings{};
    Engine::Ref<StaffAnimation> staffAnimation{};
    bool usingBoost = false;
    float storedEnergy = 0.0f;
    float storedProductivity = 0.0f;
    float storedHappiness = 0.0f;
    float storedExperience = 0.0f;
    float DEBUG_startingStaffMemberProductivity = 0.2f;
    float DEBUG_startingStaffMemberExperience = 0.2f;
    float DEBUG_startingStaffMemberHappiness = 0.5f;
    float DEBUG_startingStaffMemberEnergy = 0.5f;

private:
    // While a boost runs, a normal change also moves the value the boost returns to.
    static void StoreForBoost(float& stored, float current, float change, bool isBoost, bool usingBoost, float low,
                              float high);
    static float Now();

    Engine::Subscription ownChange_{};
};

}  // namespace Vornel::Staff
