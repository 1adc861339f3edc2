/*
 * Passes every spreadsheet column to the visitor as a separate list of strings under its member's
 * name. Cells stay plain text: nothing here parses a number or checks that the columns are equally
 * long.
 */
#include "staff/roster/StaffMemberExcelData.h"

namespace Vornel::Staff {

// A new column needs a line here besides its member, or visitors will not see it.
void StaffMemberExcelData::VisitFields(Engine::FieldVisitor& v) {
    v("forenames", forenames);
    v("surnames", surnames);
    v("careerLevels", careerLevels);
    v("recruitmentRangeLows", recruitmentRangeLows);
    v("recruitmentRangeHighs", recruitmentRangeHighs);
    v("initialProductivities", initialProductivities);
    v("initialExperiences", initialExperiences);
    v("initialHappinesses", initialHappinesses);
    v("initialEnergyLevels", initialEnergyLevels);
    v("maxProductivities", maxProductivities);
    v("maxExperiences", maxExperiences);
    v("maxHappinesses", maxHappinesses);
    v("maxEnergies", maxEnergies);
    v("hairIDs", hairIDs);
    v("hairColorIDs", hairColorIDs);
    v("headAccessoryIDs", headAccessoryIDs);
    v("headIDs", headIDs);
    v("skinColorIDs", skinColorIDs);
    v("bodyIDs", bodyIDs);
}

}  // namespace Vornel::Staff
