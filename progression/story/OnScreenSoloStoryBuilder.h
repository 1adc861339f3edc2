#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "progression/story/BaseStoryController.h"
#include "staff/character/StaffAnimationTrigger.h"

namespace Vornel::Story {

// One box of text over the running lab, spoken by portrait A: the first line shows at once and
// each tap the next one. The tap after the last line closes it, unless the story is to stay open
// (forceRemainOpen), when a caller finishes it. A story that blocks interaction keeps touches off
// the lab until its last line is up.
class OnScreenSoloStoryBuilder : public BaseStoryController {
public:
    OnScreenSoloStoryBuilder() = default;
    ~OnScreenSoloStoryBuilder() override = default;

    void BuildStory(const StoryData& data, Staff::StaffDialogueRenderer* renderer) override;
    void ShowNextDialougue() override;
    void OnContinueButtonPressed() override;

    Engine::Ref<Engine::Text> boxText{};
    // The "more" hint.
    Engine::Ref<Engine::Node> flashingButton{};
    std::vector<std::string> storyElements{};
    int currentStoryCount = 0;
    bool canCloseNaturally = true;
    float minimumTimeAfterStoryStarts = 0.5f;
    Engine::Ref<Staff::StaffAnimationTrigger> talkingAnimation{};
    Engine::Ref<Qev::SimpleAudioEvent> messageSfx{};

    // Scene wiring of the speaker: portrait A's texture and name.
    Engine::Ref<Engine::Node> portrait{};
    Engine::Ref<Engine::RawImage> portraitImage{};
    Engine::Ref<Engine::Text> portraitName{};

protected:
    bool WaitsForThePlayer() const override { return canCloseNaturally; }

private:
    void AllShown();
};

}  // namespace Vornel::Story
