/*
 * Drives the box under a project tab: its slide in and out, the claim button, the goal rows and
 * the height. UpdateQuestData is the centre, run at start, on each selection and on each quest
 * update, and it compares the project's state with isUIOnscreen and isButtonOnScreen so that an
 * animation starts only when something changes. Claiming goes to the quest manager first and then
 * to the tab strip, which decides whether the box stays open. The button slide and the resize each
 * have a routine of their own, stopped before a new one starts.
 */
#include "progression/projects_ui/ResearchRequiermentsBox.h"

#include <cmath>

#include "engine/core/Time.h"
#include "presentation/easing/EasingLerps.h"
#include "presentation/easing/TransformRoutineLerps.h"
#include "progression/projects_ui/QuestSelection.h"
#include "progression/projects_ui/ResearchProjectUI.h"
#include "progression/quests/QuestManager.h"
#include "gameui/LabHud.h"
#include "shell/hud/NewHamburgerMenu.h"

namespace Vornel::UI {

void ResearchRequiermentsBox::OnStarted() {
    if (!anim) anim = GetComponent<Engine::Animator>();
    if (questCompleteButton) Keep(questCompleteButton->onClick.Add([this] { ClaimReward(); }));
    if (Quests::QuestManager::Exist()) {
        questManager = Quests::QuestManager::instance;
        Keep(questManager->onQuestUpdate.Add([this] { UpdateQuestData(); }));
    }
    if (const Lab::LabHud* hud = Lab::LabHud::Live(); !hamburgerMenu && hud != nullptr) hamburgerMenu = hud->MenuBar();
    if (!researchProjectUI) researchProjectUI = Lab::ResearchProjects::ResearchProjectUI::Current();
    UpdateQuestData();
    if (!requiremntUIObjects.empty() && requiremntUIObjects.front())
        elementHeight = requiremntUIObjects.front()->GetHeight();
    if (questInformationButton) Keep(questInformationButton->onClick.Add([this] { ShowMoreInformation(); }));
}

// Null is allowed and slides the box out.
void ResearchRequiermentsBox::SetQuestSelected(Quests::BaseQuestData* quest) {
    currentQuest = quest;
    UpdateQuestData();
}

void ResearchRequiermentsBox::UpdateQuestData() {
    Quests::ActiveQuest* project = questManager && currentQuest ? questManager->GetActiveQuest(currentQuest.Get()) : nullptr;
    // Covers both no selection and a selected project that the manager no longer runs. Returning
    // here leaves the claim button and the rows as they are.
    if (project == nullptr) {
        if (isUIOnscreen) AnimateOut();
        return;
    }
    if (!isUIOnscreen) AnimateIn();
    if (project->IsCompleted()) {
        if (!isButtonOnScreen) AnimateCompleteButtonIn();
    } else if (isButtonOnScreen) {
        AnimateCompleteButtonOut();
    }
    const auto& records = project->RequirementProgressions();
    for (std::size_t i = 0; i < requiremntUIObjects.size(); ++i) {
        OnScreenResearchRequirements* row = requiremntUIObjects[i].Get();
        if (row == nullptr) continue;
        if (i < records.size())
            row->FadeTo(&records[i].Requirement(), static_cast<float>(i) * timeBetweenRequirementReveal);
        else
            row->FadeOut();
    }
    // One element more than there are goals: 3 records ask for the height of 4.
    UpdateBoxHeight(static_cast<int>(records.size()) + 1);
}

void ResearchRequiermentsBox::ShowMoreInformation() {
    if (!researchProjectUI) researchProjectUI = Lab::ResearchProjects::ResearchProjectUI::Current();
    if (!researchProjectUI) return;
    // Must come before the screen opens, since the menu uses the request up while opening. With a
    // null project the menu falls back to its own choice.
    researchProjectUI->QuestToShow(currentQuest.Get());
    if (hamburgerMenu) hamburgerMenu->OpenResearchProjectScreen();
}

void ResearchRequiermentsBox::AnimateIn() {
    isUIOnscreen = true;
    if (!anim) return;
    // Clears the opposite trigger, so that a slide out still waiting to play cannot send the box
    // away again.
    anim->ResetTrigger("MoveOffScreen");
    anim->SetTrigger("MoveOnScreen");
}

void ResearchRequiermentsBox::AnimateOut() {
    isUIOnscreen = false;
    if (!anim) return;
    anim->ResetTrigger("MoveOnScreen");
    anim->SetTrigger("MoveOffScreen");
}

void ResearchRequiermentsBox::SlideCompleteButton(const Engine::Ref<Engine::Node>& to, const Qev::EasingLerp& settings,
                                                  bool hideAtEnd) {
    // Only one slide may move the button. An unfinished slide out would also hide the button at
    // its end, even after it had been called back in.
    awardButtonRoutine.Stop();
    if (!questCompleteButton || !to) return;
    Engine::Ref<Engine::Node> button(&questCompleteButton->GetNode());
    Engine::Ref<ResearchRequiermentsBox> self(this);
    awardButtonRoutine = StartRoutine(Qev::TransformRoutineLerps::LocalPosition(
        button, to->GetTransform().LocalPosition(), buttonAnimateSpeed,
        [self, button, hideAtEnd] {
            if (hideAtEnd && button) button->SetActive(false);
        },
        settings.inoutType, settings.lerpType));
}

void ResearchRequiermentsBox::AnimateCompleteButtonIn() {
    isButtonOnScreen = true;
    if (!questCompleteButton) return;
    // The last slide out ended by switching the node off, so it has to be on before the button can
    // be seen moving.
    questCompleteButton->GetNode().SetActive(true);
    if (canEnableRewardClaimButton) questCompleteButton->SetInteractable(true);
    SlideCompleteButton(questCompletedInTransform, lerpInSettings, false);
}

void ResearchRequiermentsBox::AnimateCompleteButtonOut() {
    isButtonOnScreen = false;
    if (!questCompleteButton) return;
    // Turned off at once, so the button cannot be pressed while it is still sliding away; the node
    // itself is hidden only at the end.
    questCompleteButton->SetInteractable(false);
    SlideCompleteButton(questCompletedOutTransform, lerpOutSettings, true);
}

void ResearchRequiermentsBox::UpdateBoxHeight(int numberOfElements) {
    const float spacing = boxLayoutGroup ? boxLayoutGroup->spacing : 0.0f;
    // With a base of 100, elements of 50, a spacing of 10 and a count of 4, the target is 100 + 4
    // * 60 = 340.
    const float target = baseBoxHeight + static_cast<float>(numberOfElements) * (elementHeight + spacing);
    boxSizeRoutine.Stop();
    boxSizeRoutine = StartRoutine(DoResizeBoxHeight(target));
}

Engine::Routine ResearchRequiermentsBox::DoResizeBoxHeight(float target) {
    if (!requirementsBox) co_return;
    const float initial = requirementsBox->SizeDelta().y;
    const float change = target - initial;
    // Speed is height per second, so the time grows with the distance: from 100 to 340 at 600
    // takes 240 / 600 = 0.4 seconds. An unchanged height gives 0, which skips the loop and its
    // division by the duration.
    const float duration = std::abs(change) / boxAnimateSpeed;
    for (float elapsed = 0.0f; elapsed < duration; elapsed += Engine::Time::DeltaTime()) {
        // The eased value runs from 0 to 1 and passes 1 near the end, so the box overshoots a
        // little and settles back. The width is read anew each frame and left alone.
        const float eased = Qev::EasingLerps::EasingLerp(Qev::EasingLerps::Back, Qev::EasingLerps::EaseOut, elapsed / duration,
                                                         0.0f, 1.0f, 1.0f);
        requirementsBox->SetSizeDelta({requirementsBox->SizeDelta().x, initial + eased * change});
        co_await Engine::NextFrame();
    }
    // The loop stops short of the full duration, so the exact target is set here.
    requirementsBox->SetSizeDelta({requirementsBox->SizeDelta().x, target});
}

void ResearchRequiermentsBox::ClaimReward() {
    if (!questManager) return;
    // The order matters: the strip is asked about other finished projects only after the reward
    // has been collected. If it answers true the box stays open; if collecting fails nothing
    // closes.
    if (questManager->CollectReward(currentQuest.Get()) && !(questSelectionController && questSelectionController->CheckForCompletedQuests()))
        CloseQuest();
}

void ResearchRequiermentsBox::CloseQuest() {
    if (questSelectionController) questSelectionController->CloseQuest();
    // UpdateQuestData returns before its button step once no project is left, so the button is
    // sent out here.
    AnimateCompleteButtonOut();
}

}  // namespace Vornel::UI
