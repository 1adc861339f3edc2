/*
 * Opens and closes a pop-up menu and switches its pages. Opening activates the node and fires the
 * open trigger; closing plays an animation, or deactivates the node at once when no animation
 * could finish the job. The three tab presses share one page switch, which shows the page, tints
 * the highlight and raises that tab's event. An ordinary close is refused while the tutorial holds
 * the lock, but a close by the story is not.
 */
#include "gameui/menus/PopUpMenuEditorController.h"

#include "engine/ui/Image.h"
#include "foundation/log/ConsoleLog.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/menus/SlidingMenuBase.h"

namespace Vornel::UI {

namespace {

bool MenusLockedByTutorial() {
    // With no hook installed, menus count as unlocked.
    return PopUpMenuEditorController::lockedByTutorial != nullptr && PopUpMenuEditorController::lockedByTutorial();
}

void SetShown(const Engine::Ref<Engine::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetTabInteractable(const Engine::Ref<Engine::Node>& tab, bool isInteractable) {
    if (!tab) return;
    if (auto* button = tab->GetComponent<Engine::Button>()) button->SetInteractable(isInteractable);
}

}  // namespace

Engine::Animator* PopUpMenuEditorController::Anim() {
    if (!animator) animator = GetComponent<Engine::Animator>();
    if (!animator) Qev::ConsoleLog::PrintError("Can't find animator attached to " + GetNode().GetName());
    return animator.Get();
}

void PopUpMenuEditorController::HamburgerUI(SlidingMenuBase* value) { hamburgerUI = value; }

void PopUpMenuEditorController::OnCreated() {
    // Puts the menu in a known state with one page shown. Listeners of onOpenTabOne must be added
    // before this to hear it.
    TabOnePressed();
    if (hiddenCloseButton) Keep(hiddenCloseButton->onClick.Add([this] { CloseMenu(false, true, false); }));
    if (closeMenuAction)
        closeMenuAction->Add(GeneratedAction::PlainListener(this, "CloseMenuByStory", [this] { CloseMenuByStory(); }));
}

void PopUpMenuEditorController::OpenMenu() {
    onUIOpen.Raise();
    if (BGFadeMangager::Exist()) BGFadeMangager::instance->FadeToBlack();
    GetNode().SetActive(true);
    if (Engine::Animator* anim = Anim()) {
        // A close trigger left over from an interrupted close could shut the menu again straight
        // away.
        anim->ResetTrigger(CLOSE_TRIGGER);
        anim->SetTrigger(OPEN_TRIGGER);
    }
    SetCloseButtonShown(true);
}

void PopUpMenuEditorController::CloseMenuByStory() {
    PlayCloseAnimation();
    SetCloseButtonShown(false);
    if (hamburgerUI) hamburgerUI->CloseByStory();
    onClosedByStory.Raise();
}

void PopUpMenuEditorController::CloseMenu() { CloseMenu(false, true, false); }

// The flags act separately: (false, true, false) animates, raises onUIClose and clears the
// backdrop, while (true, false, true) hides at once, raises nothing and leaves the backdrop for
// the next menu.
void PopUpMenuEditorController::CloseMenu(bool force, bool fadeBackground, bool isOpeningNewMenu) {
    if (MenusLockedByTutorial()) return;
    if (force)
        GetNode().SetActive(false);
    else
        PlayCloseAnimation();
    if (fadeBackground) onUIClose.Raise();
    if (!isOpeningNewMenu && BGFadeMangager::Exist()) BGFadeMangager::instance->FadeToClear();
    SetCloseButtonShown(false);
}

void PopUpMenuEditorController::PlayCloseAnimation() {
    // A menu that is already hidden has nothing to play.
    if (!GetNode().IsActiveInHierarchy()) return;
    Engine::Animator* anim = Anim();
    // Nothing would ever hide it: it goes now rather than stay up for good.
    if (anim == nullptr || !anim->IsActiveAndEnabled() || !HasCloseClip(*anim)) {
        GetNode().SetActive(false);
        return;
    }
    anim->ResetTrigger(OPEN_TRIGGER);
    anim->SetTrigger(CLOSE_TRIGGER);
}

// Looks for a transition on the close trigger that leads to a state with a clip. The valid flag is
// tested before toIndex is used as an index.
bool PopUpMenuEditorController::HasCloseClip(const Engine::Animator& anim) {
    const Engine::AnimatorController* controller = anim.GetController();
    if (controller == nullptr) return false;
    for (const Engine::AnimatorTransition& transition : controller->transitions) {
        if (transition.trigger != CLOSE_TRIGGER || !transition.valid) continue;
        const auto& state = controller->states[static_cast<std::size_t>(transition.toIndex)];
        if (state.clip) return true;
    }
    return false;
}

void PopUpMenuEditorController::TabOnePressed() { ShowPage(1); }
void PopUpMenuEditorController::TabTwoPressed() { ShowPage(2); }
void PopUpMenuEditorController::TabThreePressed() { ShowPage(3); }

void PopUpMenuEditorController::TabOneInteractable(bool isInteractable) { SetTabInteractable(tab_1, isInteractable); }
void PopUpMenuEditorController::TabTwoInteractable(bool isInteractable) { SetTabInteractable(tab_2, isInteractable); }
void PopUpMenuEditorController::TabThreeInteractable(bool isInteractable) { SetTabInteractable(tab_3, isInteractable); }

void PopUpMenuEditorController::ShowPage(int page) {
    SetShown(page_1, page == 1);
    SetShown(page_2, page == 2);
    SetShown(page_3, page == 3);
    // Values other than 1 and 2 get the third tint and event but only 3 shows a page, so pass 1 to
    // 3.
    const Engine::Color& tint = page == 1 ? page_OneColor : page == 2 ? page_TwoColor : page_ThreeColor;
    if (bg_Highlights)
        if (auto* image = bg_Highlights->GetComponent<Engine::Image>()) image->SetColor(tint);
    Engine::Event<>& opened = page == 1 ? onOpenTabOne : page == 2 ? onOpenTabTwo : onOpenTabThree;
    // Raised last, so listeners find the new page already shown.
    opened.Raise();
}

void PopUpMenuEditorController::SetCloseButtonShown(bool shown) {
    if (hiddenCloseButton) hiddenCloseButton->GetNode().SetActive(shown);
}

}  // namespace Vornel::UI
