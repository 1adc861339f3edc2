#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Vornel::Quests {

enum class QuestRequirementTypeEnum : std::int32_t {
    QR_BLOODCELL = 0,
    QR_BOOST = 1,
    QR_CELL = 2,
    QR_CONFERENCE = 3,
    QR_DEAD_CELL = 4,
    QR_DIFFERENTIATE = 5,
    QR_DILEMMA = 6,
    QR_DISCOVER = 7,
    QR_DISH = 8,
    QR_EQUIPMENT = 9,
    QR_FEED = 10,
    QR_FREEZER = 11,
    QR_GROW = 12,
    QR_RELAX = 13,
    QR_RESEACHING = 14,
    QR_RESEARCH = 15,
    QR_RESEARCH_PAPER = 16,
    QR_SPLIT = 17,
    QR_STAFF = 18,
    QR_STAFF_HOME = 19,
    QR_SUPPLIER = 20,
};

// The pictures of a kind of goal ("QR_" + kind): one for the clock and the on-screen list, one
// for the project cards.
class QuestRequirementType : public Engine::DataAsset {
public:
    static inline const std::string PREFIX = "QR_";
    static inline const std::string DATA_LOCATION = "Data/Quests/QuestRequirementType/";

    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Engine::Sprite> requirementClockImage{};
    Engine::Ref<Engine::Sprite> displaySprite{};
    QuestRequirementTypeEnum attachedEnum = QuestRequirementTypeEnum::QR_BLOODCELL;
};

}  // namespace Vornel::Quests
