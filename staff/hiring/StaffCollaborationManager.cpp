/*
 * Takes collaborators from definition to lab member and out again. LoadAllStaffMembers sorts the
 * definitions once, an advertisement draws candidates from them against the grant, and an approach
 * or a dismissal hands over to a story or dilemma whose callback finishes the work in the matching
 * Post method. Two stores must agree: the saved manager owns the records, and StaffManager works
 * on pointers to them. A hire therefore makes the record before the lab gets it, and a dismissal
 * takes the member out of the lab before the record goes. Most methods tolerate a missing
 * singleton and fall back to zero, false or an empty list.
 */
#include "staff/hiring/StaffCollaborationManager.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/ListExtension.h"
#include "foundation/util/StringExtension.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"
#include "gameui/VornelPopupManager.h"
#include "base/achievements/AchievementCounter.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "progression/dilemmas/DilemmaManager.h"
#include "progression/story/StoryDataDataAsset.h"
#include "progression/story/StoryManager.h"
#include "staff/hiring/SavedStaffCollaborationManager.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Staff {

namespace {

using Qev::Analytics::AnalyticsWrapper;

}  // namespace

float StaffCollaborationManager::Now() { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }

void StaffCollaborationManager::OkPopup(const std::string& text) {
    if (UI::VornelPopupManager::Exist()) UI::VornelPopupManager::instance->ShowOkPopup({}, text);
}

// The player's definition can be named in two places, the field here and the staff manager, and a
// match with either counts. The null test comes first because an unset userStaffMember would
// otherwise equal a null argument.
bool StaffCollaborationManager::IsPlayersDefinition(const StaffMemberDataAsset* staffMember) const {
    if (staffMember == nullptr) return false;
    if (staffMember == userStaffMember.Get()) return true;
    return StaffManager::Exist() && staffMember == StaffManager::instance->userStaffCharacter.Get();
}

// Both the qualifying pass and the top-up pass of a draw go through this test, so neither can
// offer somebody already employed. Without a staff manager the last condition is skipped and does
// not block anyone.
bool StaffCollaborationManager::IsHireable(const StaffMemberDataAsset* staffMember) const {
    if (staffMember == nullptr || IsPlayersDefinition(staffMember) || ContainsStaffMember(staffMember)) return false;
    // The lab's own principal investigator runs it; they are nobody's candidate.
    return !(StaffManager::Exist() && staffMember == StaffManager::instance->PrincipalInvestigator());
}

// ---------------------------------------------------------------- advertising

float StaffCollaborationManager::CollaborationAdvertisementCost() const {
    // An unset cost variable makes the advertisement free, which also makes it affordable with no
    // grant at all, since 0 >= 0 holds.
    return collaborationAdvertisementCost ? collaborationAdvertisementCost->Value() : 0.0f;
}

bool StaffCollaborationManager::CanAffordCollaborationAdvertisement() const {
    const float grant = SharedVariablesManager::Exist() && SharedVariablesManager::instance->CurrentGrant()
                            ? SharedVariablesManager::instance->CurrentGrant()->Value()
                            : 0.0f;
    // Exactly enough is enough: a grant of 500 against a cost of 500 passes and leaves 0.
    return grant >= CollaborationAdvertisementCost();
}

bool StaffCollaborationManager::PurchaseCollaborationAdvertisement() {
    if (!CanAffordCollaborationAdvertisement()) {
        Qev::ConsoleLog::Print("User can't afford advertisement");
        return false;
    }
    // The draw is random, so it is taken once and the same result goes to both the field and the
    // saved state. Both are replaced before the test for an empty draw, so the former candidates
    // go even when nobody new is found.
    const std::vector<StaffMemberDataAsset*> draw = GetCollaberativeStaffMembers();
    potentialCollaborationStaff.assign(draw.begin(), draw.end());
    if (savedStaffCollaborationManager) savedStaffCollaborationManager->ReplaceCurrentPotentialCollaborators(draw);
    if (draw.empty()) {
        Qev::ConsoleLog::Print("No potential collaboration staff");
        return false;
    }
    // Payment comes last, after both returns of false, so a failed attempt leaves the grant
    // untouched.
    if (SharedVariablesManager::Exist())
        if (Qev::Variables::FloatVariable* grant = SharedVariablesManager::instance->CurrentGrant())
            grant->Value(grant->Value() - CollaborationAdvertisementCost());
    return true;
}

