#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Vornel::Quests {

enum class QuestRewardDisplayTypeEnum : std::int32_t {
    QRT_BOOST = 0,
    QRT_CELL_Blood = 1,
    QRT_CELL_Eye = 2,
    QRT_CELL_Intestines = 3,
    QRT_CELL_Liver = 4,
    QRT_CELL_Neuron = 5,
    QRT_CELL_Skin = 6,
    QRT_CELL_Stem = 7,
    QRT_EquipmentTest = 8,
    QRT_GRANT = 9,
    QRT_REPUTATION = 10,
};

// The icon of one kind of reward ("QRT_" + kind) and how good an amount of it looks on a project
// card: a fixed quality, or one read off three cut-offs.
class QuestRewardDisplayType : public Engine::DataAsset {
public:
    enum class RewardQuality : std::int32_t { OFF = 0, Low = 1, Medium = 2, High = 3 };

    struct RewardQualityCutOffs : Engine::Serializable {
        void VisitFields(Engine::FieldVisitor& v) override;

        float lowCutOff = 1.0f;
        float mediumCutOff = 10.0f;
        float highCutOff = 50.0f;
    };

    static inline const std::string PREFIX = "QRT_";
    static inline const std::string DATA_LOCATION = "Data/Quests/QuestRewardDisplayType/";

    QuestRewardDisplayType() = default;
    ~QuestRewardDisplayType() override = default;

    // The display type of that name (with its prefix) from the folder; none, reported, when missing.
    static QuestRewardDisplayType* Load(const std::string& assetName);

    RewardQuality GetQuality() const { return quality; }
    // OFF below the low cut-off.
    RewardQuality GetQuality(float value) const;

    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Engine::Sprite> rewardImage{};
    bool isSetQuality = false;
    RewardQuality quality = RewardQuality::Low;
    RewardQualityCutOffs rewardQualityCutOffs{};
    QuestRewardDisplayTypeEnum attachedEnum = QuestRewardDisplayTypeEnum::QRT_BOOST;
};

}  // namespace Vornel::Quests
