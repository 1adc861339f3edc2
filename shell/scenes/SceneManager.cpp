/*
 * Changes scenes behind a screen transition, one at a time. Every public way in ends in Load, a
 * routine that covers the screen, loads the scene, runs the caller's actions while still covered,
 * and then uncovers it. The isLoading flag spans the whole run, and a request made meanwhile is
 * dropped with a warning, not queued.
 */
#include "shell/scenes/SceneManager.h"

#include <utility>

#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "foundation/log/ConsoleLog.h"
#include "shell/scenes/SceneNames.h"

namespace Vornel::SceneManagement {

using Qev::ConsoleLog;

float SceneManager::TransitionWait(const Engine::AnimatorController* controller) {
    // The second clip's length counts when there is one: clips of 0 and 0.5 seconds give 0.5. No
    // controller or no clips means no wait.
    if (controller == nullptr) return 0.0f;
    const std::vector<Engine::AnimationClip*> clips = controller->AnimationClips();
    if (clips.size() >= 2) return clips[1]->GetLength();
    if (clips.size() == 1) return clips[0]->GetLength();
    return 0.0f;
}

std::string SceneManager::CaptionFor(const std::string& sceneName) {
    if (sceneName == SceneNames::kLab) return "Opening the lab...";
    if (sceneName == SceneNames::kMainMenu) return "Opening the menu...";
    if (sceneName == SceneNames::kCustomization) return "Finding you a lab coat...";
    if (sceneName == SceneNames::kConcepts) return "Opening the gallery...";
    return "Loading...";
}

void SceneManager::LoadScene(const std::string& sceneName) { LoadScene(sceneName, {}); }

void SceneManager::LoadScene(const std::string& sceneName, Actions completionActions) {
    StartRoutine(LoadSceneAsync(sceneName, std::move(completionActions)));
}

Engine::Routine SceneManager::LoadSceneAsync(std::string sceneName) {
    co_await LoadSceneAsync(std::move(sceneName), Actions{});
}

Engine::Routine SceneManager::LoadSceneAsync(std::string sceneName, Actions completionActions) {
    return Load(std::move(sceneName), std::move(completionActions));
}

// Name and actions are taken by value because the routine outlives the call that started it.
Engine::Routine SceneManager::Load(std::string sceneName, Actions completionActions) {
    ConsoleLog::Print("Loading " + sceneName + " Async", Qev::VerboseLevel::DEBUG);
    // A refused request returns before its actions, so they never run.
    if (isLoading) {
        ConsoleLog::PrintWarning("Already loading a scene; " + sceneName + " was not loaded");
        co_return;
    }
    if (!Engine::SceneRegistry::HasScene(sceneName)) {
        ConsoleLog::PrintError(sceneName + " Needs to be added to the scene build settings");
        co_return;
    }
    // Set before the first wait, so that a second request can't slip in during the transition.
    isLoading = true;

    // The transition plays in real time: a paused or sped-up game covers the screen all the same.
    const Engine::AnimatorController* controller = screenChangeAnimator ? screenChangeAnimator->GetController() : nullptr;
    const float wait = TransitionWait(controller);
    if (controller != nullptr && controller->AnimationClips().size() < 2)
        ConsoleLog::PrintWarning("The screen transition has fewer than two clips; waiting " + std::to_string(wait) + " s");
    if (screenChangeCaption) screenChangeCaption->SetText(CaptionFor(sceneName));
    if (screenChangeAnimator) screenChangeAnimator->SetTrigger("in");
    co_await Engine::WaitRealSeconds(wait);

    std::shared_ptr<Engine::SceneLoadOperation> operation = GetWorld().LoadSceneAsync(sceneName);
    if (operation) {
        // Activation is held back until progress reaches 0.9, where a load waits for permission;
        // waiting for 1 here would never end.
        operation->allowSceneActivation = false;
        while (operation->progress < 0.9f) co_await Engine::NextFrame();
        operation->allowSceneActivation = true;
        while (!operation->isDone) co_await Engine::NextFrame();
    }

    // The new scene is in place but still hidden; empty actions are skipped.
    for (const Action& action : completionActions)
        if (action) action();

    if (screenChangeAnimator) screenChangeAnimator->SetTrigger("out");
    co_await Engine::WaitRealSeconds(wait);
    // Cleared only once the screen is uncovered again.
    isLoading = false;
}

}  // namespace Vornel::SceneManagement
