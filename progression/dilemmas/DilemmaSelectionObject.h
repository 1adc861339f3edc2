#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vornel::Dilemmas {

class DilemmaUIController;

// One answer button of the dilemma screen, standing for answer choiceNumber (1 to 3). Picked, it
// ticks and grows; the answers not picked grey and shrink; between dilemmas it is idle and blank.
class DilemmaSelectionObject : public Engine::Component {
public:
    DilemmaSelectionObject() = default;
    ~DilemmaSelectionObject() override = default;

    void SelectThisChoice();
    void OnNotSelected();
    void ResetButton();
    void SetText(const std::string& text);

    void OnStarted() override;

    int choiceNumber = -1;
    Engine::Ref<Engine::Node> tick{};
    Engine::Ref<Engine::Button> button{};
    Engine::Ref<Engine::Image> buttonImage{};
    Engine::Ref<Engine::Animator> anim{};
    Engine::Ref<Engine::Text> choiceText{};
    Engine::Color notSelectedColor = Engine::Color::White();
    bool hasBeenSelected = false;
    Engine::Ref<DilemmaUIController> uIController{};

private:
    void Trigger(const char* name);
};

}  // namespace Vornel::Dilemmas
