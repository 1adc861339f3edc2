#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/singleton/Singleton.h"
#include "tutorial/TutorialPopUpSettings.h"

namespace Vornel::Tutorial {

// The paged popup that explains a feature: a title, and per page a picture and its points, with
// previous, next and continue buttons. It greys what is behind it and calls back when the player
// closes it; tutorial steps chain their next action to that callback.
//
// One popup shows at a time. Another one asked for while one is up waits its turn, each with its
// own callback; asking again for the one on screen (or one already waiting) replaces its page and
// callback rather than showing it twice. In a run nobody watches, a popup closes by itself a
// moment after it opened, as a story does.
class TutorialPopUp : public Qev::Singleton<TutorialPopUp> {
public:
    using Callback = std::function<void()>;

    static inline const std::string OPEN_TRIGGER = "OpenMenu";
    static inline const std::string CLOSED_TRIGGER = "ClosedMenu";
    static inline const std::string BULLET = "\xE2\x80\xA2 ";
    // Seconds an unwatched popup stays up.
    static constexpr float UNATTENDED_SECONDS = 0.5f;

    TutorialPopUp() = default;
    ~TutorialPopUp() override = default;

    // Missing settings, or settings without a page, cannot be shown: a warning, and the callback
    // runs at once so the tutorial goes on.
    void OpenPopUp(TutorialPopUpSettings* newSettings, Callback onClosedAction);
    void NextPage();
    void PreviousPage();
    // The continue button. The callback is taken before it runs, so a second press never runs it
    // again; the next waiting popup (or the one the callback opens) takes the screen at once.
    void ClosePopUp();
    // A developer check: the editor-set settings, no callback.
    void Test() { OpenPopUp(settings.Get(), {}); }

    bool IsOpen() const { return isOpen_; }
    std::size_t WaitingCount() const { return waiting_.size(); }

    Engine::Ref<Engine::Text> title{};
    Engine::Ref<Engine::Text> bulletPoints{};
    Engine::Ref<Engine::Image> mainImage{};
    Engine::Ref<Engine::Image> fadeImage{};
    Engine::Ref<Engine::Node> previousButton{};
    Engine::Ref<Engine::Node> nextButton{};
    Engine::Ref<Engine::Node> continueButton{};
    Engine::Ref<Engine::Animator> anim{};
    Engine::Ref<TutorialPopUpSettings> settings{};
    int currentPage = 0;
    Callback onCompleteAction{};

protected:
    void OnStarted() override;

private:
    struct Waiting {
        Engine::Ref<TutorialPopUpSettings> settings{};
        Callback onClosed{};
    };
    void Show(TutorialPopUpSettings* newSettings, Callback onClosedAction);
    void LoadPage();
    void Trigger(const std::string& name);
    void CloseByItselfIfUnwatched();

    std::vector<Waiting> waiting_{};
    bool isOpen_ = false;
    // Tells the popups shown apart, so an unwatched close meant for one never closes the next.
    std::uint64_t shown_ = 0;
};

}  // namespace Vornel::Tutorial
