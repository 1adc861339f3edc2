/*
 * Serves as the lab HUD's hub: it sends touches on scene objects on to them, moves the border off
 * and on, and reveals menu buttons. Each frame the touches are read; a landing finger is cast into
 * the scene and remembered with the object it hit, so that its lift can find that object again.
 * Border moves set an animator trigger, then note the new state and raise the matching event. The
 * tutorial's start and end move the border themselves, while isInTutorial turns away the ordinary
 * move requests.
 */
#include "shell/hud/LabUIManager.h"

#include <memory>
#include <utility>

#include <limits>

#include "engine/core/Messages.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "foundation/log/ConsoleLog.h"
#include "tutorial/hand/TutorialHand.h"

namespace Vornel::Lab {

namespace {
// The lab, the projects, the stories and the tutorial sit below the hub and reach it through this.
[[maybe_unused]] const bool hudLinked = (LabHud::live = []() -> LabHud* {
    // The hub is looked up at each call, so callers get null while no manager exists.
    return LabUIManager::Exist() ? LabUIManager::instance.Get() : nullptr;
}, true);
}  // namespace

bool LabUIManager::IsMenuOpen() const {
    const NewHamburgerMenu* bar = hamburgerUI.Get();
    return bar != nullptr && bar->ActiveMenu() != NewHamburgerMenu::MenuButtons::NULL_;
}

void LabUIManager::OnCreated() {
    Singleton<LabUIManager>::OnCreated();
    canvas = GetComponent<Engine::Canvas>();
    presses_.reserve(10);
}

void LabUIManager::OnFrame() { RelayTouches(); }

Engine::Node* LabUIManager::HitUnder(glm::vec2 windowPoint) const {
    Engine::Camera* camera = canvas && canvas->worldCamera ? canvas->worldCamera.Get() : Engine::Camera::Main();
    if (camera == nullptr) return nullptr;
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::ToScreenPoint(windowPoint));
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, hit, std::numeric_limits<float>::max(), pointerDownUpLayerMask)) return nullptr;
    return hit.GetNode();
}

void LabUIManager::RelayTouches() {
    if (pointerDownUpLayerMask == 0) return;
    const int count = Engine::Input::TouchCount();
    for (int i = 0; i < count; ++i) {
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        if (touch.phase == Engine::TouchPhase::Began) {
            Engine::Node* node = HitUnder(touch.position);
            // A finger that lands on nothing is not remembered, so its lift sends no message.
            if (node == nullptr) continue;
            Qev::ConsoleLog::Print("hit " + node->GetName(), Qev::VerboseLevel::DEBUG);
            presses_.push_back({touch.fingerId, node});
            Engine::SendMessage(*node, kPointerDown);
        } else if (touch.phase == Engine::TouchPhase::Ended) {
            for (std::size_t p = 0; p < presses_.size(); ++p) {
                if (presses_[p].fingerId != touch.fingerId) continue;
                // The node is copied and its entry erased before the message goes out, so the
                // receiver runs with the list already up to date.
                Engine::Ref<Engine::Node> pressed = presses_[p].node;
                presses_.erase(presses_.begin() + static_cast<std::ptrdiff_t>(p));
                if (pressed) Engine::SendMessage(*pressed, kPointerUp);
                break;
            }
        } else if (touch.phase == Engine::TouchPhase::Canceled) {
            // A cancelled touch sends no kPointerUp; the press is just forgotten, so a finger id
            // used again starts afresh.
            std::erase_if(presses_, [&](const Press& press) { return press.fingerId == touch.fingerId; });
        }
    }
}

void LabUIManager::MoveBorderUIOffScreen() {
    if (isInTutorial) return;
    TriggerBorder("MoveOffScreen");
    BorderOnScreen(false);
}

void LabUIManager::MoveBorderUIOnScreen() {
    if (isInTutorial) return;
    TriggerBorder("MoveOnScreen");
    BorderOnScreen(true);
}

void LabUIManager::SetUpTutorialUI() {
    TriggerBorder("MoveOffScreen");
    BorderOnScreen(false);
    // Set last, so listeners to the event raised above still see the flag as false.
    isInTutorial = true;
}

void LabUIManager::EndTutorialUI() {
    if (menuButtons) menuButtons->ShowAllButtons();
    TriggerBorder("MoveOnScreen");
    BorderOnScreen(true);
    isInTutorial = false;
}

void LabUIManager::BorderOnScreen(bool onScreen) {
    // Noted before the event, so a listener that asks IsBorderOnScreen gets the new state.
    borderOnScreen_ = onScreen;
    (onScreen ? surroundUIOnScreen : surroundUIOffScreen).Raise();
}

void LabUIManager::ShowMenuButton(NewHamburgerMenu::MenuButtons buttonToShow, bool showTapTutorial,
                                  Callback onButtonClicked) {
    if (menuButtons) menuButtons->ShowSpecificButton(buttonToShow);
    ShowMenuButtons();
    if (!showTapTutorial || !menuButtons) return;
    Engine::Button* button = menuButtons->GetButton(buttonToShow);
    // Without a button or a hand there is no tap to teach, and onButtonClicked is not attached
    // either.
    if (button == nullptr || !Tutorial::TutorialHand::Exist()) return;
    Tutorial::TutorialHand::instance->PlayTapAction(button->GetComponent<Engine::RectTransform>());
    // Once only: after the first click the button is left to its own listeners.
    auto fired = std::make_shared<bool>(false);
    // The listener stays on the button after firing, and each call here adds one with its own
    // flag; the flag is shared because the listener may be copied.
    Keep(button->onClick.Add([fired, callback = std::move(onButtonClicked)] {
        if (*fired) return;
        *fired = true;
        if (Tutorial::TutorialHand::Exist()) Tutorial::TutorialHand::instance->StopCurrentAction(false);
        if (callback) callback();
    }));
}

void LabUIManager::ShowMenuButtons() { TriggerBorder("ShowMenuButtons"); }

void LabUIManager::ShowSpecificMenuButton(MenuButtons menuButton) {
    if (menuButtons) menuButtons->ShowSpecificButton(menuButton);
}

UI::PopUpMenuEditorController* LabUIManager::Menu(MenuButtons menuButton) const {
    return hamburgerUI ? hamburgerUI->GetMenu(menuButton) : nullptr;
}

void LabUIManager::BringBorderOnScreen() {
    // Unlike MoveBorderUIOnScreen this works in tutorial mode too, and it does nothing if the
    // border is already on.
    if (borderOnScreen_) return;
    TriggerBorder("MoveOnScreen");
    BorderOnScreen(true);
}

void LabUIManager::ShowAllMenuButtons() {
    if (menuButtons) menuButtons->ShowAllButtons();
    ShowMenuButtons();
}

void LabUIManager::TriggerBorder(const char* trigger) {
    if (surroundUIAnimator) surroundUIAnimator->SetTrigger(trigger);
}

}  // namespace Vornel::Lab
