#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "base/debug/DebugSwitches.h"

namespace Vornel {

class DebugTools;

// The switches DebugTools starts with, kept as data so a developer build flips them without a
// rebuild. The lab scene's builder applies them to the component before its creation step.
class DebugSettings : public Engine::DataAsset, public DebugSwitches {
public:
    static inline const std::string DATA_LOCATION = "Data/Util/DebugSettings";

    DebugSettings() = default;
    ~DebugSettings() override = default;

    void ApplyTo(DebugTools& tools) const;

    void VisitFields(Engine::FieldVisitor& v) override;
};

}  // namespace Vornel
