/*
 * Pairs the achievement assets with their saved records and turns reports into progress, log
 * lines, popups and analytics events. OnCreated has to run first: it reads the save, fills the id
 * map, adds missing records and binds each record to its asset. OnStarted then signs in to the
 * game service and shows the count. Reports by kind or key go through ForEachMatch to the
 * per-asset IncrementAchivement or UnlockAchivement, which look the record up by id, change it,
 * raise the asset's onUpdate and pass a completion on to the popup manager.
 */
#include "progression/achievements/AchivementManager.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/core/Scratch.h"
#include "engine/data/Assets.h"
#include "engine/services/GameService.h"
#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/clock/DaySimulator.h"
#include "progression/achievements/AchivementDataAsset.h"
#include "progression/achievements/AchivementPopupManager.h"
#include "progression/achievements/SavedAchievementManager.h"
#include "progression/story/StoryManager.h"

namespace Vornel::Achivements {

namespace {
using Qev::Analytics::AnalyticsWrapper;
// The lab and the staff report through the counter below them; it is this manager while one exists.
[[maybe_unused]] const bool counterLinked = (AchievementCounter::live = []() -> AchievementCounter* {
    // Asked anew at each call, so the counter becomes null when the manager is gone. The
    // assignment itself runs once during static initialization, and the comma's true only gives
    // the constant a value.
    return AchivementManager::Exist() ? AchivementManager::instance.Get() : nullptr;
}, true);
}  // namespace

float AchivementManager::Now() { return DaySimulator::Exist() ? DaySimulator::instance->CurrentDayTime() : 0.0f; }

// ---------------------------------------------------------------- start

void AchivementManager::OnCreated() {
    Singleton<AchivementManager>::OnCreated();
    // A second manager that did not become the instance stops here, so it neither loads nor saves
    // records.
    if (instance.Get() != this) return;
    savedAchievementManager = GetComponent<SaveLoad::SavedAchievementManager>();
    // Whatever order the node's components came in, the saved progress is read before the missing
    // records are added and saved: saving first would write zeros over it.
    if (savedAchievementManager) savedAchievementManager->EnsureLoaded();
    // Needs savedAchievementManager to be set and loaded already, or no missing records would be
    // added and none bound.
    LoadAchivements();
    achivementPopupManager = GetComponent<AchivementPopupManager>();
}

void AchivementManager::LoadAchivements() {
    achivements.clear();
    std::vector<AchivementDataAsset*> assets = Engine::Assets::LoadAll<AchivementDataAsset>(AchivementDataAsset::DATA_LOCATION);
    // In id order, which runs from the first steps in the lab to the last: the menu lists them so.
    std::stable_sort(assets.begin(), assets.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    for (AchivementDataAsset* asset : assets) {
        // If two assets share an id, the later one in the sorted list takes the map entry, while
        // the second AddAchivement finds the id present and adds nothing.
        achivements[asset->id] = asset;
        // Only an id without a record gains one, at the end of the list; stored progress is not
        // touched.
        if (savedAchievementManager) savedAchievementManager->AddAchivement(asset);
    }
    if (!savedAchievementManager) return;
    savedAchievementManager->SaveObject();
    // Comes after the loop because binding looks each id up in the achivements map, and records
    // not found there are dropped. It also comes after the save, which still sees those records.
    savedAchievementManager->Initialize();
}

void AchivementManager::OnStarted() {
    Engine::GameService::Get().Authenticate([this](bool success) { ProcessAuthentication(success); });
    // Shows the completions that came with the save, before anything is reported.
    UpdateCount();
}

void AchivementManager::ProcessAuthentication(bool success) {
    Qev::ConsoleLog::Print(success ? "Social: Authenticate" : "Social: Failed Authenticate");
}

// ---------------------------------------------------------------- lookups

AchivementDataAsset* AchivementManager::GetAchivement(int id) const {
    const auto it = achivements.find(id);
    return it == achivements.end() ? nullptr : it->second.Get();
}

// The pointer leads into the record vector, so use it at once: adding or dropping records can
// leave it dangling.
SavedAchivement* AchivementManager::GetAchivements(const AchivementDataAsset* achivement) const {
    return savedAchievementManager ? savedAchievementManager->GetAchievement(achivement) : nullptr;
}

std::vector<SavedAchivement*> AchivementManager::GetAllAchivements(AchivementLinkedTypeEnum achivement) const {
    return savedAchievementManager ? savedAchievementManager->GetAllAchievements(achivement) : std::vector<SavedAchivement*>{};
}

std::vector<SavedAchivement*> AchivementManager::GetAllAchivements(AchivementDataAssetEnum achivement) const {
    return savedAchievementManager ? savedAchievementManager->GetAllAchievements(achivement) : std::vector<SavedAchivement*>{};
}

std::vector<SavedAchivement>& AchivementManager::SavedAchievements() const {
    if (savedAchievementManager) return savedAchievementManager->SavedAchievements();
    // Handed out empty each time, so nobody keeps what another put in.
    static std::vector<SavedAchivement> none;
    none.clear();
    return none;
}

int AchivementManager::NumberOfCompleteAchivements() const {
    int complete = 0;
    for (const SavedAchivement& record : SavedAchievements()) complete += record.isCompleted ? 1 : 0;
    return complete;
}

void AchivementManager::UpdateCount() {
    if (numberOfAchivementUnlocked) numberOfAchivementUnlocked->text = std::to_string(NumberOfCompleteAchivements());
}

// ---------------------------------------------------------------- reports

bool AchivementManager::IncrementAchivement(AchivementDataAsset* achivement, float ammount) {
    SavedAchivement* record = GetAchivements(achivement);
    if (achivement == nullptr || record == nullptr || record->isCompleted) return false;
    // The setter clamps the sum: at 8 of 10, a report of 5 asks for 13 and stores 10. A negative
    // amount lowers the value, but not below 0.
    record->CurrentValue(record->CurrentValue() + ammount);
    // Exact float equality works because the clamp stores the goal itself once the sum reaches or
    // passes it.
    record->isCompleted = record->CurrentValue() == achivement->incrementalGoal;
    // Raised after value and flag are both set, so listeners read the new state.
    achivement->onUpdate.Raise();
    {
        // Counted every day by the lab: the line is built in a kept buffer.
        Engine::ScratchString line;
        fmt::format_to(std::back_inserter(*line), "{} Increased value by {} now at {}/{}", achivement->achivementName,
                       ammount, record->CurrentValue(), achivement->incrementalGoal);
        Qev::ConsoleLog::Print(*line);
    }
    if (record->isCompleted) {
        AnalyticsWrapper::SendDesignEventUpdate(ACHIVEMENT_ANALYTICS_TOP_LEVEL_EVENT,
                                                achivement->type ? achivement->type->GetName() : std::string(),
                                                achivement->GetName(), Now());
        Qev::ConsoleLog::Print(achivement->achivementName + " is now completed");
        Completed(*achivement);
    }
    UpdateCount();
    return false;
}

bool AchivementManager::UnlockAchivement(AchivementDataAsset* achivement) {
    SavedAchivement* record = GetAchivements(achivement);
    if (achivement == nullptr || record == nullptr || record->isCompleted) return false;
    record->CurrentValue(1.0f);
    // Set directly and not by comparing with the goal, so an unlock completes the achievement
    // whatever its goal is; the 1 stored above is still clamped to that goal.
    record->isCompleted = true;
    achivement->onUpdate.Raise();
    Completed(*achivement);
    // Only an unlock starts the story; a goal reached through IncrementAchivement does not pass
    // here.
    if (achivement->hasStoryEvent && Story::StoryManager::Exist())
        Story::StoryManager::instance->InitStory(achivement->storyOnComplete, false, {}, 0.0f);
    AnalyticsWrapper::SendDesignEventUpdate(ACHIVEMENT_ANALYTICS_TOP_LEVEL_EVENT,
                                            achivement->type ? achivement->type->GetName() : std::string(),
                                            achivement->GetName(), Now());
    Qev::ConsoleLog::Print(achivement->GetName() + " has been unlocked");
    UpdateCount();
    return true;
}

void AchivementManager::Completed(AchivementDataAsset& achivement) {
    // Whether the popup shows now or waits is decided there; without a popup manager the
    // completion still counts.
    if (achivementPopupManager) achivementPopupManager->PlayOrQueueAnimation(&achivement);
}

// The kind and key forms walk the records by index and only those there at the start: a
// completion's listeners may report more, or add records and so move the others.
template <class Key, class Act>
void AchivementManager::ForEachMatch(Key key, Act act) {
    // With 5 records at the start, a sixth added by a listener is not visited in this pass.
    const std::size_t count = SavedAchievements().size();
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched again each turn and checked against its present size, since the list may also
        // have shrunk during the last act.
        std::vector<SavedAchivement>& records = SavedAchievements();
        if (i >= records.size()) return;
        // A match has a bound asset, so act gets no null. It is given the asset and not the
        // record, because the record may move while act runs.
        if (SaveLoad::SavedAchievementManager::Matches(records[i], key)) act(records[i].Achievement());
    }
}

void AchivementManager::IncrementAchivement(AchivementLinkedTypeEnum achivement, float amount) {
    // The pointer argument picks the per-asset overload, so this does not call itself.
    ForEachMatch(achivement, [&](AchivementDataAsset* asset) { IncrementAchivement(asset, amount); });
}

void AchivementManager::IncrementAchivement(AchivementDataAssetEnum achivement, float ammount) {
    ForEachMatch(achivement, [&](AchivementDataAsset* asset) { IncrementAchivement(asset, ammount); });
}

void AchivementManager::UnlockAchivement(AchivementLinkedTypeEnum achivement) {
    ForEachMatch(achivement, [&](AchivementDataAsset* asset) { UnlockAchivement(asset); });
}

void AchivementManager::UnlockAchivement(AchivementDataAssetEnum achivement) {
    ForEachMatch(achivement, [&](AchivementDataAsset* asset) { UnlockAchivement(asset); });
}

// ---------------------------------------------------------------- listeners and the device

void AchivementManager::ClearAchivementInvokes() {
    // Walks the records and not the id map, so an asset is reached only through a record bound to
    // it.
    for (SavedAchivement& record : SavedAchievements()) {
        if (record.Achievement() == nullptr) {
            Qev::ConsoleLog::PrintWarning("Could not remove all from record " + std::to_string(record.id));
            continue;
        }
        record.Achievement()->onUpdate.Clear();
    }
}

void AchivementManager::UnlockedAchivementOnDevice(SavedAchivement& achivement) {
    const std::string name = achivement.Achievement() != nullptr ? achivement.Achievement()->GetName() : std::to_string(achivement.id);
    // The callback owns a copy of the name, so it needs neither the record nor the asset when the
    // answer comes.
    Engine::GameService::Get().ReportProgress(achivement.GetID(), 100.0, [name](bool success) {
        Qev::ConsoleLog::Print(name + (success ? " has been unlocked on device" : " failed to be  unlocked on device"));
    });
}

void AchivementManager::IncrementAchivementOnDevice(SavedAchivement& achivement) {
    (void)achivement;
    Qev::ConsoleLog::PrintError("No Andriod implmentation for incresing ammount ");
}

}  // namespace Vornel::Achivements
