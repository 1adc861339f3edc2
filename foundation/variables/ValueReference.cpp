/*
 * Holds an int and a float reference and reads the one useFloat selects, giving the number out as
 * a float.
 */
#include "foundation/variables/ValueReference.h"

namespace Qev::Variables {

// Only the chosen source is filled; the other stays a default reference, a constant 0.
ValueReference::ValueReference(float value) : useFloat(true), FloatVariable(value) {}

ValueReference::ValueReference(int value) : useFloat(false), IntVariable(value) {}

ValueReference::ValueReference(Variables::FloatVariable* variable) : useFloat(true), FloatVariable(variable) {}

ValueReference::ValueReference(Variables::IntVariable* variable) : useFloat(false), IntVariable(variable) {}

float ValueReference::Value() const {
    return useFloat ? FloatVariable.Value() : static_cast<float>(IntVariable.Value());
}

ValueReference::operator int() const { return static_cast<int>(Value()); }

void ValueReference::VisitFields(Engine::FieldVisitor& v) {
    // Both sources are visited whatever useFloat says.
    v("useFloat", useFloat);
    v("IntVariable", IntVariable);
    v("FloatVariable", FloatVariable);
}

}  // namespace Qev::Variables
