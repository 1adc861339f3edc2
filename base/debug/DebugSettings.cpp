/*
 * Registers the stored switches as a data asset and copies them onto a DebugTools.
 */
#include "base/debug/DebugSettings.h"

#include "engine/data/Assets.h"
#include "base/debug/DebugTools.h"

namespace Vornel {

ENGINE_REGISTER_ASSET(DebugSettings);

// Assigning through the shared base copies the switches and leaves the rest of the component
// untouched.
void DebugSettings::ApplyTo(DebugTools& tools) const { static_cast<DebugSwitches&>(tools) = *this; }

void DebugSettings::VisitFields(Engine::FieldVisitor& v) { VisitSwitches(v); }

}  // namespace Vornel
