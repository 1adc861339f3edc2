/*
 * Decides when a random dilemma falls due, picks a candidate and hands it to the dilemma screen.
 * Each day-clock update runs TimeUpdate, which goes through PlayRandomDilemma and
 * PickRandomDilemma to TriggerdDilemma once the drawn time has passed. playingDilemma links start
 * and end: it is set before the screen is asked and cleared by the completion, or at once when the
 * start is refused, and while it is set the schedule starts nothing else. The candidates must be
 * loaded before the start step shuffles them. Direct calls to TriggerdDilemma or TriggerDilemmas
 * bypass both the schedule and the eligibility check.
 */
#include "progression/dilemmas/DilemmaManager.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/ListExtension.h"
#include "lab/actions/GeneratedActionManager.h"
#include "lab/clock/DaySimulator.h"
#include "progression/dilemmas/DilemmaDataAssetBase.h"
#include "progression/dilemmas/DilemmaUIController.h"
#include "progression/story/StoryManager.h"
#include "base/audio/LabMusic.h"
#include "base/debug/DebugTools.h"
#include "shell/hud/NewHamburgerMenu.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Dilemmas {

// Without a day simulator the time reads 0, so a drawn time is then just the length of the wait.
float DilemmaManager::Now() { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }

// Away means that the player's own staff member is upgrading. With no staff manager or no player
// member yet, the player counts as present.
bool DilemmaManager::IsPlayerAway() {
    if (!Staff::StaffManager::Exist()) return false;
    const Staff::PlayerStaffMember* player = Staff::StaffManager::instance->userStaffMember.Get();
    return player != nullptr && player->IsUpgrading();
}

// ---------------------------------------------------------------- parameters

void DilemmaManagerParameters::OnStarted() {
    if (!dilemmaController) Qev::ConsoleLog::PrintError("Dilemma controller variable not assigned in DilemmaManagerParameters");
    if (!hamburgerMenu) Qev::ConsoleLog::PrintError("Hamburger menu variable not assigned in DilemmaManagerParameters");
}

void DilemmaManagerParameters::TestDebugDilemma() {
    if (DEBUG_testDilemma && DilemmaManager::Exist())
        DilemmaManager::instance->TriggerdDilemma(DEBUG_testDilemma.Get(), {}, true);
}

// Looks the settings up on the same node once and keeps them. The result is null when the node has
// none, so callers check it.
DilemmaManagerParameters* DilemmaManager::DilemmaParameters() {
    if (!dilemmaParameters) dilemmaParameters = GetComponent<DilemmaManagerParameters>();
    return dilemmaParameters.Get();
}

// Being const, this cannot store the settings it finds, so it repeats the lookup until
// DilemmaParameters has kept them. With no settings or no screen the answer is -1, the same as
// before any choice.
int DilemmaManager::LastChoice() const {
    const DilemmaManagerParameters* parameters =
        dilemmaParameters ? dilemmaParameters.Get() : GetComponent<DilemmaManagerParameters>();
    const DilemmaUIController* screen = parameters != nullptr ? parameters->dilemmaController.Get() : nullptr;
    return screen != nullptr ? screen->LastChoice() : -1;
}

// ---------------------------------------------------------------- start

void DilemmaManager::OnCreated() {
    SaveableSingleton<DilemmaManager>::OnCreated();
    // A second manager that did not become the instance stops here and loads no candidates.
    if (instance.Get() != this) return;
    LoadDilemmas();
    hasBeenInilized = true;
}

// Loads only if creation has not done so. A second load would clear both lists, undoing unlocks
// and bringing back candidates already taken.
void DilemmaManager::OnTimeInitlizeation() {
    if (hasBeenInilized) return;
    LoadDilemmas();
    hasBeenInilized = true;
}

void DilemmaManager::LoadDilemmas() {
    potentialDilemmas.clear();
    lockedDilemmas.clear();
    // The lock flag alone decides the list here. Main-story scenes and entries without a dilemma
    // go in too and are turned down later by IsEligible.
    for (DilemmaDataAssetBase* dilemma : Engine::Assets::LoadAll<DilemmaDataAssetBase>(DilemmaDataAssetBase::DILLEMIA_FOLDER))
        (dilemma->isLockedByDefult ? lockedDilemmas : potentialDilemmas).emplace_back(dilemma);
}

