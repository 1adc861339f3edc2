#pragma once

#include <string>

#include "engine/data/DataAsset.h"

namespace Vornel::Util {

// Base of the data assets made from spreadsheet rows (research projects, dilemmas, main-story
// scenes). The import fills every field; the game reads ID alone.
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
