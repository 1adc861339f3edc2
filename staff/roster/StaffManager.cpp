/*
 * Ties saved staff records to the characters standing in the scene and keeps the lists, idle
 * points and shared totals in step. At start the player's record and the hired ones are each given
 * a character, and characters left over are hidden in a pool. Hiring takes a character from that
 * pool and removal empties one and returns it, both refreshing the menu, the staff count and the
 * mean happiness. Idle points are claimed by definition, so a claim must be released before the
 * character loses its record. The day clock drives going home, coming back and the daily reset.
 */
#include "staff/roster/StaffManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/ListExtension.h"
#include "foundation/util/SceneBehaviourExtensions.h"
#include "lab/clock/DaySimulator.h"
#include "lab/stations/BaseLabStation.h"
#include "lab/stations/LabStationManager.h"
#include "lab/variables/SharedVariablesManager.h"
#include "base/achievements/AchievementCounter.h"
#include "progression/story/StoryManager.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "staff/ui/StaffMemberHeadRenderController.h"
#include "staff/ui/StaffMenuUI.h"

namespace Vornel::Staff {

namespace {
using Qev::Analytics::AnalyticsWrapper;

float Now() { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }

// One entry of a story list, each with equal chance; none for an empty list.
Story::StoryData* PickStory(std::vector<Story::StoryData>& stories) {
    if (stories.empty()) return nullptr;
    // Relies on the integer Range leaving out its upper bound: three stories must give index 0, 1
    // or 2. The result points into the list itself, so it holds until that list changes.
    return &stories[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(stories.size())))];
}
}  // namespace

// ---------------------------------------------------------------- position points

StaffManager::StaffPositionPoint::StaffPositionPoint(StaffMemberDataAsset* staff, Engine::Node* point, bool isFlipped)
    : transform(point), staffMember(staff), flipped(isFlipped) {}

void StaffManager::StaffPositionPoint::SetStaffMember(StaffMemberDataAsset* staff) { staffMember = staff; }

// A point whose node is missing or inactive in the scene counts as unavailable even when nobody
// holds it, so nobody is sent to a switched-off spot.
bool StaffManager::StaffPositionPoint::IsAvailable() const {
    return IsFree() && transform && transform->IsActiveInHierarchy();
}

glm::vec3 StaffManager::StaffPositionPoint::Position() const {
    return transform ? transform->GetTransform().Position() : glm::vec3(0.0f);
}

// ---------------------------------------------------------------- lookups

bool StaffManager::HasRecord(const StaffMember* member) { return member != nullptr && member->Definition() != nullptr; }

// Every call clears and refills one shared buffer, so the returned list lasts until the next call,
// and code run inside a loop over it must not call this again. Looping over the buffer also keeps
// the caller apart from reordering of labStaffMembers.
const std::vector<StaffMember*>& StaffManager::MembersWithRecords() {
    loopBuffer_.clear();
    for (const auto& member : labStaffMembers)
        if (HasRecord(member.Get())) loopBuffer_.push_back(member.Get());
    return loopBuffer_;
}

StaffMember* StaffManager::GetStaffMemberFromSettings(const StaffMemberDataAsset* staff) {
    if (!Exist() || staff == nullptr) return nullptr;
    // Definitions are compared by address, so a second asset with equal contents would not match.
    for (const auto& member : instance->labStaffMembers)
        if (HasRecord(member.Get()) && member->Definition() == staff) return member.Get();
    return nullptr;
}

StaffMember* StaffManager::GetStaffMemberByID(int id) const {
    // The id compared is the definition's, not the record's, which is PLAYER_ID for the player.
    for (const auto& member : labStaffMembers)
        if (HasRecord(member.Get()) && member->Definition()->id == id) return member.Get();
    return nullptr;
}

bool StaffManager::AnyIdleStaffMembers() const {
    return std::any_of(labStaffMembers.begin(), labStaffMembers.end(), [](const Engine::Ref<StaffMember>& m) {
        return HasRecord(m.Get()) && (m->CurrentActivity() == StaffMemberActivity::Idle ||
                                      m->CurrentActivity() == StaffMemberActivity::IdleByStation);
    });
}

StaffMemberDataAsset* StaffManager::GetRandomStaffMemberFromLab() {
    // Shuffles the member list itself, so that the first one who qualifies is a random choice. The
    // player's place at the front does not survive this; code looking for the player has to use
    // userStaffMember.
    Qev::ListExtension::Shuffle(labStaffMembers);
    for (const auto& member : labStaffMembers)
        if (HasRecord(member.Get()) && !member->hasBeenSentHomeEarly && !member->IsPlayerCharcter() &&
            !member->IsUpgrading())
            return member->Definition();
    return nullptr;
}

