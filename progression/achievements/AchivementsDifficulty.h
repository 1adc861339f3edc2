#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Vornel::Achivements {

enum class AchivementsDifficultyEnum : std::int32_t { AD_EASY = 0, AD_HARD = 1, AD_MEDIUM = 2 };

// How hard an achievement is ("AD_"); its star is what a finished achievement's button shows.
class AchivementsDifficulty : public Engine::DataAsset {
public:
    static inline const std::string PREFIX = "AD_";
    static inline const std::string DATA_LOCATION = "Data/Achivements/AchivementsDifficulty/";

    AchivementsDifficulty() = default;
    ~AchivementsDifficulty() override = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Engine::Sprite> starImage{};
    AchivementsDifficultyEnum attachedEnum = AchivementsDifficultyEnum::AD_EASY;
};

}  // namespace Vornel::Achivements
