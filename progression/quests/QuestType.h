/*
 * Ties one picture to one value of the project kind enumeration, as an asset whose two fields are
 * filled through VisitFields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Vornel::Quests {

enum class QuestTypeEnum : std::int32_t {
    QT_ = 0,
    QT_BOOST = 1,
    QT_BOOST_ = 2,
    QT_CELL = 3,
    QT_DILEMMA = 4,
    QT_EQUIPMENT = 5,
    QT_FREEZER = 6,
    QT_LAB = 7,
    QT_RESEARCH = 8,
    QT_RESEARCH_PAPER = 9,
    QT_STAFF = 10,
    QT_SUPPLIER = 11,
};

// The picture of a kind of research project ("QT_" + kind) on the project screens.
class QuestType : public Engine::DataAsset {
public:
    static inline const std::string PREFIX = "QT_";
    static inline const std::string DATA_LOCATION = "Data/Quests/QuestType/";

    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Engine::Sprite> questImage{};
    // An asset whose data leaves this field out stays at QT_, the value 0, so it can't be told
    // from one set to it.
    QuestTypeEnum attachedEnum = QuestTypeEnum::QT_;
};

}  // namespace Vornel::Quests