// ---------------------------------------------------------------- start

void StaffManager::OnCreated() {
    Singleton<StaffManager>::OnCreated();
    // The plane is the lab floor, facing up through the front-of-lab node, or through the origin
    // without one. AssignStaffMemberToClosestIdlePoint projects onto it.
    const glm::vec3 floor = frontOfLab ? frontOfLab->GetTransform().Position() : glm::vec3(0.0f);
    laboratoryBasePlane = Engine::Plane(glm::vec3(0.0f, 1.0f, 0.0f), floor);
    idlePoints.clear();
    // Points start out held by nobody. They have to exist before OnStarted, which places the staff
    // on them.
    for (const auto& point : labIdlePoints) idlePoints.emplace_back(nullptr, point.Get(), false);
    UpdateStaffTracker();
    staffHappinessSettings = StaffHappinessSettings::Load();
    headRendererController = GetComponent<StaffMemberHeadRenderController>();
}

void StaffManager::OnStarted() {
    if (userStaffMember) {
        // Removing before inserting leaves the player in the list exactly once and at the front,
        // whether or not the scene had already listed them.
        std::erase(labStaffMembers, Engine::Ref<StaffMember>(userStaffMember.Get()));
        labStaffMembers.insert(labStaffMembers.begin(), Engine::Ref<StaffMember>(userStaffMember.Get()));
    }
    if (StaffCollaborationManager::Exist())
        if (SavedStaffMember* player = StaffCollaborationManager::instance->SavedUserStaffMember()) {
            // Bound here too: the hiring manager may have been created before this manager, when
            // the player's definition could not be found yet.
            if (!player->Initialize())
                Qev::ConsoleLog::PrintError("Failed to initialize player staff member save");
            // Inserted even when binding failed; a record still without a definition is turned
            // away by AssignStaffMember.
            employedStaffMembers.insert(employedStaffMembers.begin(), player);
        }
    // Runs before the menu is built, so that the members handed to the menu already have their
    // records.
    InitializeStaffMembers();
    if (DaySimulator::Exist()) {
        Keep(DaySimulator::instance->onStartOfDay.Add([this] { OnDayStart(); }));
        Keep(DaySimulator::instance->onEndOfDay.Add([this] { OnNightStart(); }));
    }
    RebuildStaffMenu();
}

void StaffManager::RebuildStaffMenu() {
    if (!StaffMenuUI::Exist()) return;
    std::vector<StaffMember*> members;
    // The list is not filtered: characters without a record are passed on as well.
    for (const auto& member : labStaffMembers) members.push_back(member.Get());
    StaffMenuUI::instance->Init(members);
}

// Collects the hired records behind the player's, gives each record a character, then hides the
// characters that got none and pools them for AddNewStaffMember. With five characters, the player
// and two hired people, two characters end up in the pool.
void StaffManager::InitializeStaffMembers() {
    if (StaffCollaborationManager::Exist())
        for (SavedStaffMember* record : StaffCollaborationManager::instance->CollaborationStaff())
            employedStaffMembers.push_back(record);
    UpdateStaffTracker();
    for (SavedStaffMember* record : employedStaffMembers) AssignStaffMember(record);
    for (const auto& member : labStaffMembers) {
        if (!member || HasRecord(member.Get())) continue;
        member->GetNode().SetActive(false);
        unusedLabStaffMembers.push_back(member);
    }
    UpdateGlobalHappinessValue(true);
    if (Achivements::AchievementCounter::Live() != nullptr)
        Achivements::AchievementCounter::Live()->UnlockAchivement(Achivements::AchivementDataAssetEnum::A__0_HELLOWORLD);
}

void StaffManager::AssignStaffMember(SavedStaffMember* staffMember) {
    if (staffMember == nullptr || staffMember->StaffMember() == nullptr) {
        Qev::ConsoleLog::PrintError("Supplied staff member was null");
        return;
    }
    // The player's record goes to the player's character and nowhere else; the loop below skips
    // that character, so a collaborator cannot take it even while it has no record.
    if (staffMember->isPlayerCharacter) {
        InitializeStaffMember(userStaffMember.Get(), staffMember);
        return;
    }
    for (const auto& member : labStaffMembers) {
        // Having no record is what marks a character as free, so each assignment must bind its
        // record before the next one looks.
        if (!member || member.Get() == userStaffMember.Get() || HasRecord(member.Get())) continue;
        InitializeStaffMember(member.Get(), staffMember);
        return;
    }
    Qev::ConsoleLog::PrintError("Failed to assign staff member: " + staffMember->StaffMember()->FullName() +
                                " to a staff member object");
}

