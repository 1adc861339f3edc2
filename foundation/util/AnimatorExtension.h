#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace Qev {

// Clip lookups by name, as the rest of the library spells them; the engine does the finding.
class AnimatorExtension {
public:
    // The clip of that name in the animator's controller, or none.
    static Engine::AnimationClip* GetClip(const Engine::Animator* animator, const std::string& clipName) {
        return animator ? animator->GetClip(clipName) : nullptr;
    }
};

class RuntimeAnimatorControllerExtension {
public:
    // The first of the controller's clips whose name equals clipName exactly, or none.
    static Engine::AnimationClip* GetClip(const Engine::AnimatorController* controller, const std::string& clipName) {
        return controller ? controller->GetClip(clipName) : nullptr;
    }
};

}  // namespace Qev
