#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Vornel::Dilemmas {

enum class DilemmaTypeEnum : std::int32_t { DT_Emotional = 0, DT_Physical = 1, DT_Social = 2, DT_SOCIOCULT = 3 };

// The kind of a dilemma ("DT_"): the title over its question and the picture beside it.
class DilemmaType : public Engine::DataAsset {
public:
    static inline const std::string PREFIX = "DT_";
    static inline const std::string DILLEMIA_TYPE_FOLDER = "Data/StoryAndDilemmas/DilemmasType/";

    DilemmaType() = default;
    ~DilemmaType() override = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    std::string headerText{};
    Engine::Ref<Engine::Sprite> sprite{};
    DilemmaTypeEnum attachedEnum = DilemmaTypeEnum::DT_Emotional;
};

}  // namespace Vornel::Dilemmas