void StaffManager::InitializeStaffMember(StaffMember* labStaffMember, SavedStaffMember* staffMember) {
    if (labStaffMember == nullptr) {
        Qev::ConsoleLog::PrintError("Staff member to position was null");
        return;
    }
    // The record is bound and the stats flag cleared before the character initializes itself, so
    // that it starts from this record and not from the previous one. Placing comes last, because
    // an idle point is marked with the member's definition.
    labStaffMember->staffMember = staffMember;
    labStaffMember->initializedStats = false;
    labStaffMember->InitializeStaffMember();
    PositionStaffMember(labStaffMember);
}

void StaffManager::PositionStaffMember(StaffMember* labStaffMember) {
    if (labStaffMember == nullptr) {
        Qev::ConsoleLog::PrintError("Staff member to position was null");
        return;
    }
    labStaffMember->StaffManager(this);
    if (labStaffMember->dragAndDrop)
        labStaffMember->dragAndDrop->InitActions(ACTION_OnDropAnyStaff.Get(), ACTION_OnPickUpAnyStaff.Get());
    const StaffMemberActivity activity = labStaffMember->CurrentActivity();
    // Someone at work keeps their position; giving them an idle point would block it for others.
    if (activity != StaffMemberActivity::Idle && activity != StaffMemberActivity::IdleByStation) return;
    // With no free point the character stays where it stands, and GetIdlePoint has already logged
    // why.
    if (auto point = GetIdlePoint(labStaffMember)) labStaffMember->GetTransform().SetPosition(*point);
}

void StaffManager::UpdateStaffTracker() {
    // Counts employment records, the player's included, and not the characters in the scene.
    if (numberOfStaffTracker) numberOfStaffTracker->Value(static_cast<float>(employedStaffMembers.size()));
}

// ---------------------------------------------------------------- idle points

std::optional<glm::vec3> StaffManager::GetIdlePoint(StaffMember* staffMember) {
    // Picks evenly among the available points in two passes: count them, draw a number below that
    // count, then walk to the point with that number. The chosen point is claimed at once for the
    // member's definition.
    if (idlePoints.empty()) {
        Qev::ConsoleLog::PrintError("No idle points to assign staff member to");
        return std::nullopt;
    }
    int available = 0;
    for (const StaffPositionPoint& point : idlePoints) available += point.IsAvailable() ? 1 : 0;
    if (available == 0) {
        Qev::ConsoleLog::PrintError("No available idle points found");
        return std::nullopt;
    }
    int pick = Engine::Random::Range(0, available);
    for (StaffPositionPoint& point : idlePoints) {
        // The order of the two tests matters: an unavailable point is skipped without using up the
        // draw. With A taken, B, C and D available and a draw of 1, A is passed over, B lowers the
        // draw to 0 and C is chosen.
        if (!point.IsAvailable() || pick-- > 0) continue;
        // Without a member the position is still returned, but the point is claimed for nobody.
        point.SetStaffMember(staffMember ? staffMember->Definition() : nullptr);
        return point.Position();
    }
    return std::nullopt;
}

std::optional<glm::vec3> StaffManager::AssignStaffMemberToClosestIdlePoint(StaffMember* staffMember) {
    if (staffMember == nullptr) {
        Qev::ConsoleLog::PrintError("Staff member was null");
        return std::nullopt;
    }
    if (idlePoints.empty()) {
        Qev::ConsoleLog::PrintError("No idle points to assign staff member to");
        return std::nullopt;
    }
    // A carried member is held above the floor, so their own position is not the spot they appear
    // to cover. Following the camera's view direction down to the floor finds it: from (0, 4, 0)
    // along (0, -0.8, 0.6), a floor at height 0 is met after 5 units, at (0, 0, 3). Without a
    // camera or a hit, the member's own position is used.
    glm::vec3 reference = staffMember->GetTransform().Position();
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        const Engine::Ray ray{reference, camera->GetTransform().Forward()};
        float enter = 0.0f;
        if (laboratoryBasePlane.Raycast(ray, enter)) reference = ray.origin + ray.direction * enter;
    }
    StaffPositionPoint* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (StaffPositionPoint& point : idlePoints) {
        if (!point.IsAvailable()) continue;
        const float distance = glm::distance(point.Position(), reference);
        // Strictly less, so of two equally near points the earlier in the list wins; starting from
        // infinity lets the first available point be accepted at whatever distance.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &point;
        }
    }
    if (best == nullptr) {
        Qev::ConsoleLog::PrintError("No suitable closest point found");
        return std::nullopt;
    }
    // Claimed now and not on arrival, so nobody else can be given the point while the member is
    // still walking to it.
    best->SetStaffMember(staffMember->Definition());
    return best->Position();
}

