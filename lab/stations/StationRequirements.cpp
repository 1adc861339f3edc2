/*
 * Hands the required variable, its amount and the removal flag to the visitor.
 */
#include "lab/stations/StationRequirements.h"

namespace Vornel::Lab::Station {

void StationRequirements::VisitFields(Engine::FieldVisitor& v) {
    v("value", value);
    v("requireValue", requireValue);
    v("removeOnStart", removeOnStart);
}

}  // namespace Vornel::Lab::Station
