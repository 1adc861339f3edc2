#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/singleton/Singleton.h"

namespace Vornel::SceneManagement {

// Every change of scene goes through this one loader, which survives the change: it covers the
// screen ("in"), builds the next scene in the background with its activation held back until it is
// ready (progress 0.9), lets it in, runs the caller's completion actions in the new scene, then
// uncovers the screen ("out"). IsLoading is true from the first step to the last. Callers start the
// routine on the loader itself, never on a component of the scene that is about to go.
//
// One load at a time: a request while one runs is refused and logged. A scene the build cannot
// load is logged and nothing else happens: the current scene stays, no action runs.
class SceneManager : public Qev::Singleton<SceneManager> {
public:
    using Action = std::function<void()>;
    using Actions = std::vector<Action>;

    SceneManager() = default;
    ~SceneManager() override = default;

    bool IsLoading() const { return isLoading; }

    void LoadScene(const std::string& sceneName);
    void LoadScene(const std::string& sceneName, Actions completionActions);

    // The load routine, not started: start it on the loader (StartRoutine on the instance).
    Engine::Routine LoadSceneAsync(std::string sceneName);
    Engine::Routine LoadSceneAsync(std::string sceneName, Actions completionActions);

    // Seconds of one wait of the transition: the controller's second clip, the only one when it has
    // one, none without clips.
    static float TransitionWait(const Engine::AnimatorController* controller);
    // What the cover says while it hides the way to a scene ("Opening the lab...").
    static std::string CaptionFor(const std::string& sceneName);

    Engine::Ref<Engine::Animator> screenChangeAnimator{};
    // The cover's line, rewritten for each scene it leads to; none leaves the cover silent.
    Engine::Ref<Engine::Text> screenChangeCaption{};
    bool isLoading = false;

private:
    Engine::Routine Load(std::string sceneName, Actions completionActions);
};

}  // namespace Vornel::SceneManagement