void StaffManager::UnassignStaffMemberFromIdlePoint(const StaffMemberDataAsset* staffMember) {
    if (staffMember == nullptr) return;
    // Stops at the first match, which is enough as long as a member holds one point at a time.
    // Neither method that claims a point releases an earlier one, so release it before claiming
    // again.
    for (StaffPositionPoint& point : idlePoints) {
        if (point.staffMember.Get() != staffMember) continue;
        point.SetStaffMember(nullptr);
        return;
    }
}

void StaffManager::AssignStaff(Lab::Station::BaseLabStation* labStation, StaffMember* staffMember) {
    if (labStation == nullptr || staffMember == nullptr) return;
    // Attaching comes first because the station may refuse, and then the member must not be moved.
    // An attached member for whom the station has no placement point stays where they stand.
    if (!labStation->AttachStaff(staffMember->Definition(), false)) return;
    if (StaffPositionPoint* point = labStation->GetStaffPlacementPosition(staffMember))
        staffMember->GetTransform().SetPosition(point->Position());
}

// ---------------------------------------------------------------- joining and leaving

StaffMember* StaffManager::AddNewStaffMember(SavedStaffMember* staffMember, bool force) {
    if (staffMember == nullptr) {
        Qev::ConsoleLog::PrintError("Attempt to add null staff member");
        return nullptr;
    }
    // Without a hiring manager there is counted to be no room. Force overrides this check, but not
    // the need for an unused character below.
    const bool room = StaffCollaborationManager::Exist() && StaffCollaborationManager::instance->CanAddAnotherStaffMember();
    if (!room && !force) {
        Qev::ConsoleLog::PrintError("Not enough room for another staff member");
        return nullptr;
    }
    // Dropping references to destroyed characters first ensures that the front entry taken below
    // is a live one.
    std::erase_if(unusedLabStaffMembers, [](const Engine::Ref<StaffMember>& m) { return !m; });
    if (unusedLabStaffMembers.empty()) {
        Qev::ConsoleLog::PrintError("Not staff members in the scene to add new staff member");
        return nullptr;
    }
    const std::string name = staffMember->StaffMember() ? staffMember->StaffMember()->FullName() : std::string();
    Qev::ConsoleLog::Print("Initializing staff member " + name + " in staff manager");
    StaffMember* character = unusedLabStaffMembers.front().Get();
    // Shown before it is placed: an inactive character could not take an idle point.
    if (character->dragAndDrop)
        character->dragAndDrop->Appear();
    else
        character->GetNode().SetActive(true);
    InitializeStaffMember(character, staffMember);
    // The record joins the employment list before the count and the mean are refreshed further
    // down, so both include the new person.
    employedStaffMembers.push_back(staffMember);
    unusedLabStaffMembers.erase(unusedLabStaffMembers.begin());
    RebuildStaffMenu();
    AnalyticsWrapper::SendDesignEventUpdate("STAFF", "ADD", name, Now());
    UpdateStaffTracker();
    UpdateGlobalHappinessValue(false);
    return character;
}

