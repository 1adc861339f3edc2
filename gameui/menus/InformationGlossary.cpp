/*
 * Fills the term list with one button per entry and shows the chosen entry's name, text and
 * picture. The start-up hook builds the list and keeps a click handler for each button; a press,
 * or the event raised on opening for the first button, ends in the same selection code. The button
 * list and the click subscriptions are cleared and refilled together, so they always describe the
 * same rows.
 */
#include "gameui/menus/InformationGlossary.h"

#include "engine/core/World.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/log/ConsoleLog.h"

namespace Vornel::UI {

void InformationGlossary::OnStarted() { InitializeInformationGlossary(); }

void InformationGlossary::InitializeInformationGlossary() {
    Engine::World& world = GetWorld();
    for (const auto& button : titleButtons)
        if (button) world.Destroy(&button->GetNode());
    titleButtons.clear();
    titleClicks_.Clear();
    Engine::RectTransform* content = informationTitleScrollViewContent.Get();
    if (content == nullptr) return;
    float height = 0.0f;
    for (const auto& ref : informationGlossaryItems) {
        const InformationGlossaryItem* item = ref.Get();
        if (item == nullptr) continue;
        Engine::Node* copy = world.Instantiate(informationTitleButton, &content->GetNode());
        Engine::Button* button = copy != nullptr ? copy->GetComponentInChildren<Engine::Button>(true) : nullptr;
        if (button == nullptr) {
            Qev::ConsoleLog::PrintError("Glossary title button template \"" + informationTitleButton + "\" makes no button");
            // A copy without a button could never be chosen, so it goes again and adds nothing to
            // the height.
            if (copy != nullptr) world.Destroy(copy);
            continue;
        }
        copy->SetActive(true);
        // The handler holds its own refs, since it runs long after this loop's variables are gone.
        Engine::Ref<Engine::Button> own(button);
        Engine::Ref<InformationGlossaryItem> entry(ref);
        titleClicks_ += button->onClick.Add([this, own, entry] { ButtonSelected(own.Get(), entry.Get()); });
        if (auto* label = copy->GetComponentInChildren<Engine::Text>(true)) label->text = item->ItemName();
        if (auto* rect = copy->GetComponent<Engine::RectTransform>()) height += rect->Size().y;
        titleButtons.emplace_back(button);
    }
    content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
}

void InformationGlossary::OpenMenu() {
    PopUpMenuEditorController::OpenMenu();
    if (titleButtons.empty() || !titleButtons.front()) return;
    // Raising the event runs the same handler as a press. With an empty list the menu opens with
    // nothing selected.
    titleButtons.front()->onClick.Raise();
}

void InformationGlossary::ButtonSelected(Engine::Button* button, const InformationGlossaryItem* information) {
    // The old button is freed before the new one is locked, so choosing the same term twice still
    // leaves it locked.
    if (selectedButton) selectedButton->SetInteractable(true);
    selectedButton = button;
    if (button != nullptr) button->SetInteractable(false);
    if (information == nullptr) return;
    if (titleText) titleText->text = information->ItemName();
    if (descriptionText) descriptionText->text = information->ItemDescription();
    if (auto* rect = GetComponent<Engine::RectTransform>()) Engine::LayoutGroup::RebuildImmediate(*rect);
    if (image) {
        Engine::Sprite* sprite = information->ItemSprite();
        // Without a picture the image is hidden, or the previous entry's would stay on show.
        image->GetNode().SetActive(sprite != nullptr);
        if (sprite != nullptr) image->sprite = sprite;
    }
    if (Engine::RectTransform* description = informationScrollViewContent.Get())
        description->SetAnchoredPosition({description->AnchoredPosition().x, 0.0f});
}

}  // namespace Vornel::UI
