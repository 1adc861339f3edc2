#include "progression/dilemmas/DilemmaManager.h"

#include <utility>

namespace Vornel::Dilemmas {

bool DilemmaManager::TriggerdDilemma(DilemmaDataAssetBase* newDilemma, Callback onDilemmaComplete,
                                     bool isRandomDilemma) {
    (void)newDilemma;
    (void)isRandomDilemma;
    PlayedAtOnce(onDilemmaComplete);
    return true;
}

void DilemmaManager::TriggerDilemmas(std::vector<Engine::Ref<DilemmaDataAssetBase>> storyObject,
                                     Callback onDilemmaComplete) {
    (void)storyObject;
    PlayedAtOnce(onDilemmaComplete);
}

void DilemmaManager::UnlockDilemmaSystem() {}

void DilemmaManager::UnlockDilemma(DilemmaDataAssetBase* dilemma) { (void)dilemma; }

void DilemmaManager::AddTimeToQueuedEvent(float time) { (void)time; }

void DilemmaManager::PlayedAtOnce(const Callback& onDilemmaComplete) {
    onDilemmaStart.Raise();
    if (onDilemmaComplete) onDilemmaComplete();
    onDilemmaCompelete.Raise();
}

}  // namespace Vornel::Dilemmas
