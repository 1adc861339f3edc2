#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Qev {

class SceneBehaviourExtensions {
public:
    SceneBehaviourExtensions() = delete;

    // Calls back once after `time` seconds of game time, never inside this call. The wait belongs to
    // `me`: disabling or destroying it first drops the call.
    static void Invoke(Engine::Component* me, std::function<void()> theDelegate, float time);

    static Engine::Routine ExecuteAfterTime(std::function<void()> theDelegate, float delay);

    static bool Exist(const Engine::Object* me) { return Engine::IsLive(me); }
    template <class T>
    static bool Exist(const Engine::Ref<T>& me) {
        return Engine::IsLive(me);
    }
};

}  // namespace Qev
