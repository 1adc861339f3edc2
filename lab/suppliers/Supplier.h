#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"
#include "foundation/variables/RangedFloat.h"

namespace Vornel::Lab::Suppliers {

// The suppliers by asset name ("SUP_STEM"), saved by value.
enum class SupplierEnum : std::int32_t {
    SUP_5_Star_Stem_Cells = 0,
    SUP_Premiere_Stem_Cells = 1,
    SUP_STEM = 2,
    SUP_Stem_Cell_Direct = 3,
    SUP_Stem_Cell_Industries = 4,
    SUP_Stem_Cell_Supply = 5,
    SUP_Stem_Cells = 6,
    SUP_Stem_Cells_R_Us = 7,
    SUP_Stemporary_Cells = 8,
    SUP_Tobrels_Stem_Cell_Shop = 9,
    SUP_The_Stem_Cell_Company = 10,
    SUP_Top_Level_Stem_Cell = 11,
};

// A seller of stem cells ("SUP_" + name under Data/Lab/Suppliers): what a delivery costs and what
// share of its cells arrive alive, drawn from the survival range, whose mean is the supplier's
// quality.
class Supplier : public Engine::DataAsset {
public:
    enum class SupplierRating : std::int32_t { Low = 0, Medium = 1, High = 2 };

    static inline const std::string PREFIX = "SUP_";
    static inline const std::string DATA_LOCATION = "Data/Lab/Suppliers";

    Supplier() = default;
    ~Supplier() override = default;

    const std::string& SupplierName() const { return supplierName; }
    Engine::Sprite* SupplierImage() const { return supplierImage.Get(); }
    float UnitCost() const { return unitCost; }
    SupplierRating Rating() const { return rating; }
    const Qev::Variables::RangedFloat& CellSurvivalRating() const { return cellSurvivalRating; }

    void VisitFields(Engine::FieldVisitor& v) override;
    // A negative price and a survival range outside 0..1 are reported when the file loads.
    void OnAfterRead() override;

    std::string supplierName{};
    // The line under the name on the card.
    std::string supplierTagline{};
    Engine::Ref<Engine::Sprite> supplierImage{};
    float unitCost = 0.0f;
    SupplierRating rating = SupplierRating::Low;
    Qev::Variables::RangedFloat cellSurvivalRating{};
    SupplierEnum attachedEnum = SupplierEnum::SUP_STEM;
};

}  // namespace Vornel::Lab::Suppliers
