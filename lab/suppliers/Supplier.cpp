/*
 * Reads a supplier's fields by name and, once they are read, warns about a bad price or survival
 * range without correcting either.
 */
#include "lab/suppliers/Supplier.h"

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"

namespace Vornel::Lab::Suppliers {

ENGINE_REGISTER_ASSET(Supplier);

void Supplier::VisitFields(Engine::FieldVisitor& v) {
    v("supplierName", supplierName);
    v("supplierTagline", supplierTagline);
    v("supplierImage", supplierImage);
    v("unitCost", unitCost);
    v("rating", rating);
    v("cellSurvivalRating", cellSurvivalRating);
    v("attachedEnum", attachedEnum);
}

void Supplier::OnAfterRead() {
    if (unitCost < 0.0f) Qev::ConsoleLog::PrintWarning("Supplier] " + GetName() + ": a price below zero");
    const auto& survival = cellSurvivalRating;
    // The three tests together keep both ends within 0..1. A range of 0.9 to 0.6 passes the first
    // two and fails the third.
    if (survival.minValue < 0.0f || survival.maxValue > 1.0f || survival.minValue > survival.maxValue)
        Qev::ConsoleLog::PrintWarning("Supplier] " + GetName() + ": the survival range must lie within 0..1, low end first");
}

}  // namespace Vornel::Lab::Suppliers
