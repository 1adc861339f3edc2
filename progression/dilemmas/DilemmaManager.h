#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/saveload/SaveableSingleton.h"

namespace Vornel::Dilemmas {

class DilemmaDataAssetBase;

// Plays dilemmas: short scenes that end in a choice with an outcome. It also plays the main story's
// groups of scenes one after the other, and schedules random dilemmas once they are unlocked.
//
// There is no dilemma screen yet: a dilemma or a group "plays" and ends in the same call, so the
// caller's completion always runs, and no random dilemma is ever due.
class DilemmaManager : public Qev::SaveableSingleton<DilemmaManager> {
public:
    using Callback = std::function<void()>;

    DilemmaManager() = default;
    ~DilemmaManager() override = default;

    // A dilemma of the random schedule is on screen.
    bool IsCurrentlyPlayingDilemma() const { return false; }
    // The answer picked in the last dilemma, 1 to 3; -1 before any.
    int LastChoice() const { return -1; }

    // Plays one dilemma now; false when a random one may not start.
    bool TriggerdDilemma(DilemmaDataAssetBase* newDilemma, Callback onDilemmaComplete, bool isRandomDilemma);
    // Plays the scenes one after the other (a main-story group).
    void TriggerDilemmas(std::vector<Engine::Ref<DilemmaDataAssetBase>> storyObject, Callback onDilemmaComplete);
    void UnlockDilemmaSystem();
    void UnlockDilemma(DilemmaDataAssetBase* dilemma);
    // Moves a next dilemma due less than `time` days ahead to now + time.
    void AddTimeToQueuedEvent(float time);

    Engine::Event<> onDilemmaCompelete{};
    Engine::Event<> onDilemmaStart{};

private:
    void PlayedAtOnce(const Callback& onDilemmaComplete);
};

}  // namespace Vornel::Dilemmas
