#pragma once

#include "engine/data/Fields.h"
#include "foundation/variables/FloatReference.h"
#include "foundation/variables/IntReference.h"

namespace Qev::Variables {

// A number the designer may take from an int or a float source.
class ValueReference : public Engine::Serializable {
public:
    ValueReference() = default;
    explicit ValueReference(float value);
    explicit ValueReference(int value);
    explicit ValueReference(Variables::FloatVariable* variable);
    explicit ValueReference(Variables::IntVariable* variable);

    float Value() const;
    explicit operator float() const { return Value(); }
    // Truncated toward zero: -2.7 gives -2.
    explicit operator int() const;

    void VisitFields(Engine::FieldVisitor& v) override;

    bool useFloat = true;
    // Named after the kind of source they hold, as the authored files key them.
    IntReference IntVariable{};
    FloatReference FloatVariable{};
};

}  // namespace Qev::Variables