void StaffManager::EmptyCharacter(StaffMember* labStaffMember) {
    // Taken before anything is cleared, because the station, the station's idle place and the lab
    // idle point are each released by definition.
    StaffMemberDataAsset* definition = labStaffMember->Definition();
    if (Lab::Station::LabStationManager::Exist()) {
        auto& stations = *Lab::Station::LabStationManager::instance;
        if (Lab::Station::BaseLabStation* station = stations.GetLabStation(labStaffMember))
            station->RemoveStaff(definition, true, false);
        // One idling by a station holds a place and an entry there, not a lab idle point.
        if (labStaffMember->CurrentActivity() == StaffMemberActivity::IdleByStation)
            if (Lab::Station::BaseLabStation* last = stations.GetLabStation(labStaffMember->lastStationInteractedWith))
                last->UnassignFromIdle(definition);
    }
    // Read while the old activity is still set; the reset to Idle further down would make everyone
    // look like the holder of a lab idle point.
    if (labStaffMember->CurrentActivity() == StaffMemberActivity::Idle) UnassignStaffMemberFromIdlePoint(definition);
    // Its boost goes with its record.
    labStaffMember->usingBoost = false;
    labStaffMember->staffMember = nullptr;
    labStaffMember->initializedStats = false;
    // Run again with no record bound, so that the character settles into its empty state before it
    // is hidden.
    labStaffMember->InitializeStaffMember();
    labStaffMember->currentActivity = StaffMemberActivity::Idle;
    labStaffMember->GetNode().SetActive(false);
}

void StaffManager::UnassignStaffMember(StaffMemberDataAsset* staffMember, StaffMember* labStaffMember) {
    if (staffMember == nullptr || labStaffMember == nullptr) {
        Qev::ConsoleLog::PrintError("Supplied staff member or lab staff member was null");
        return;
    }
    // The pair has to belong together, or a mistaken call would empty the character of someone
    // else.
    if (labStaffMember->Definition() != staffMember) {
        Qev::ConsoleLog::PrintError("Staff member was not assigned to lab staff member");
        return;
    }
    // Empties the character and no more: the employment list and the pool of unused characters are
    // changed by RemoveStaffMember, not here.
    EmptyCharacter(labStaffMember);
}

bool StaffManager::RemoveStaffMember(SavedStaffMember* staffMember) {
    if (staffMember == nullptr) {
        Qev::ConsoleLog::PrintError("Supplied staff member was null");
    } else {
        for (const auto& member : labStaffMembers) {
            // Matches on the record itself, so exactly the character showing this record is
            // emptied.
            if (!member || member->StaffSettings() != staffMember) continue;
            EmptyCharacter(member.Get());
            // Returned to the back while hiring takes from the front, so the character that has
            // waited longest is reused first.
            unusedLabStaffMembers.push_back(member);
            break;
        }
        // Done outside the loop, so a record that no character is showing is still removed from
        // employment.
        std::erase(employedStaffMembers, staffMember);
        RebuildStaffMenu();
    }
    UpdateStaffTracker();
    UpdateGlobalHappinessValue(false);
    return true;
}

// ---------------------------------------------------------------- everyone at once

void StaffManager::UpdateAllStaffHappiness(float changeAmmount) {
    for (StaffMember* member : MembersWithRecords()) member->UpdateHappiness(changeAmmount, false);
}

void StaffManager::UpdateGlobalHappinessValue(bool force) {
    if (!SharedVariablesManager::Exist()) return;
    Qev::Variables::FloatVariable* shared = SharedVariablesManager::instance->StaffHappiness();
    if (shared == nullptr) return;
    float total = 0.0f;
    int count = 0;
    // Takes the plain mean over members with a record, the player included: 0.4, 0.6 and 0.8 give
    // 0.6. Pooled characters have no record and do not weigh on it.
    for (const auto& member : labStaffMembers) {
        if (!HasRecord(member.Get())) continue;
        total += member->Happiness();
        ++count;
    }
    // With nobody to count, the shared value keeps its last mean and a division by zero is
    // avoided.
    if (count == 0) return;
    const float mean = total / static_cast<float>(count);
    if (force)
        shared->ForceSetValue(mean);
    else
        shared->Value(mean);
}

void StaffManager::ApplyBoost(float ammount) {
    // Reaches those who hold a record at this moment; EmptyCharacter clears the boost of anyone
    // who leaves.
    for (StaffMember* member : MembersWithRecords()) member->ApplyBoost(ammount);
}

void StaffManager::RemoveBoost() {
    for (StaffMember* member : MembersWithRecords()) member->RemoveBoost();
}

// ---------------------------------------------------------------- stories, home and night

