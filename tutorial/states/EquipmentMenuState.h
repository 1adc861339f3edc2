#pragma once

#include "engine/core/Event.h"
#include "progression/story/StoryData.h"
#include "tutorial/TutorialState.h"

namespace Vornel::Tutorial {

// A short look at the equipment menu: every station opens, EQUIPMENT alone is shown, and closing
// the menu after a look moves on. Not in this game's chain; a chain may hold it.
class EquipmentMenuState : public TutorialState {
public:
    bool ValidationCheck() override;
    void Enter() override;
    void Exit() override;
    void VisitFields(Engine::FieldVisitor& v) override;

    Story::StoryData howToOpenEquipmentScreenTutroial{};
    Story::StoryData buyEquipmentScreenTutroial{};

private:
    void StartStory();
    void FinishStoryAndGoOn();

    Engine::Subscription menuOpened_{};
    Engine::Subscription menuClosed_{};
};

}  // namespace Vornel::Tutorial
