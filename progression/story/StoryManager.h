#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/singleton/Singleton.h"
#include "progression/story/StoryData.h"

namespace Vornel::Story {

// The one way every story is played. One story plays at a time; a story asked for while another
// plays, or with a delay (in game days), waits in a queue keyed by game time and plays on a later
// tick. The callback runs once the story's view is gone.
//
// Until the story views exist this plays nothing: a story "plays" and finishes in the same call, so
// callers that wait on a story's end are never left waiting.
class StoryManager : public Qev::Singleton<StoryManager> {
public:
    using Callback = std::function<void()>;

    static inline const std::string REPLACE_NAME = "<NAME>";
    static inline const std::string REPLACE_USER_NAME = "<USER_NAME>";
    static inline const std::string REPLACE_USER_LAST_NAME = "<USER_LAST_NAME>";
    static inline const std::string REPLACE_NPC_NAME = "<NPC_NAME>";

    StoryManager() = default;
    ~StoryManager() override = default;

    void InitStory(const StoryData& data, bool isDilemma, Callback methodToCallOnComplete, float delay);

    bool IsStoryBeingPlayed() const { return isStoryBeingPlayed; }
    bool CanStartDialogue() const { return !isStoryBeingPlayed; }
    bool CanStartDilemmaDialogue() const { return !isStoryBeingPlayed; }
    // Keeps other timed events clear of a story about to start.
    void AddTimeToQueuedEvents() {}

    bool isStoryBeingPlayed = false;
    Engine::Event<> OnStoryStart{};
};

}  // namespace Vornel::Story
