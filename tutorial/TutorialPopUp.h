#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "foundation/singleton/Singleton.h"
#include "tutorial/TutorialPopUpSettings.h"

namespace Vornel::Tutorial {

// The paged popup that explains a feature (a title, and per page a picture and points) and calls
// back when the player closes it.
//
// No popup is drawn yet: opening one counts as shown and closed at once, so a step waiting on the
// close goes on.
class TutorialPopUp : public Qev::Singleton<TutorialPopUp> {
public:
    using Callback = std::function<void()>;

    TutorialPopUp() = default;
    ~TutorialPopUp() override = default;

    void OpenPopUp(TutorialPopUpSettings* newSettings, Callback onClosedAction);

    Engine::Ref<TutorialPopUpSettings> settings{};
    int currentPage = 0;
    Callback onCompleteAction{};
};

}  // namespace Vornel::Tutorial
