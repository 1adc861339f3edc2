#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "presentation/popups/PopupBase.h"

namespace Qev::UI {

// A list picker: one button per option in a scroll view, made from a hidden template button.
// Picking one stores it in lastSelectedOption, hides the picker and calls OnButtonSelected's
// listeners once.
class PopupScrollViewSelect : public PopupBase {
public:
    struct ScrollViewOption {
        // Whatever the caller wants back with the pick.
        Engine::Ref<Engine::Object> optionObject{};
        std::string optionText{};
        Engine::Ref<Engine::Sprite> optionSprite{};
    };
    using ButtonSelectedDelegate = Engine::Event<>;

    PopupScrollViewSelect() = default;
    ~PopupScrollViewSelect() override = default;

    // False, logged, when the picker lacks its scroll view or template: it is then hidden again and
    // the popup manager is free.
    bool ShowPopup(const std::vector<ScrollViewOption>& scrollViewObjects, const std::string& title = "");
    void ObjectSelected(const ScrollViewOption& selectedObject);

    Engine::Subscription AddButtonSelected(ButtonSelectedDelegate::Listener listener) {
        return OnButtonSelected.Add(std::move(listener));
    }

    Engine::Ref<Engine::Text> titleText{};
    Engine::Ref<Engine::Button> templateButton{};
    // The object template the template button is built from: each option's button is a new one
    // of it, since a node cannot be copied.
    std::string templateButtonTemplate{};
    Engine::Ref<Engine::ScrollRect> scrollRect{};
    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> layoutGroup{};
    std::optional<ScrollViewOption> lastSelectedOption{};
    ButtonSelectedDelegate OnButtonSelected{};

private:
    bool Initialise();
    void AddOption(Engine::Node& content, const ScrollViewOption& option);
    void SizeContent(Engine::RectTransform& content, std::size_t count);

    Engine::Subscriptions optionClicks_{};
};

}  // namespace Qev::UI
