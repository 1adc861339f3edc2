#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"

namespace Vornel::Staff {

// Columns of a spreadsheet of staff definitions, one list of cell texts per column, for importing
// definitions in the editor. The game never reads it.
class StaffMemberExcelData : public Engine::Serializable {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

    std::vector<std::string> forenames{};
    std::vector<std::string> surnames{};
    std::vector<std::string> careerLevels{};
    std::vector<std::string> recruitmentRangeLows{};
    std::vector<std::string> recruitmentRangeHighs{};
    std::vector<std::string> initialProductivities{};
    std::vector<std::string> initialExperiences{};
    std::vector<std::string> initialHappinesses{};
    std::vector<std::string> initialEnergyLevels{};
    std::vector<std::string> maxProductivities{};
    std::vector<std::string> maxExperiences{};
    std::vector<std::string> maxHappinesses{};
    std::vector<std::string> maxEnergies{};
    std::vector<std::string> hairIDs{};
    std::vector<std::string> hairColorIDs{};
    std::vector<std::string> headAccessoryIDs{};
    std::vector<std::string> headIDs{};
    std::vector<std::string> skinColorIDs{};
    std::vector<std::string> bodyIDs{};
};

}  // namespace Vornel::Staff
