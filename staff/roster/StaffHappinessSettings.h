#pragma once

#include <string>

#include "engine/data/DataAsset.h"

namespace Vornel::Staff {

// How much happiness game events add to lab members (negative amounts take it away).
class StaffHappinessSettings : public Engine::DataAsset {
public:
    static inline const std::string DATA_LOCATION = "Data/Lab/Staff/Staff Members/Settings/Staff Happiness Settings";

    // The game's settings, or none (reported) when the asset is missing.
    static StaffHappinessSettings* Load();

    void VisitFields(Engine::FieldVisitor& v) override;

    // The member whose energy ends a change at 0.
    float outOfEnergyReduction = -0.1f;
    // Everyone, when equipment is bought or upgraded.
    float onPurchaseNewEquipment = 0.1f;
    float onUpdatedNewEquipment = 0.1f;
    // Everyone, when a research project is completed or aborted.
    float completeReserachProject = 0.2f;
    float abortReserachProject = -0.2f;
    // Not applied by anything yet.
    float newStaffMememberJoinsLab = 0.05f;
    float staffMememberleavesLab = -0.1f;
    // Everyone, for a paper rated above 0.5 in peer review, and for any other paper.
    float possitiveJournalPaper = 0.5f;
    float negativeJournalPaper = -0.3f;
};

}  // namespace Vornel::Staff