void StaffManager::OutOfEnergyStaffMember(StaffMember* staffMember) {
    // When no dialogue can start, nothing below happens, the analytics event included.
    if (!Story::StoryManager::Exist() || !Story::StoryManager::instance->CanStartDialogue()) return;
    Story::StoryData* onScreen = nullptr;
    // A story meant for an open menu takes precedence over the other lists. If no menu is open or
    // that list is empty, this stays null and the choice falls to the member's own case.
    if (hamburgerMenu && hamburgerMenu->ActiveMenu() != Lab::NewHamburgerMenu::MenuButtons::NULL_)
        onScreen = PickStory(onScreenOutOfEnergy);
    if (staffMember != nullptr && staffMember->Definition() != nullptr) {
        StaffMemberDataAsset* definition = staffMember->Definition();
        std::string role = "COLABERATOR";
        std::optional<Story::StoryData> story;
        if (staffMember->IsPlayerCharcter()) {
            role = "USER_PLAYER";
            if (const Story::StoryData* pick = onScreen ? onScreen : PickStory(userRunOutOfEnergy)) {
                // A copy is changed, so the authored story keeps its own staff settings.
                story = pick->Clone();
                story->requiresStaffMember = false;
            }
        } else if (onScreen != nullptr || !(userStaffMember && userStaffMember->IsUpgrading())) {
            // Reached with a menu story, or while the player is not upgrading. A collaborator
            // running out during the player's upgrade, with no menu story, gets the list in the
            // last branch instead.
            if (const Story::StoryData* pick = onScreen ? onScreen : PickStory(colaberatorsRunOutofEnergy)) {
                story = pick->Clone();
                story->requiresStaffMember = true;
                story->requiredStaffMember = definition;
            }
        } else if (Story::StoryData* pick = PickStory(collaboratorRunOutOfEnergyNoStaff)) {
            // The authored story itself is played, its person filled in.
            pick->requiredStaffMember = definition;
            story = *pick;
        }
        AnalyticsWrapper::SendDesignEventUpdate("STAFF", "ENERGY", "OUT_OF_ENERGY", role, definition->FullName(), Now());
        // An empty story list leaves this unset: the event has been sent, but no dialogue starts.
        if (story) Story::StoryManager::instance->InitStory(*story, false, {}, 0.0f);
    }
    Story::StoryManager::instance->AddTimeToQueuedEvents();
}

void StaffManager::SendStaffMemberHome(StaffMember* staffMember) {
    if (staffMember == nullptr) return;
    AnalyticsWrapper::SendDesignEventUpdate("STAFF", "SEND_HOME", staffMember->IsPlayerCharcter() ? "USER_PLAYER" : "COLABERATOR",
                                            staffMember->Name(), Now());
    // Keeps the member out of GetRandomStaffMemberFromLab until OnDayStart clears the flag.
    staffMember->hasBeenSentHomeEarly = true;
    staffMember->GoHome(fadeStaffHomeTime);
}

void StaffManager::OnNightStart() {
    for (const auto& member : labStaffMembers)
        if (member && member->GetNode().IsActiveInHierarchy()) member->GoHome(fadeStaffHomeTime);
    const float night = DaySimulator::Exist() ? DaySimulator::instance->lengthOfNight : 0.0f;
    // The return starts one fade before the night ends, so that it finishes with the night: a
    // night of 10 and a fade of 2 bring everyone back from 8 to 10.
    Qev::SceneBehaviourExtensions::Invoke(this, [this] { StaffComeBackToWork(); }, night - fadeStaffHomeTime);
}

void StaffManager::StaffComeBackToWork() {
    // Inactive characters are skipped, so the hidden ones in the pool are not brought into the
    // lab.
    for (const auto& member : labStaffMembers)
        if (member && member->GetNode().IsActiveInHierarchy()) member->ComeInToWork(fadeStaffHomeTime);
}

void StaffManager::OnDayStart() {
    // Hidden characters are reset too, so one taken from the pool later does not carry an old
    // flag.
    for (const auto& member : labStaffMembers)
        if (member) member->hasBeenSentHomeEarly = false;
}

// ---------------------------------------------------------------- portraits

void StaffManager::VisualShowCurrentStaff() {
    if (!headRendererController) return;
    std::vector<StaffMemberDataAsset*> shown;
    // Follows the order of employment, with the player's record first, so shuffling the characters
    // does not rearrange the portraits.
    for (SavedStaffMember* record : employedStaffMembers)
        if (record != nullptr) shown.push_back(record->StaffMember());
    headRendererController->SetStaff(shown);
}

void StaffManager::VisualShowPotentialStaff() {
    // Without a hiring manager there are no candidates to ask for, and the renderer is left with
    // the staff it has.
    if (!headRendererController || !StaffCollaborationManager::Exist()) return;
    headRendererController->SetStaff(StaffCollaborationManager::instance->PotentialCollaborationStaff());
}

}  // namespace Vornel::Staff
