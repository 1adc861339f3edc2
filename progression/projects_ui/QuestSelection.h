#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vornel::Lab {
class NewHamburgerMenu;
}
namespace Vornel::Quests {
class BaseQuestData;
class QuestManager;
}

namespace Vornel::UI {

class ResearchRequiermentsBox;

// The project tabs on the lab screen, one per running-project slot. Tapping a tab opens the
// requirement box under it with that project (tapping it again closes it); a finished project
// opens its own tab by itself; with nothing running a tab opens the project menu instead.
class QuestSelection : public Engine::Component {
public:
    struct QuestDisplayButton {
        Engine::Ref<Engine::Button> button{};
        Engine::Ref<Engine::Text> titleText{};
        // The tab's picture: the project's kind while a project runs in the slot, else the empty one.
        Engine::Ref<Engine::Image> icon{};
    };

    void OnStarted() override;

    float ParentWidth() const;
    bool CheckForCompletedQuests();
    void InitiatlizeButtons();
    void ButtonSelected(std::size_t tab, int questNumber, bool canClose);
    void PositionRequirementsBox(glm::vec3 position);
    void OpenQuest(int questNumber);
    void CloseQuest();
    // The tabs' strip shown or hidden (an open requirement box is closed first).
    void ShowTabs(bool shown);
    void RefreshButtons();
    int SelectedPage() const { return selectedPage; }

    std::vector<QuestDisplayButton> questButtons{};
    Engine::Ref<ResearchRequiermentsBox> questRequrementsDisplay{};
    float questRequirementsLerpSpeed = 2500.0f;
    // The lab HUD's menu bar when not set.
    Engine::Ref<Lab::NewHamburgerMenu> hamburgerMenu{};
    Engine::Ref<Quests::QuestManager> questManager{};
    Engine::Ref<Engine::Animator> uiAnimator{};
    Engine::RoutineHandle boxPositionRoutine{};
    int selectedPage = -1;
    float buttonWidth = 220.0f;
    Engine::Ref<Engine::Sprite> emptyTabIcon{};

private:
    // Each tab's picture and shade from the running projects.
    void DrawTabs();
    // Closes the open tab and its box without opening anything else.
    void ClearSelection();
    // An open tab whose project has gone (run out of time, aborted, claimed) is closed.
    void ForgetGoneProject();

    // The project of the open tab, so a tab whose project went can be told from a live one.
    Engine::Ref<Quests::BaseQuestData> selectedQuest_{};
};

}  // namespace Vornel::UI