// Works in two passes: first the definitions whose career level the player has reached, then, if
// those are too few, others in order of recruitment mean regardless of level. The result may be
// longer than maxPotentialCollaborationStaff, as cutting it down is left to
// GetCollaberativeStaffMembers.
std::vector<StaffMemberDataAsset*> StaffCollaborationManager::GetAllPotentialCollaborativeStaff() {
    const float reputation = SharedVariablesManager::Exist() && SharedVariablesManager::instance->LabReputation()
                                 ? SharedVariablesManager::instance->LabReputation()->Value()
                                 : 0.0f;
    // With no live player member the lowest footing is assumed, so the first pass finds only
    // undergraduates.
    CareerLevel player = CareerLevel::Undergraduate;
    if (StaffManager::Exist() && StaffManager::instance->userStaffMember)
        player = StaffManager::instance->userStaffMember->CareerLevel();
    // The player's authored level caps who may be hired; the player's own rise lifts that cap, or
    // a lab would only ever find undergraduates.
    CareerLevel cap = userStaffMember ? userStaffMember->careerLevel : CareerLevel::Professor;
    cap = std::max(cap, player);
    std::vector<StaffMemberDataAsset*> list;
    for (const auto& definition : allStaff) {
        StaffMemberDataAsset* d = definition.Get();
        if (IsHireable(d) && d->careerLevel <= player && d->careerLevel <= cap) list.push_back(d);
    }
    // Clamped before the cast, because a negative limit such as -1 would turn into a huge unsigned
    // number and pull in every hireable definition.
    const std::size_t wanted = static_cast<std::size_t>(std::max(maxPotentialCollaborationStaff, 0));
    if (list.size() < wanted) {
        // The top-up walks allStaff, which ascends by mean, from one end or the other. With means
        // from 10 to 80 and five definitions, a reputation of 90 starts at index 4 and goes down,
        // while 80 or less starts at index 0 and goes up.
        const bool fromTheTop = reputation > totalRecruitmentRange.maxValue;
        for (std::size_t k = 0; k < allStaff.size() && list.size() < wanted; ++k) {
            StaffMemberDataAsset* d = allStaff[fromTheTop ? allStaff.size() - 1 - k : k].Get();
            // Definitions from the first pass are met again here, so the search keeps each from
            // being offered twice.
            if (IsHireable(d) && std::find(list.begin(), list.end(), d) == list.end()) list.push_back(d);
        }
        if (list.size() < wanted) Qev::ConsoleLog::PrintWarning("Couldn't find enough staff to return");
    }
    // The list so far follows the recruitment order, and the caller keeps only its front. Without
    // the shuffle the same lowest means would be drawn each time.
    Qev::ListExtension::Shuffle(list);
    return list;
}

std::vector<StaffMemberDataAsset*> StaffCollaborationManager::GetCollaberativeStaffMembers() {
    std::vector<StaffMemberDataAsset*> list = GetAllPotentialCollaborativeStaff();
    // With seven in the list and a limit of three, the first three of the shuffled seven stay. A
    // shorter list is returned as it is, possibly empty, and PurchaseCollaborationAdvertisement
    // treats empty as a failure.
    const std::size_t wanted = static_cast<std::size_t>(std::max(maxPotentialCollaborationStaff, 0));
    if (list.size() < wanted)
        Qev::ConsoleLog::PrintWarning("Not enough recruitable staff members");
    else
        list.resize(wanted);
    Qev::ListExtension::Shuffle(list);
    return list;
}

// ---------------------------------------------------------------- hiring

bool StaffCollaborationManager::TryCollaborateWithStaffMember(StaffMemberDataAsset* staffMember, Callback onAcceptance) {
    if (staffMember == nullptr) return false;
    // CanAddAnotherStaffMember answers false when there is no staff manager, so its existence is
    // tested first; otherwise every approach would be reported as a full lab.
    if (StaffManager::Exist() && !CanAddAnotherStaffMember()) {
        OkPopup(LAB_FULL);
        return false;
    }
    // Stays set while the acceptance story runs and is cleared by its callback, or straight away
    // when there is no story to play.
    isAttemptingToColab = true;
    // Empty entries are removed from the member list itself, so the pick below can be dereferenced
    // without a further test.
    std::erase_if(collaborationOfferAcceptStories, [](const auto& s) { return !s; });
    if (!collaborationOfferAcceptStories.empty() && Story::StoryManager::Exist()) {
        const int pick = Engine::Random::Range(0, static_cast<int>(collaborationOfferAcceptStories.size()));
        Story::StoryDataDataAsset* story = collaborationOfferAcceptStories[static_cast<std::size_t>(pick)].Get();
        // The candidate is written into the asset's own story data, which the next approach using
        // the same story overwrites. It has to be set before InitStory receives that data.
        story->storyData.requiredStaffMember = staffMember;
        // Captured by value because the callback can run long after this call and its arguments
        // are gone.
        Engine::Ref<StaffMemberDataAsset> who = staffMember;
        Story::StoryManager::instance->InitStory(
            story->storyData, false,
            [this, who] {
                PostCollaborationAcceptanceDilemma(who.Get());
                isAttemptingToColab = false;
            },
            0.0f);
    } else {
        // Nothing to tell it with: the candidate joins at once, and the cards are free again.
        PostCollaborationAcceptanceDilemma(staffMember);
        isAttemptingToColab = false;
    }
    // Runs as soon as the approach has been made. When a story plays, the hire comes only at its
    // end, so the callback must not count on the new member being in the lab.
    if (onAcceptance) onAcceptance();
    return true;
}

