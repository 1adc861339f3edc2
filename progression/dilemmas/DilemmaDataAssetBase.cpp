/*
 * Tests a dilemma's variable requirements, finds a dilemma by its ID and lists the fields of the
 * dilemma, its choice data and its type for the engine's visitors.
 */
#include "progression/dilemmas/DilemmaDataAssetBase.h"

#include "engine/data/Assets.h"

namespace Vornel::Dilemmas {

ENGINE_REGISTER_ASSET(DilemmaDataAssetBase);
ENGINE_REGISTER_ASSET(DilemmaType);

bool DilemmaDataAssetBase::LinkedVariableRequirement::Holds() const {
    // A requirement on a variable that is not there cannot be met.
    if (!linkedVariable) return false;
    // The variable's present value goes in before the value to hit; keep this order, since a
    // comparison such as less-than depends on it.
    return Qev::Variables::ComparisonType::Compare(linkedStatType, linkedVariable->Value(), valueToHitForLinkedStat);
}

void DilemmaDataAssetBase::LinkedVariableRequirement::VisitFields(Engine::FieldVisitor& v) {
    v("linkedStatType", linkedStatType);
    v("valueToHitForLinkedStat", valueToHitForLinkedStat);
    v("linkedVariable", linkedVariable);
}

// Goes through the folder's dilemmas on every call, so keep the result instead of asking
// repeatedly. If two share an ID, the first in load order is returned; an unknown ID gives null.
DilemmaDataAssetBase* DilemmaDataAssetBase::FindByID(int id) {
    for (DilemmaDataAssetBase* dilemma : Engine::Assets::LoadAll<DilemmaDataAssetBase>(DILLEMIA_FOLDER))
        if (dilemma->ID == id) return dilemma;
    return nullptr;
}

void DilemmaDataAssetBase::VisitFields(Engine::FieldVisitor& v) {
    // The base class's fields are visited before the dilemma's own.
    ExcelDataAsset::VisitFields(v);
    v("isLockedByDefult", isLockedByDefult);
    v("isMainStory", isMainStory);
    v("hasDilemmaAttached", hasDilemmaAttached);
    v("autoPlayNextStory", autoPlayNextStory);
    v("canRepeat", canRepeat);
    v("minCareerLevel", minCareerLevel);
    v("maxCareerLevel", maxCareerLevel);
    v("hasLinkedVariable", hasLinkedVariable);
    v("requirements", requirements);
    v("preDilemmaAction", preDilemmaAction);
    v("hasPreDilemmaStory", hasPreDilemmaStory);
    v("preDilemmaStorySO", preDilemmaStorySO);
    v("howManyOutComes", howManyOutComes);
    v("dilemmaChoiceData", dilemmaChoiceData);
    v("hasPostDilemmaStory", hasPostDilemmaStory);
    v("postDilemma_Option1_StorySO", postDilemma_Option1_StorySO);
    v("postDilemma_Option2_StorySO", postDilemma_Option2_StorySO);
    v("postDilemma_Option3_StorySO", postDilemma_Option3_StorySO);
    v("outcome_1", outcome_1);
    v("outcome_2", outcome_2);
    v("outcome_3", outcome_3);
    v("sharedOutcome", sharedOutcome);
}

// Choice data is a plain serializable held by a dilemma and not an asset, so it has no
// registration above.
void DilemmaChoiceData::VisitFields(Engine::FieldVisitor& v) {
    v("howManyChoices", howManyChoices);
    v("dilemmaType", dilemmaType);
    v("choiceDescription", choiceDescription);
    v("option_1", option_1);
    v("option_2", option_2);
    v("option_3", option_3);
}

void DilemmaType::VisitFields(Engine::FieldVisitor& v) {
    v("headerText", headerText);
    v("sprite", sprite);
    v("attachedEnum", attachedEnum);
}

}  // namespace Vornel::Dilemmas
