#include "progression/dilemmas/DilemmaDataAssetBase.h"

#include "engine/data/Assets.h"

namespace Vornel::Dilemmas {

ENGINE_REGISTER_ASSET(DilemmaDataAssetBase);

void DilemmaDataAssetBase::VisitFields(Engine::FieldVisitor& v) {
    ExcelDataAsset::VisitFields(v);
    v("isLockedByDefult", isLockedByDefult);
    v("isMainStory", isMainStory);
    v("hasDilemmaAttached", hasDilemmaAttached);
    v("autoPlayNextStory", autoPlayNextStory);
    v("canRepeat", canRepeat);
    v("minCareerLevel", minCareerLevel);
    v("maxCareerLevel", maxCareerLevel);
    v("hasLinkedVariable", hasLinkedVariable);
    v("hasPreDilemmaStory", hasPreDilemmaStory);
    v("preDilemmaStorySO", preDilemmaStorySO);
    v("howManyOutComes", howManyOutComes);
    v("hasPostDilemmaStory", hasPostDilemmaStory);
    v("postDilemma_Option1_StorySO", postDilemma_Option1_StorySO);
    v("postDilemma_Option2_StorySO", postDilemma_Option2_StorySO);
    v("postDilemma_Option3_StorySO", postDilemma_Option3_StorySO);
}

}  // namespace Vornel::Dilemmas
