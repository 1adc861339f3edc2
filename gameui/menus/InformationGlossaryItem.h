#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Vornel::UI {

// One entry of the lab glossary: a term, what it means, and an optional picture. Authored data.
class InformationGlossaryItem : public Engine::DataAsset {
public:
    static inline const std::string DATA_LOCATION = "Data/UI/Glossary/";

    InformationGlossaryItem() = default;
    ~InformationGlossaryItem() override = default;

    const std::string& ItemName() const { return itemName; }
    const std::string& ItemDescription() const { return itemDescription; }
    Engine::Sprite* ItemSprite() const { return itemSprite.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;

    std::string itemName{};
    std::string itemDescription{};
    Engine::Ref<Engine::Sprite> itemSprite{};
};

}  // namespace Vornel::UI