void DilemmaManager::OnStarted() {
    // Fetches the settings first, because DrawNextTime falls back to default waits while
    // dilemmaParameters is empty.
    DilemmaParameters();
    if (DebugTools::IsDilemmaSystemUnlckedFromStart()) {
        dilemiasUnlocked = true;
        DrawNextTime();
    }
    // Zero or less means that no time has been drawn; the field starts at -1. A time above zero is
    // kept.
    if (timeOfNextDilema <= 0.0f) DrawNextTime();
    Qev::ListExtension::Shuffle(potentialDilemmas);
    if (!potentialDilemmas.empty() && potentialDilemmas.front()) savedPlayingDilemma = potentialDilemmas.front()->ID;
    if (DaySimulator::Exist()) Keep(DaySimulator::instance->onUpdateTime.Add([this] { TimeUpdate(); }));
}

// Sets the next due time as an absolute point on the day clock, not as a remaining wait. At time
// 3.0 with a range of 0.5 to 2.5, the dilemma falls due between 3.5 and 5.5.
void DilemmaManager::DrawNextTime() {
    const DilemmaManagerParameters defaults{};
    const DilemmaManagerParameters& parameters = dilemmaParameters ? *dilemmaParameters : defaults;
    const Qev::Variables::RangedFloat& wait = isFirstDilemma ? parameters.timeBeforeFirstDilemma : parameters.timeInBetweenRandomDilemas;
    timeOfNextDilema = Now() + wait.RandomPointBetween();
    isFirstDilemma = false;
}

// ---------------------------------------------------------------- the random schedule

void DilemmaManager::TimeUpdate() {
    if (!dilemiasUnlocked || IsCurrentlyPlayingDilemma()) return;
    if (DaySimulator::Exist() && DaySimulator::instance->IsNightTime()) return;
    // A due dilemma is not lost while it is night or the player is away: the time stays in the
    // past, so the first update that passes these checks plays it.
    if (Now() <= timeOfNextDilema || IsPlayerAway()) return;
    PlayRandomDilemma({});
}

void DilemmaManager::PlayRandomDilemma(Callback onComplete) {
    if (IsPlayerAway()) return;
    playingDilemma = PickRandomDilemma();
    // With no candidate the due time stays as it is, so the next update that passes the checks
    // looks again.
    if (!playingDilemma) return;
    DilemmaDataAssetBase* dilemma = playingDilemma.Get();
    Qev::ConsoleLog::Print("DILEMMA: Starting = " + dilemma->GetName());
    playedDilemmaIDs.push_back(dilemma->ID);
    const bool started = TriggerdDilemma(
        dilemma,
        [this, onComplete] {
            // Cleared before the caller's callback, so that code run from there already finds the
            // schedule free. With no screen this runs before TriggerdDilemma returns.
            playingDilemma.Reset();
            if (onComplete) onComplete();
        },
        true);
    if (started) {
        DrawNextTime();
        return;
    }
    // A refused start never runs the completion, so its work is done here. If playingDilemma
    // stayed set, TimeUpdate would return early from then on. The new time makes the next try wait
    // a full interval.
    playingDilemma.Reset();
    DrawNextTime();
    if (onComplete) onComplete();
}

DilemmaDataAssetBase* DilemmaManager::PickRandomDilemma() {
    // Empty references must go first, since the lines below read every candidate they reach
    // without a check.
    std::erase_if(potentialDilemmas, [](const Engine::Ref<DilemmaDataAssetBase>& d) { return !d; });
    if (!potentialDilemmas.empty() && potentialDilemmas.front()->ID == savedPlayingDilemma)
        Qev::ListExtension::Shuffle(potentialDilemmas);
    // The list size stands for "none found". In that case the first copy loop does nothing and the
    // second copies the whole list, so the order stays unchanged.
    std::size_t chosen = potentialDilemmas.size();
    for (std::size_t i = 0; i < potentialDilemmas.size(); ++i)
        if (IsEligible(*potentialDilemmas[i])) {
            chosen = i;
            break;
        }
    // The ones passed over go to the back in the order they were taken.
    std::vector<Engine::Ref<DilemmaDataAssetBase>> reordered;
    reordered.reserve(potentialDilemmas.size());
    const std::size_t passedOver = std::min(chosen, potentialDilemmas.size());
    // With A, B, C, D and C the first eligible, the new list is D, A, B, followed by C if it can
    // repeat. Candidates not yet looked at thus come before those just passed over.
    for (std::size_t i = chosen + 1; i < potentialDilemmas.size(); ++i) reordered.push_back(potentialDilemmas[i]);
    for (std::size_t i = 0; i < passedOver; ++i) reordered.push_back(potentialDilemmas[i]);
    // Read before the list is replaced below, because the index only fits the old order.
    DilemmaDataAssetBase* pick = chosen < potentialDilemmas.size() ? potentialDilemmas[chosen].Get() : nullptr;
    if (pick != nullptr && pick->canRepeat) reordered.emplace_back(pick);
    potentialDilemmas = std::move(reordered);
    return pick;
}

