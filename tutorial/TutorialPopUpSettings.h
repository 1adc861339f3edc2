#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Vornel::Tutorial {

// One page of a tutorial popup: a picture (none keeps the page before's) and its points.
class TutorialPageObjects : public Engine::Serializable {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::Ref<Engine::Sprite> image{};
    std::vector<std::string> bulletPoints{};
};

// What a tutorial popup explains: a title and at least one page.
class TutorialPopUpSettings : public Engine::DataAsset {
public:
    TutorialPopUpSettings() = default;
    ~TutorialPopUpSettings() override = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    std::string title = "Tutorial";
    std::vector<TutorialPageObjects> pages{};
};

}  // namespace Vornel::Tutorial
