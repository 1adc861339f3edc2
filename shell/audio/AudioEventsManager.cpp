/*
 * Connects the listed sound events to PlaySFX at creation and disconnects the action listeners at
 * destruction. Both passes walk allAudioEvents under the same conditions, so the list and its
 * entries must not change in between.
 */
#include "shell/audio/AudioEventsManager.h"

#include "presentation/audio/QevAudioManager.h"

namespace Vornel::Audio {

namespace {
constexpr const char* kMethod = "PlaySFX";
}  // namespace

// Adding and removing both build the listener here, so the two carry the same owner and method
// name although the closure is new each time.
GeneratedAction::PlainListener AudioEventsManager::Listener(Engine::Ref<Qev::SimpleAudioEvent> clip) {
    return GeneratedAction::PlainListener(this, kMethod, [this, clip] { PlaySFX(clip.Get()); });
}

void AudioEventsManager::OnCreated() {
    for (const auto& ref : allAudioEvents) {
        const AudioEventData* data = ref.Get();
        // Nothing to play: nothing to listen for.
        if (data == nullptr || !data->associatedAudio) continue;
        if (data->ACTION_GeneratedAction) data->ACTION_GeneratedAction->Add(Listener(data->associatedAudio));
        if (data->EVENT_EventVariable) {
            Engine::Ref<Qev::SimpleAudioEvent> clip = data->associatedAudio;
            // This subscription is handed to Keep, so OnDestroyed deals only with the actions.
            Keep(data->EVENT_EventVariable->onEventVoid.Add([this, clip] { PlaySFX(clip.Get()); }));
        }
    }
}

void AudioEventsManager::OnDestroyed() {
    // One removal for each listener added; an action cleared on the way back to the menu has none.
    for (const auto& ref : allAudioEvents) {
        const AudioEventData* data = ref.Get();
        if (data != nullptr && data->associatedAudio && data->ACTION_GeneratedAction)
            data->ACTION_GeneratedAction->Remove(Listener(data->associatedAudio));
    }
}

// The clip is looked up when the event fires, hence the null check here.
void AudioEventsManager::PlaySFX(const Qev::SimpleAudioEvent* clip) {
    if (clip != nullptr && Qev::QevAudioManager::Exist()) Qev::QevAudioManager::instance->PlaySFX(*clip);
}

void AudioEventsManager::LoadAllSFX() {
    allAudioEvents.clear();
    for (AudioEventData* data : AudioEventData::LoadAll()) allAudioEvents.emplace_back(data);
}

}  // namespace Vornel::Audio
