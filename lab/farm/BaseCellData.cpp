/*
 * Turns the key a dish stores back into its cell asset by scanning the cell folder, derives the
 * display name from the asset name, and lists the authored fields for the engine's visitor.
 */
#include "lab/farm/BaseCellData.h"

#include "engine/data/Assets.h"
#include "foundation/util/StringExtension.h"

namespace Vornel::Farm {

ENGINE_REGISTER_ASSET(BaseCellData);

// The value is stored before the event goes out, so a listener that reads it back gets the new
// one.
void BaseCellData::FeedRequiredOverDay(float value) {
    feedRequiredOverDay = value;
    if (onVariableChange_.HasListeners()) onVariableChange_.Raise();
}

std::string BaseCellData::DisplayName() const { return DisplayName(GetName()); }

std::string BaseCellData::DisplayName(const std::string& assetName) {
    return Qev::Extensions::StringExtension::Remove(assetName, PREFIX);
}

BaseCellData* BaseCellData::GetByEnum(BaseCellDataEnum cell) {
    // Empty entries in the listing are skipped, and the scan ends at the first match, so two
    // assets with one key never both count.
    for (BaseCellData* data : Engine::Assets::LoadAll<BaseCellData>(DATA_LOCATION))
        if (data != nullptr && data->attachedEnum == cell) return data;
    return nullptr;
}

void BaseCellData::VisitFields(Engine::FieldVisitor& v) {
    v("feedRequiredOverDay", feedRequiredOverDay);
    v("cellSprite", cellSprite);
    v("deadCellSprite", deadCellSprite);
    v("cellBackgroundSprite", cellBackgroundSprite);
    v("cellFaceHappy", cellFaceHappy);
    v("cellFaceUnHappy", cellFaceUnHappy);
    v("cellFaceHungry", cellFaceHungry);
    v("cellFaceDead", cellFaceDead);
    v("particleTexture", particleTexture);
    v("baseColorOfCell", baseColorOfCell);
    v("faceScale", faceScale);
    v("facePosition", facePosition);
    v("rewardDisplayLevel", rewardDisplayLevel);
    v("attachedEnum", attachedEnum);
    v("freezeAction", freezeAction);
    v("achivementRecevedForDifferentiating", achivementRecevedForDifferentiating);
}

}  // namespace Vornel::Farm