void StaffCollaborationManager::PostCollaborationAcceptanceDilemma(StaffMemberDataAsset* staffMember) {
    if (staffMember == nullptr) return;
    // The candidates are read from the saved state, which still knows them after a reload, when
    // the field potentialCollaborationStaff may be empty.
    const std::vector<StaffMemberDataAsset*> candidates = PotentialCollaborationStaff();
    if (std::find(candidates.begin(), candidates.end(), staffMember) != candidates.end()) {
        // The entry is emptied and not erased, so the other candidates keep their positions in the
        // list.
        for (auto& entry : potentialCollaborationStaff)
            if (entry.Get() == staffMember) entry.Reset();
        SavedStaffMember* record =
            savedStaffCollaborationManager ? savedStaffCollaborationManager->AddNewStaffMember(staffMember) : nullptr;
        // The condition itself performs the hire: AddNewStaffMember is called only when there is a
        // record and a staff manager, and a null result means refusal. The record made just before
        // is then taken back, and the return skips the event, achievement and popup.
        if (record != nullptr && StaffManager::Exist() && StaffManager::instance->AddNewStaffMember(record, false) == nullptr) {
            // The lab could not take them (full, or no character free): nothing of the hire stays.
            savedStaffCollaborationManager->RemoveStaffMember(staffMember);
            Qev::ConsoleLog::PrintWarning(staffMember->FullName() + " could not join the lab");
            return;
        }
    }
    AnalyticsWrapper::SendDesignEventUpdate(STAFF_COLLABORATORS_TOP_LEVEL_EVENT, STAFF_HIRED_DESCRIPTOR, staffMember->FullName(),
                                            Now());
    if (Achivements::AchievementCounter::Live())
        Achivements::AchievementCounter::Live()->IncrementAchivement(Achivements::AchivementLinkedTypeEnum::HIRE_STAFF, 1.0f);
    if (hireStaff_ACITON) hireStaff_ACITON->Invoke();
    OkPopup(Qev::Extensions::StringExtension::ToUpper(staffMember->FullName()) + " HAS JOINED THE LAB!");
    // One draw gives one hire: the remaining candidates are dropped from the saved state once
    // somebody has joined.
    if (savedStaffCollaborationManager) savedStaffCollaborationManager->ClearCurrentPotentialCollaborators();
}

// ---------------------------------------------------------------- dismissing

