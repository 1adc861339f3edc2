#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Vornel::Lab::Papers {

// A journal a finished paper can go to ("J_" + name under Data/Journals/): the lab's reputation it
// asks for, and what a paper published there brings in reputation and grant, each scaled by the
// paper's peer-review score.
class Journal : public Engine::DataAsset {
public:
    static inline const std::string PREFIX = "J_";
    static inline const std::string DATA_LOCATION = "Data/Journals/";

    Journal() = default;
    ~Journal() override = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    std::string journalName{};
    std::string journalDescription{};
    // The least lab reputation (0..1) that may submit; reaching it is enough.
    float minLabReputation = 0.0f;
    Engine::Ref<Engine::Sprite> journalSprite{};
    float labReputationEffect = 0.0f;
    // Kept with the journal; nothing reads it.
    float happinessEffect = 0.0f;
    float grants = 0.0f;
};

// The reviewers' texts the review page draws from, kind and unkind (Data/Journals/ReviewerComments).
class ReviewerComments : public Engine::DataAsset {
public:
    ReviewerComments() = default;
    ~ReviewerComments() override = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    std::vector<std::string> positive{};
    std::vector<std::string> negative{};
};

}  // namespace Vornel::Lab::Papers
