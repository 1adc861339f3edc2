#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics/Plane.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/actions/GeneratedAction.h"
#include "progression/story/StoryData.h"
#include "staff/roster/StaffHappinessSettings.h"

namespace Vornel::Lab {
class NewHamburgerMenu;
}
namespace Vornel::Lab::Station {
class BaseLabStation;
}

namespace Vornel::Staff {

class PlayerStaffMember;
class SavedStaffMember;
class StaffMember;
class StaffMemberDataAsset;
class StaffMemberHeadRenderController;

// The lab's roster, one per lab scene. Everyone employed has a saved record (the hiring state keeps
// them, the player's first); the scene has a fixed set of staff characters, and each record is
// shown by one of them. Characters without a record are spare: hidden, waiting for a new member.
// Members not at a station stand on the lab's idle points, one member to a point. The shared staff
// happiness always holds the mean of the members' happiness. Characters without a record are
// skipped by every loop and lookup.
class StaffManager : public Qev::Singleton<StaffManager> {
public:
    // A spot where one member stands: a lab idle point or a place at a station. Free without an
    // occupant; a point whose node is inactive is never handed out.
    class StaffPositionPoint {
    public:
        StaffPositionPoint() = default;
        StaffPositionPoint(StaffMemberDataAsset* staff, Engine::Node* point, bool flipped);

        void SetStaffMember(StaffMemberDataAsset* staff);
        bool IsFree() const { return !staffMember; }
        // Free, with a live, active node.
        bool IsAvailable() const;
        glm::vec3 Position() const;

        Engine::Ref<Engine::Node> transform{};
        Engine::Ref<StaffMemberDataAsset> staffMember{};
        // The member placed there is mirrored.
        bool flipped = false;
    };

    StaffManager() = default;
    ~StaffManager() override = default;

    int MaxStaffMembers() const { return maxStaffMembers; }
    int NumberOfStaffMembers() const { return static_cast<int>(employedStaffMembers.size()); }
    StaffMemberDataAsset* PrincipalInvestigator() const { return originalPI.Get(); }
    Engine::Node* FrontOfLab() const { return frontOfLab.Get(); }

    // The lab character showing that definition; none without a staff manager.
    static StaffMember* GetStaffMemberFromSettings(const StaffMemberDataAsset* staff);
    StaffMember* GetStaffMemberByID(int id) const;

    StaffMember* AddNewStaffMember(SavedStaffMember* staffMember, bool force);
    bool RemoveStaffMember(SavedStaffMember* staffMember);

    void UpdateAllStaffHappiness(float changeAmmount);
    void UpdateGlobalHappinessValue(bool force);
    void ApplyBoost(float ammount);
    void RemoveBoost();

    // A worker ran dry: an out-of-energy story about them, when a dialogue may start.
    void OutOfEnergyStaffMember(StaffMember* staffMember);
    // Away for the rest of the day: faded out where they stand.
    void SendStaffMemberHome(StaffMember* staffMember);
    // A collaborator who is here, for a story or dilemma; none when nobody is.
    StaffMemberDataAsset* GetRandomStaffMemberFromLab();

    // Claims the free idle point nearest the member and answers its position; none (reported)
    // when no point can be claimed, and the member's previous point is not freed here.
    std::optional<glm::vec3> AssignStaffMemberToClosestIdlePoint(StaffMember* staffMember);
    // Frees the first idle point that definition holds.
    void UnassignStaffMemberFromIdlePoint(const StaffMemberDataAsset* staffMember);
    // Attaches the member to the station and moves it onto the place the station hands out.
    void AssignStaff(Lab::Station::BaseLabStation* labStation, StaffMember* staffMember);

    void VisualShowCurrentStaff();
    void VisualShowPotentialStaff();
    bool AnyIdleStaffMembers() const;
    // Empties one character: it shows nobody and is hidden, but does not join the spares.
    void UnassignStaffMember(StaffMemberDataAsset* staffMember, StaffMember* labStaffMember);

    void OnCreated() override;
    void OnStarted() override;

    int maxStaffMembers = 5;
    // Seconds of the fade when members leave or return.
    float fadeStaffHomeTime = 0.7f;
    Engine::Ref<StaffMemberDataAsset> userStaffCharacter{};
    Engine::Ref<PlayerStaffMember> userStaffMember{};
    Engine::Ref<StaffMemberDataAsset> originalPI{};
    // Records of everyone employed, the player's first; the hiring state owns them.
    std::vector<SavedStaffMember*> employedStaffMembers{};
    std::vector<Engine::Ref<StaffMember>> labStaffMembers{};
    std::vector<Engine::Ref<StaffMember>> unusedLabStaffMembers{};
    std::vector<Engine::Ref<Engine::Node>> labIdlePoints{};
    std::vector<StaffPositionPoint> idlePoints{};
    Engine::Ref<Engine::Node> frontOfLab{};
    Engine::Plane laboratoryBasePlane{};
    std::vector<Story::StoryData> onScreenOutOfEnergy{};
    std::vector<Story::StoryData> colaberatorsRunOutofEnergy{};
    std::vector<Story::StoryData> collaboratorRunOutOfEnergyNoStaff{};
    std::vector<Story::StoryData> userRunOutOfEnergy{};
    Engine::Ref<Qev::Variables::FloatVariable> numberOfStaffTracker{};
    Engine::Ref<GeneratedAction> ACTION_OnDropAnyStaff{};
    Engine::Ref<GeneratedAction> ACTION_OnPickUpAnyStaff{};
    Engine::Ref<Lab::NewHamburgerMenu> hamburgerMenu{};
    Engine::Ref<StaffMemberHeadRenderController> headRendererController{};
    static inline Engine::Ref<StaffHappinessSettings> staffHappinessSettings{};

private:
    void InitializeStaffMembers();
    void AssignStaffMember(SavedStaffMember* staffMember);
    void InitializeStaffMember(StaffMember* labStaffMember, SavedStaffMember* staffMember);
    void PositionStaffMember(StaffMember* labStaffMember);
    // Claims a random free idle point; none (reported) when there is none.
    std::optional<glm::vec3> GetIdlePoint(StaffMember* staffMember);
    // The character's station lets it go and its spot is freed, then it shows nobody.
    void EmptyCharacter(StaffMember* labStaffMember);
    void UpdateStaffTracker();
    // The staff menu's faces follow who is in the lab.
    void RebuildStaffMenu();
    void OnDayStart();
    void OnNightStart();
    void StaffComeBackToWork();
    static bool HasRecord(const StaffMember* member);
    // A copy of the characters with records, for loops that call out into code that may change them.
    const std::vector<StaffMember*>& MembersWithRecords();
    std::vector<StaffMember*> loopBuffer_{};
};

}  // namespace Vornel::Staff
