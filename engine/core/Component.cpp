/*
 * Passes a component's requests on to the world of its node, which carries out enabling, disabling
 * and routines. The enabled flag is only the component's own setting; routines start by
 * liveEnabled_, which is merely read here.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

Transform& Component::GetTransform() const { return node_->GetTransform(); }
World& Component::GetWorld() const { return node_->GetWorld(); }

std::string Component::Describe() const {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    // If demangling fails, the raw type name stands in; freeing the null pointer is then harmless.
    const std::string type = status == 0 && readable ? readable : typeid(*this).name();
    std::free(readable);
    return "'" + (node_ ? node_->Path() : GetName()) + "' (" + type + ")";
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!node_) return;
    if (enabled) {
        // Before creation, after a cancelled one or under an inactive node, only the flag changes.
        if (created_ && !cancelled_ && node_->IsActiveInHierarchy()) GetWorld().EnableComponent(*this);
    } else {
        GetWorld().DisableComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!liveEnabled_) {
        Report::Send(Severity::Warning, "A routine can't start on " + Describe() + ": it is disabled or inactive");
        return {};
    }
    return GetWorld().Routines().Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (node_) GetWorld().Routines().StopAllOf(this);
}

}  // namespace Engine
