#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameui/menus/InformationGlossaryItem.h"
#include "gameui/menus/PopUpMenuEditorController.h"

namespace Vornel::UI {

// The lab glossary: a list of terms and, for the chosen one, its picture and what it means. The
// list is built once before the first frame; opening selects the first term, whose button then
// cannot be pressed while it is the one shown.
class InformationGlossary : public PopUpMenuEditorController {
public:
    InformationGlossary() = default;
    ~InformationGlossary() override = default;

    void OpenMenu() override;
    void InitializeInformationGlossary();
    void ButtonSelected(Engine::Button* button, const InformationGlossaryItem* information);

    std::vector<Engine::Ref<InformationGlossaryItem>> informationGlossaryItems{};
    Engine::Ref<Engine::RectTransform> informationTitleScrollViewContent{};
    Engine::Ref<Engine::RectTransform> informationScrollViewContent{};
    // The registered template each title button is made from.
    std::string informationTitleButton{};
    Engine::Ref<Engine::Image> image{};
    Engine::Ref<Engine::Text> titleText{};
    Engine::Ref<Engine::Text> descriptionText{};
    std::vector<Engine::Ref<Engine::Button>> titleButtons{};
    Engine::Ref<Engine::Button> selectedButton{};

protected:
    void OnStarted() override;

private:
    Engine::Subscriptions titleClicks_{};
};

}  // namespace Vornel::UI
