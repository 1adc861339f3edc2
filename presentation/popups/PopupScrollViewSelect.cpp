/*
 * Each showing rebuilds the list: the references are checked, the old option nodes and click
 * subscriptions are dropped, a button is made per option, and the content is sized along the
 * direction it scrolls. A click comes back through the lambda held in optionClicks_ to
 * ObjectSelected, which stores the option, hides the picker and notifies. The manager has to make
 * the picker current before ShowPopup, because a failed setup gives it back.
 */
#include "presentation/popups/PopupScrollViewSelect.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/log/ConsoleLog.h"
#include "presentation/widgets/GraphicalButton.h"

namespace Qev::UI {

// A missing scroll view, content or template button ends the setup; a missing layout group or
// title only warns, since the list works without them. The checks come before the old options are
// destroyed, so a failure leaves those in place.
bool PopupScrollViewSelect::Initialise() {
    Engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) {
        ConsoleLog::Print("Scroll rect component not set", VerboseLevel::FATAL);
        return false;
    }
    Engine::RectTransform* content = scroll->content.Get();
    if (!content) {
        ConsoleLog::Print("Scroll rect has no content to hold the options", VerboseLevel::FATAL);
        return false;
    }
    layoutGroup = content->GetNode().GetComponent<Engine::HorizontalOrVerticalLayoutGroup>();
    if (!layoutGroup) ConsoleLog::Print("No layout group attached to scroll view content", VerboseLevel::WARN);
    if (!titleText) ConsoleLog::Print("Title text component not set", VerboseLevel::WARN);
    Engine::Button* templ = templateButton.Get();
    if (!templ) {
        ConsoleLog::Print("Template button component not set", VerboseLevel::FATAL);
        return false;
    }
    // The template may sit among the content's children, so it is hidden and the loop below spares
    // it; SizeContent still measures it.
    templ->GetNode().SetActive(false);
    Engine::World& world = GetWorld();
    for (Engine::Node* child : content->GetNode().Children())
        if (child != &templ->GetNode()) world.Destroy(child);
    optionClicks_.Clear();
    lastSelectedOption.reset();
    TransitionPopup(true);
    return true;
}

bool PopupScrollViewSelect::ShowPopup(const std::vector<ScrollViewOption>& scrollViewObjects, const std::string& title) {
    if (!Initialise()) {
        ConsoleLog::Print("Can't activate scroll view");
        AbandonShowing();
        return false;
    }
    if (Engine::Text* label = titleText.Get()) label->text = title;
    // Initialise has returned true, so both the scroll view and its content are set and need no
    // check.
    Engine::RectTransform& content = *scrollRect->content;
    for (const ScrollViewOption& option : scrollViewObjects) AddOption(content.GetNode(), option);
    SizeContent(content, scrollViewObjects.size());
    return true;
}

void PopupScrollViewSelect::AddOption(Engine::Node& content, const ScrollViewOption& option) {
    Engine::Node* copy = GetWorld().Instantiate(templateButtonTemplate, &content);
    if (!copy) return;
    if (auto* graphical = copy->GetComponentInChildren<GraphicalButton>(true)) {
        graphical->Sprite(option.optionSprite.Get());
        graphical->Text(option.optionText);
    }
    copy->SetActive(true);
    // The lambda holds its own copy of the option, so a click still works after the caller's
    // vector is gone.
    if (auto* button = copy->GetComponentInChildren<Engine::Button>(true))
        optionClicks_.Add(button->onClick.Add([this, option] { ObjectSelected(option); }));
}

void PopupScrollViewSelect::SizeContent(Engine::RectTransform& content, std::size_t count) {
    const auto* rect = templateButton->GetNode().GetComponent<Engine::RectTransform>();
    if (!rect) {
        ConsoleLog::Print("The template button has no rect transform; the select list may not work as expected",
                          VerboseLevel::FATAL);
        return;
    }
    const glm::vec2 size = rect->Size();
    // The length is n times one button plus its gap: 5 options 100 wide with a spacing of 10 give
    // 550.
    const float spacing = layoutGroup ? layoutGroup->spacing : 0.0f;
    const float n = static_cast<float>(count);
    Engine::ScrollRect& scroll = *scrollRect;
    // The cast is null for any other layout group and for none, so the list then scrolls
    // vertically.
    if (dynamic_cast<Engine::HorizontalLayoutGroup*>(layoutGroup.Get())) {
        content.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, n * (size.x + spacing));
        scroll.horizontal = true;
        scroll.vertical = false;
    } else {
        content.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, n * (size.y + spacing));
        scroll.vertical = true;
        scroll.horizontal = false;
    }
}

void PopupScrollViewSelect::ObjectSelected(const ScrollViewOption& selectedObject) {
    // Stored and hidden before the event, so a listener can read the pick and open another popup.
    // Hiding through TransitionPopup drops the OnExitPopup listeners unraised.
    lastSelectedOption = selectedObject;
    TransitionPopup(false);
    OnButtonSelected.RaiseAndClear();
}

}  // namespace Qev::UI