bool DilemmaManager::IsEligible(const DilemmaDataAssetBase& dilemma) const {
    if (std::find(playedDilemmaIDs.begin(), playedDilemmaIDs.end(), dilemma.ID) != playedDilemmaIDs.end()) return false;
    if (dilemma.isMainStory || !dilemma.hasDilemmaAttached) return false;
    const CareerLevel level = Staff::PlayerStaffMember::GetPlayerCareerLevel();
    if (level < dilemma.minCareerLevel) return false;
    // NOT_SET as the maximum means no upper limit. Both ends of the range are included.
    if (dilemma.maxCareerLevel != CareerLevel::NOT_SET && level > dilemma.maxCareerLevel) return false;
    // The lab's own principal investigator speaks no more once the player is one.
    if (level >= CareerLevel::PI && dilemma.preDilemmaStorySO && dilemma.preDilemmaStorySO->storyData.withPrincipalInvestigator)
        return false;
    // Without the flag the requirements are ignored, and with the flag an empty list passes.
    if (dilemma.hasLinkedVariable)
        for (const auto& requirement : dilemma.requirements)
            if (!requirement.Holds()) return false;
    return true;
}

// More than a test: it can write a staff member into the dilemma's pre-story, so calling it has an
// effect even when the result is ignored.
bool DilemmaManager::CanStartDilemma(DilemmaDataAssetBase& dilemma) {
    if (IsPlayerAway()) return false;
    if (Story::StoryManager::Exist() && !Story::StoryManager::instance->CanStartDilemmaDialogue()) return false;
    const DilemmaManagerParameters* parameters = DilemmaParameters();
    if (parameters != nullptr && parameters->hamburgerMenu &&
        parameters->hamburgerMenu->ActiveMenu() != Lab::NewHamburgerMenu::MenuButtons::NULL_)
        return false;
    if (!dilemma.hasPreDilemmaStory || !dilemma.preDilemmaStorySO) return true;
    Story::StoryData& story = dilemma.preDilemmaStorySO->storyData;
    // A story that wants a random member gets a new one at every call. Otherwise one is drawn only
    // while none is set, and a member named in advance stays.
    if (story.requiresStaffMember && (story.requiresRandomStaffMember || !story.requiredStaffMember)) {
        Staff::StaffMemberDataAsset* member =
            Staff::StaffManager::Exist() ? Staff::StaffManager::instance->GetRandomStaffMemberFromLab() : nullptr;
        if (member == nullptr) return false;
        // This changes the story asset itself, so the member is still there the next time the
        // dilemma is checked.
        story.requiredStaffMember = member;
    }
    return true;
}

// ---------------------------------------------------------------- playing

bool DilemmaManager::TriggerdDilemma(DilemmaDataAssetBase* newDilemma, Callback onDilemmaComplete, bool isRandomDilemma) {
    if (newDilemma == nullptr) {
        Qev::ConsoleLog::PrintError("A null dilemma was asked to play");
        // Whoever waits on it goes on; a random pick is finished by its own caller.
        if (!isRandomDilemma) {
            if (onDilemmaComplete) onDilemmaComplete();
            onDilemmaCompelete.Raise();
        }
        return false;
    }
    if (newDilemma->preDilemmaAction) newDilemma->preDilemmaAction->Invoke();
    if (GeneratedActionManager::Exist()) GeneratedActionManager::instance->SendTrigger("CLOSE_MENU", true);
    // The caller's callback runs before the event, so listeners see whatever the callback has
    // already changed. The closure holds this manager, which must still exist when the screen
    // calls it.
    Callback completion = [this, done = std::move(onDilemmaComplete)] {
        if (done) done();
        onDilemmaCompelete.Raise();
    };
    // The check stands first so that it also runs for direct triggers, whose pre-story may need
    // its staff member filled in. Only a random dilemma is stopped by a refusal.
    if (!CanStartDilemma(*newDilemma) && isRandomDilemma) return false;
    onDilemmaStart.Raise();
    DilemmaManagerParameters* parameters = DilemmaParameters();
    DilemmaUIController* screen = parameters != nullptr ? parameters->dilemmaController.Get() : nullptr;
    if (screen == nullptr) {
        // Nothing can show it: it is over at once, so what waits on it goes on.
        Qev::ConsoleLog::PrintWarning("No dilemma screen for " + newDilemma->GetName());
        completion();
        return true;
    }
    // Undoes the low-pass fade begun below before the completion goes on. The music is looked up
    // again at that moment, because it may have come or gone since the start.
    screen->InitAndShowPreDilemmaStory(newDilemma, [completion] {
        if (LabMusic* music = LabMusic::Live()) music->FadeLowPassFilerOut();
        completion();
    });
    if (Story::StoryManager::Exist()) Story::StoryManager::instance->AddTimeToQueuedEvents();
    if (LabMusic* music = LabMusic::Live()) music->FadeLowPassFilerIn();
    if (Story::StoryManager::Exist()) Story::StoryManager::instance->AddTimeToQueuedEvents();
    return true;
}

