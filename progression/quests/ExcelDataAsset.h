#pragma once

#include <string>

#include "engine/data/DataAsset.h"

namespace Vornel::Util {

// A data asset that began as a spreadsheet row (research projects, dilemmas, main-story scenes).
// Only ID is read in play: the lookup key of its kind.
class ExcelDataAsset : public Engine::DataAsset {
public:
    ExcelDataAsset() = default;
    ~ExcelDataAsset() override = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    std::string StringID{};
    int ID = -1;
    std::string excellFilePath{};
    std::string excellLastModifiedDate{};
};

}  // namespace Vornel::Util
