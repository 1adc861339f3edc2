#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace Qev::Example::UI {

// How a scene uses the popup manager, for whoever wires popups next: a list of options whose pick
// is echoed in a text popup, and a plain message that leads to a second one with two buttons. Each
// entry point does nothing without a popup manager.
class PopupExampleScript : public Engine::Component {
public:
    PopupExampleScript() = default;
    ~PopupExampleScript() override = default;

    // The picker titled "List of options", one option per object, captioned with its name.
    void DisplaySelectPopup();
    // "You selected option: " and the picked caption.
    void DisplaySelectedPopup();
    // "This is a default popup"; closing it opens DefaultPopupWithTwoOptions.
    void DisplayDefaultPopup();
    void DefaultPopupWithTwoOptions();

    std::vector<Engine::Ref<Engine::Object>> scrollViewOptions{};
    Engine::Ref<Engine::Sprite> optionSprite{};

private:
    // One use at a time: a new one drops the last one's listener.
    Engine::Subscription selectListener_{};
    Engine::Subscription exitListener_{};
};

}  // namespace Qev::Example::UI
