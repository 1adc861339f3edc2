/*
 * Runs a second project from offer to reward, with a collaborator joining on the way.
 * SelectProject is the hinge: it is tried each time the research menu closes, and goes on only
 * when a project is active. It lets the clock run and MoveToNextState pauses it again, so those
 * two calls belong together. An unattended run selects the project, places the staff and collects
 * the reward itself.
 */
#include "tutorial/states/IntroduceSecondStaffMemeber.h"

#include "engine/data/Assets.h"
#include "lab/clock/DaySimulator.h"
#include "lab/stations/FeedingLabStation.h"
#include "progression/projects_ui/ResearchProjectUI.h"
#include "progression/quests/QuestManager.h"
#include "progression/story/StoryManager.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMember.h"
#include "tutorial/states/TutorialLab.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(IntroduceSecondStaffMemeber);

using namespace TutorialLab;

namespace {
Quests::QuestManager* Projects() { return Quests::QuestManager::Exist() ? Quests::QuestManager::instance.Get() : nullptr; }
}  // namespace

void IntroduceSecondStaffMemeber::Enter() {
    TutorialState::Enter();
    if (auto* projects = Projects()) projects->ForceIntoAvailableQuestList(twoStaffProject.Get());
    auto* menu = Lab::ResearchProjects::ResearchProjectUI::Current();
    if (menu != nullptr) {
        menu->swapToCurrentProjectAfterProjectSelected = true;
        menuClosed_ = menu->onUIClose.Add(Guarded([this] { SelectProject(); }));
    }
    if (Lab::LabHud* hud = Hud()) {
        hud->BringBorderOnScreen();
        // Nothing else says where the new project is.
        hud->ShowMenuButton(Lab::MenuButtons::ResearchProjects, true, {});
    }
    WhenUnattended([this] {
        // The order matters: SelectProject returns at once when no project is active, so the
        // selection has to come first. It is called directly because nobody is there to close the
        // menu.
        if (auto* projects = Projects()) projects->SelectQuest(twoStaffProject.Get(), true);
        SelectProject();
    });
}

void IntroduceSecondStaffMemeber::SelectProject() {
    Quests::QuestManager* projects = Projects();
    // Returning before the reset below keeps menuClosed_ listening: a player who closes the menu
    // without taking a project gets another chance at the next close.
    if (projects == nullptr || !projects->IsQuestActive()) return;
    menuClosed_.Reset();
    if (Story::StoryManager::Exist()) {
        // The collaborator joins from the story's callback, but the code below does not wait for
        // it: the station opens and the clock is released without regard to how far the story has
        // got.
        PlayStory(introduceCollaberatorStoryData, [this] {
            if (Staff::StaffCollaborationManager::Exist())
                Staff::StaffCollaborationManager::instance->ForceAddStaff(staffMemberToAdd.Get());
        });
    }
    if (auto* stations = Stations())
        if (Lab::Station::BaseLabStation* medium = stations->MediumLabStation()) medium->HasBeenUnlocked(true);
    // The project is worked at a station: the clock runs until its reward is claimed.
    if (DaySimulator::Exist()) DaySimulator::instance->TutorialUnPause();
    rewardCollected_ = projects->onQuestRewardCollection.Add(Guarded([this] { MoveToNextState(); }));
    WorkOnTheProjectUnattended();
}

void IntroduceSecondStaffMemeber::MoveToNextState() {
    rewardCollected_.Reset();
    projectDone_.Reset();
    if (DaySimulator::Exist()) DaySimulator::instance->TutorialPause();
    // Waits delayBeforeNextQuest, 0.2 seconds by default, with both subscriptions already dropped,
    // so nothing can ask for the next state twice in between.
    After(delayBeforeNextQuest, [this] { NextState(); });
}

void IntroduceSecondStaffMemeber::WorkOnTheProjectUnattended() {
    if (!IsUnattended()) return;
    // The staff list is read when the delay ends, not when it is set, so a collaborator who has
    // joined by then is sent along too. Members whose node is inactive are passed over.
    After(UNATTENDED_SECONDS, [this] {
        auto* stations = Stations();
        Lab::Station::BaseLabStation* medium = stations != nullptr ? stations->MediumLabStation() : nullptr;
        if (medium != nullptr && Staff::StaffManager::Exist())
            for (const auto& member : Staff::StaffManager::instance->labStaffMembers)
                if (member && member->GetNode().IsActiveInHierarchy() && member->dragAndDrop)
                    member->dragAndDrop->MoveToLabStation(medium);
    });
    // Collecting on completion lets the unattended run leave through rewardCollected_, the same
    // way as a played one.
    if (auto* projects = Projects())
        projectDone_ = projects->onQuestComplete.Add(Guarded([this] {
            // Looked up again, since the manager may be gone by the time the project completes.
            if (auto* projects = Projects()) projects->CollectReward(twoStaffProject.Get());
        }));
}

void IntroduceSecondStaffMemeber::Exit() {
    menuClosed_.Reset();
    rewardCollected_.Reset();
    projectDone_.Reset();
}

void IntroduceSecondStaffMemeber::VisitFields(Engine::FieldVisitor& v) {
    TutorialState::VisitFields(v);
    v("twoStaffProject", twoStaffProject);
    v("introduceCollaberatorStoryData", introduceCollaberatorStoryData);
    v("staffMemberToAdd", staffMemberToAdd);
    v("delayBeforeNextQuest", delayBeforeNextQuest);
}

}  // namespace Vornel::Tutorial