// The start event is raised once for the whole group, and a single completion is handed to the
// screen with the list.
void DilemmaManager::TriggerDilemmas(std::vector<Engine::Ref<DilemmaDataAssetBase>> storyObject, Callback onDilemmaComplete) {
    onDilemmaStart.Raise();
    Callback completion = [this, done = std::move(onDilemmaComplete)] {
        if (done) done();
        onDilemmaCompelete.Raise();
    };
    DilemmaManagerParameters* parameters = DilemmaParameters();
    DilemmaUIController* screen = parameters != nullptr ? parameters->dilemmaController.Get() : nullptr;
    if (screen == nullptr) {
        Qev::ConsoleLog::PrintWarning("No dilemma screen for a group of scenes");
        completion();
        return;
    }
    screen->InitAndShowPreDilemmaStory(std::move(storyObject), std::move(completion));
}

// Also accepts a dilemma that was not in the locked list. The shuffle keeps the new one from
// always waiting at the back. A dilemma already played stays ineligible, since its ID remains
// recorded.
void DilemmaManager::UnlockDilemma(DilemmaDataAssetBase* dilemma) {
    if (dilemma == nullptr) return;
    std::erase(lockedDilemmas, Engine::Ref<DilemmaDataAssetBase>(dilemma));
    potentialDilemmas.emplace_back(dilemma);
    Qev::ListExtension::Shuffle(potentialDilemmas);
}

void DilemmaManager::UnlockDilemmaSystem() {
    dilemiasUnlocked = true;
    // The time drawn at start may have passed while the system was off, which would make a dilemma
    // due at the next update, so it is drawn again from now.
    DrawNextTime();
}

void DilemmaManager::AddTimeToQueuedEvent(float time) {
    const float now = Now();
    // At time 5.0 with 0.5 to add, a dilemma due at 5.2 moves to 5.5, while one due at 6.0 stays.
    // An overdue one moves as well. A time not yet drawn is left alone.
    if (timeOfNextDilema > 0.0f && timeOfNextDilema - now < time) timeOfNextDilema = now + time;
}

void DilemmaManager::VisitFields(Engine::FieldVisitor& v) {
    SaveableSingleton<DilemmaManager>::VisitFields(v);
    v("isFirstDilemma", isFirstDilemma);
    v("timeOfNextDilema", timeOfNextDilema);
    v("dilemiasUnlocked", dilemiasUnlocked);
    v("hasBeenInilized", hasBeenInilized);
    v("playedDilemmaIDs", playedDilemmaIDs);
    v("savedPlayingDilemma", savedPlayingDilemma);
}

// ---------------------------------------------------------------- debug list

void DilemmaDebugButton::OnCreated() {
    if (button) Keep(button->onClick.Add([this] { OnButtonPresssed(); }));
}

void DilemmaDebugButton::Init(DilemmaDataAssetBase* dilemma, Engine::Node* menu) {
    linkedDilemma = dilemma;
    dillemaDebugMenu = menu;
    if (dilemmatext && dilemma != nullptr)
        dilemmatext->text = "DEBUG_ID= " + std::to_string(dilemma->ID) + " : (" + dilemma->GetName() + ")";
}

void DilemmaDebugButton::OnButtonPresssed() {
    // Played as a random dilemma, so it can be refused, but without the eligibility check and
    // without being recorded as played. The list hides either way.
    if (DilemmaManager::Exist()) DilemmaManager::instance->TriggerdDilemma(linkedDilemma.Get(), {}, true);
    if (dillemaDebugMenu) dillemaDebugMenu->SetActive(false);
}

}  // namespace Vornel::Dilemmas