void StaffCollaborationManager::StaffMemberFurtherOpporttunities(StaffMemberDataAsset* staffMember, Callback onComplete) {
    // Completion is reported even when there is nobody to dismiss, so a caller waiting for
    // onComplete is not left hanging.
    if (staffMember == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    if (!Dilemmas::DilemmaManager::Exist()) {
        Qev::ConsoleLog::PrintWarning("Dilemma manager does not exist for displaying further opportunities dilemma, skipping");
        // With no dilemma manager the choice is read as -1, which matches neither answer. The
        // member stays and only onComplete runs.
        PostFurtherOpportunitiesDilemma(staffMember, std::move(onComplete));
        return;
    }
    Qev::ConsoleLog::Print("Dismissing " + staffMember->FullName());
    std::erase_if(furtherOpportunitiesDilemmas, [](const auto& d) { return !d; });
    if (furtherOpportunitiesDilemmas.empty()) {
        // Without a dilemma nobody decides, and an earlier dilemma's answer must not decide for it.
        Qev::ConsoleLog::PrintWarning("No further opportunities dilemma to decide on " + staffMember->FullName() + "; nobody leaves");
        if (onComplete) onComplete();
        return;
    }
    const int pick = Engine::Random::Range(0, static_cast<int>(furtherOpportunitiesDilemmas.size()));
    Dilemmas::DilemmaDataAssetBase* dilemma = furtherOpportunitiesDilemmas[static_cast<std::size_t>(pick)].Get();
    if (dilemma->preDilemmaStorySO) dilemma->preDilemmaStorySO->storyData.requiredStaffMember = staffMember;
    Qev::ConsoleLog::Print("Using dilemma " + dilemma->GetName());
    Engine::Ref<StaffMemberDataAsset> who = staffMember;
    // onComplete moves into the callback, so it runs after the dilemma is answered and its outcome
    // applied, not when the dilemma opens.
    Dilemmas::DilemmaManager::instance->TriggerdDilemma(
        dilemma, [this, who, done = std::move(onComplete)] { PostFurtherOpportunitiesDilemma(who.Get(), done); }, false);
}

// Applies the dilemma manager's last choice: 1 dismisses, 2 keeps, and any other value changes
// nothing. It has to run before another dilemma is answered, since the choice is read from the
// manager and not passed in.
void StaffCollaborationManager::PostFurtherOpportunitiesDilemma(StaffMemberDataAsset* staffMember, Callback onComplete) {
    const int choice = Dilemmas::DilemmaManager::Exist() ? Dilemmas::DilemmaManager::instance->LastChoice() : -1;
    if (staffMember != nullptr && choice == 2) {
        OkPopup(Qev::Extensions::StringExtension::ToUpper(staffMember->FullName()) + " WILL STAY IN THE LAB.");
    } else if (staffMember != nullptr && choice == 1) {
        if (savedStaffCollaborationManager) {
            // The record belongs to the saved manager, so the lab lets go of it first. In the
            // opposite order StaffManager would be handed a pointer to a record already removed.
            if (SavedStaffMember* record = savedStaffCollaborationManager->GetSavedStaffMember(staffMember))
                if (StaffManager::Exist()) StaffManager::instance->RemoveStaffMember(record);
            savedStaffCollaborationManager->RemoveStaffMember(staffMember);
        }
        AnalyticsWrapper::SendDesignEventUpdate(STAFF_COLLABORATORS_TOP_LEVEL_EVENT, STAFF_FURTHER_OPPORTUNITIES,
                                                staffMember->FullName(), Now());
        if (Achivements::AchievementCounter::Live())
            Achivements::AchievementCounter::Live()->IncrementAchivement(Achivements::AchivementLinkedTypeEnum::FIRE_STAFF, 1.0f);
        OkPopup(Qev::Extensions::StringExtension::ToUpper(staffMember->FullName()) + " HAS LEFT THE LAB!");
        if (fireStaff_ACITON) fireStaff_ACITON->Invoke();
    }
    // Reached on every path, whatever the choice and even for a null member.
    if (onComplete) onComplete();
}

StaffMemberDataAsset* StaffCollaborationManager::GetStaffMember(int id) const {
    auto it = allStaffMembers.find(id);
    return it == allStaffMembers.end() ? nullptr : it->second.Get();
}

bool StaffCollaborationManager::ContainsStaffMember(const StaffMemberDataAsset* staffMember) const {
    return savedStaffCollaborationManager && savedStaffCollaborationManager->ContainsStaffMember(staffMember);
}

// The pointers are borrowed from the saved manager and hold only as long as it keeps the records,
// so they should not be stored across a dismissal.
std::vector<SavedStaffMember*> StaffCollaborationManager::CollaborationStaff() const {
    std::vector<SavedStaffMember*> out;
    if (!savedStaffCollaborationManager) return out;
    for (const auto& record : savedStaffCollaborationManager->CollaboratingStaffMembers()) out.push_back(record.get());
    return out;
}

SavedStaffMember* StaffCollaborationManager::SavedUserStaffMember() const {
    return savedStaffCollaborationManager ? &savedStaffCollaborationManager->PlayerStaffMember() : nullptr;
}

std::vector<StaffMemberDataAsset*> StaffCollaborationManager::PotentialCollaborationStaff() const {
    return savedStaffCollaborationManager ? savedStaffCollaborationManager->PotentialCollaborationStaffMembers()
                                          : std::vector<StaffMemberDataAsset*>{};
}

int StaffCollaborationManager::StaffMemberSlots() const {
    return savedStaffCollaborationManager ? savedStaffCollaborationManager->StaffMemberSlots() : 0;
}

void StaffCollaborationManager::IncrementStaffMemberSlots() {
    if (savedStaffCollaborationManager) savedStaffCollaborationManager->IncrementStaffMemberSlots();
}

bool StaffCollaborationManager::CanAddAnotherStaffMember() const {
    if (!StaffManager::Exist()) return false;
    const StaffManager& staff = *StaffManager::instance;
    // Zero earned slots allow three members, so the third may join and a fourth may not. With four
    // slots and a maximum of five, 4 + 3 = 7 is cut to 5. The clamp needs a maximum of at least 0.
    return staff.NumberOfStaffMembers() < std::clamp(StaffMemberSlots() + 3, 0, staff.MaxStaffMembers());
}

bool StaffCollaborationManager::CanHaveExtraCollaborators() const { return StaffManager::Exist() && CanAddAnotherStaffMember(); }

// Goes around the candidate list and the room check, so it can add somebody who was never drawn.
void StaffCollaborationManager::ForceAddStaff(StaffMemberDataAsset* staffMember) {
    if (!savedStaffCollaborationManager) return;
    SavedStaffMember* record = savedStaffCollaborationManager->AddNewStaffMember(staffMember);
    if (record != nullptr && StaffManager::Exist()) StaffManager::instance->AddNewStaffMember(record, true);
}

void StaffCollaborationManager::ForceRemoveStaff(StaffMemberDataAsset* staffMember) {
    if (!savedStaffCollaborationManager) return;
    SavedStaffMember* record = savedStaffCollaborationManager->GetSavedStaffMember(staffMember);
    // Somebody without a record is no collaborator, and the call then does nothing.
    if (record == nullptr) return;
    if (StaffManager::Exist()) StaffManager::instance->RemoveStaffMember(record);
    savedStaffCollaborationManager->RemoveStaffMember(staffMember);
}

// Rebuilds allStaff from the map and then merges in the loaded assets, so a repeated call does not
// double the entries.
void StaffCollaborationManager::LoadAllStaffMembers() {
    // Definitions given beforehand stay, unless a loaded one has the same id.
    allStaff.clear();
    for (const auto& [id, definition] : allStaffMembers)
        if (definition) allStaff.push_back(definition);
    for (StaffMemberDataAsset* definition : Engine::Assets::LoadAll<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION)) {
        auto& slot = allStaffMembers[definition->id];
        // Keeps one entry per id: if id 7 was given beforehand and is also loaded, the older
        // definition leaves allStaff before its slot is overwritten. A new id finds the empty slot
        // that the map has just created.
        if (slot) std::erase(allStaff, slot);
        slot = definition;
        allStaff.emplace_back(definition);
    }
    // Ascending mean; among equal means the later-loaded goes first.
    std::vector<Engine::Ref<StaffMemberDataAsset>> ordered;
    // An insertion sort: since ordered is already sorted, the number of smaller means is also the
    // index to insert at. Means 20, 50, 20 give [20], then [20, 50], then the second 20 at index
    // 0, ahead of the first.
    for (const auto& definition : allStaff) {
        const float mean = definition->ReputationRecruitmentRange().Mean();
        const auto below = std::count_if(ordered.begin(), ordered.end(), [&](const Engine::Ref<StaffMemberDataAsset>& d) {
            return d->ReputationRecruitmentRange().Mean() < mean;
        });
        ordered.insert(ordered.begin() + below, definition);
    }
    allStaff = std::move(ordered);
    // front() and back() need at least one element, so with no definitions the range keeps its
    // previous value. It spans the lowest to the highest mean, not the outer limits of the
    // individual ranges.
    if (!allStaff.empty())
        totalRecruitmentRange = {allStaff.front()->ReputationRecruitmentRange().Mean(),
                                 allStaff.back()->ReputationRecruitmentRange().Mean()};
}

void StaffCollaborationManager::OnCreated() {
    Singleton<StaffCollaborationManager>::OnCreated();
    // A second manager that did not become the instance stops here, without loading definitions or
    // touching the saved state.
    if (instance.Get() != this) return;
    savedStaffCollaborationManager = GetComponent<SaveLoad::SavedStaffCollaborationManager>();
    // The definitions are in place before the saved state is initialised, so a lookup by id
    // through GetStaffMember can already succeed then.
    LoadAllStaffMembers();
    if (savedStaffCollaborationManager) savedStaffCollaborationManager->Initialize();
}

}  // namespace Vornel::Staff
