#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/RangedFloat.h"
#include "lab/actions/GeneratedAction.h"

namespace Vornel::SaveLoad {
class SavedStaffCollaborationManager;
}
namespace Vornel::Story {
class StoryDataDataAsset;
}
namespace Vornel::Dilemmas {
class DilemmaDataAssetBase;
}

namespace Vornel::Staff {

class SavedStaffMember;
class StaffMemberDataAsset;

// Hiring and dismissal of collaborators, one per lab scene. It loads every staff definition and
// keeps the hiring state (SavedStaffCollaborationManager, on its own node and loaded before it):
// the records of the player and the collaborators, the candidates and the slots earned. The lab
// holds another member while fewer than slots + 3 (at most the staff manager's maximum) are employed.
//
// A paid advertisement draws up to three candidates for the player's career level (nearest the
// lab's reputation when too few qualify); approaching one plays an acceptance story, after which
// they join the lab. A dismissal plays a further-opportunities dilemma; its first answer sees the
// collaborator leave, its second keeps them.
class StaffCollaborationManager : public Qev::Singleton<StaffCollaborationManager> {
public:
    using Callback = std::function<void()>;

    static inline const std::string STAFF_COLLABORATORS_TOP_LEVEL_EVENT = "STAFF_COLLABORTATION";
    static inline const std::string STAFF_HIRED_DESCRIPTOR = "STAFF_HIRED";
    static inline const std::string STAFF_FURTHER_OPPORTUNITIES = "FURTHER_OPPORTUNITIES";
    static inline const std::string LAB_FULL = "YOUR LAB IS CURRENTLY FULL";

    StaffCollaborationManager() = default;
    ~StaffCollaborationManager() override = default;

    // The definition with that id, or none.
    StaffMemberDataAsset* GetStaffMember(int id) const;
    bool ContainsStaffMember(const StaffMemberDataAsset* staffMember) const;
    // The saved collaborators' records, in order of hiring.
    std::vector<SavedStaffMember*> CollaborationStaff() const;
    // The saved player record; none without the saved state.
    SavedStaffMember* SavedUserStaffMember() const;
    StaffMemberDataAsset* UserStaffMember() const { return userStaffMember.Get(); }
    // The current candidates, also after a reload.
    std::vector<StaffMemberDataAsset*> PotentialCollaborationStaff() const;

    int StaffMemberSlots() const;
    void IncrementStaffMemberSlots();
    bool CanAddAnotherStaffMember() const;
    bool CanHaveExtraCollaborators() const;

    float CollaborationAdvertisementCost() const;
    bool CanAffordCollaborationAdvertisement() const;
    // A new draw of candidates for the grant; false (nothing paid) when it cannot be afforded or
    // nobody can be drawn.
    bool PurchaseCollaborationAdvertisement();
    void TestAdvertise() { PurchaseCollaborationAdvertisement(); }
    // Up to maxPotentialCollaborationStaff of the qualifying definitions, at random.
    std::vector<StaffMemberDataAsset*> GetCollaberativeStaffMembers();
    // The definitions the player may hire now, topped up from the reputation order when too few
    // qualify, shuffled.
    std::vector<StaffMemberDataAsset*> GetAllPotentialCollaborativeStaff();

    // Approaches a candidate: false (with the lab-full popup) when the lab has no room. Otherwise the
    // acceptance story plays and the hire follows its end; onAcceptance runs at once.
    bool TryCollaborateWithStaffMember(StaffMemberDataAsset* staffMember, Callback onAcceptance);
    void PostCollaborationAcceptanceDilemma(StaffMemberDataAsset* staffMember);
    void StaffMemberFurtherOpporttunities(StaffMemberDataAsset* staffMember, Callback onComplete);
    void PostFurtherOpportunitiesDilemma(StaffMemberDataAsset* staffMember, Callback onComplete);

    // Hiring and dismissal without stories, popups or analytics.
    void ForceAddStaff(StaffMemberDataAsset* staffMember);
    void ForceRemoveStaff(StaffMemberDataAsset* staffMember);

    // Every definition under the staff folder, by id and in ascending order of recruitment mean.
    void LoadAllStaffMembers();

    void OnCreated() override;

    Engine::Ref<SaveLoad::SavedStaffCollaborationManager> savedStaffCollaborationManager{};
    std::vector<Engine::Ref<StaffMemberDataAsset>> allStaff{};
    // Every definition by its id.
    std::map<int, Engine::Ref<StaffMemberDataAsset>> allStaffMembers{};
    Qev::Variables::RangedFloat totalRecruitmentRange{};
    // The candidates of the last draw since the lab opened; a hired one's entry is emptied.
    std::vector<Engine::Ref<StaffMemberDataAsset>> potentialCollaborationStaff{};
    Engine::Ref<StaffMemberDataAsset> userStaffMember{};
    Engine::Ref<Qev::Variables::FloatVariable> collaborationAdvertisementCost{};
    Engine::Ref<Qev::Variables::FloatVariable> staffAcceptanceMultiplier{};
    int maxPotentialCollaborationStaff = 3;
    int numberOfHighRecruitmentRangeStaff = 1;
    float storedReputation = -1.0f;
    bool firstLoad = true;
    bool haveStaffBeenLoaded = false;
    std::vector<Engine::Ref<Story::StoryDataDataAsset>> collaborationOfferAcceptStories{};
    std::vector<Engine::Ref<Story::StoryDataDataAsset>> collaborationOfferDeclineStories{};
    std::vector<Engine::Ref<Dilemmas::DilemmaDataAssetBase>> furtherOpportunitiesDilemmas{};
    bool isAttemptingToColab = false;
    Engine::Ref<GeneratedAction> hireStaff_ACITON{};
    Engine::Ref<GeneratedAction> fireStaff_ACITON{};

private:
    bool IsPlayersDefinition(const StaffMemberDataAsset* staffMember) const;
    // Neither the player, a collaborator already, nor the lab's principal investigator.
    bool IsHireable(const StaffMemberDataAsset* staffMember) const;
    static void OkPopup(const std::string& text);
    static float Now();
};

}  // namespace Vornel::Staff
