#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Vornel::Achivements {

enum class AchivementsTypeEnum : std::int32_t {
    AT_Cells = 0,
    AT_Dilemma = 1,
    AT_Equipment = 2,
    AT_Labmember = 3,
    AT_Research = 4,
    AT_Staff = 5,
    AT_Supplier = 6,
};

// The category of an achievement ("AT_"): its picture, and its name in the analytics event.
class AchivementsType : public Engine::DataAsset {
public:
    static inline const std::string PREFIX = "AT_";
    static inline const std::string DATA_LOCATION = "Data/Achivements/AchivementsType/";

    AchivementsType() = default;
    ~AchivementsType() override = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Engine::Sprite> typeImage{};
    AchivementsTypeEnum attachedEnum = AchivementsTypeEnum::AT_Cells;
};

}  // namespace Vornel::Achivements
