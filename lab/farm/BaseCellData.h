#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/variables/IOnVarribleUpdate.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/farm/BaseCellDataEnum.h"

namespace Vornel::Farm {

// One kind of cell the lab can hold ("CELL_" + type, under Data/Farm/Cells/): what a live cell
// eats, its pictures and faces, its colour, its freeze action and the achievement its
// differentiation gives. Authored data; nothing of it is saved.
class BaseCellData : public Engine::DataAsset, public Qev::Utils::IOnVarribleUpdate {
public:
    static inline const std::string PREFIX = "CELL_";
    static inline const std::string DATA_LOCATION = "Data/Farm/Cells/";

    BaseCellData() = default;
    ~BaseCellData() override = default;

    float FeedRequiredOverDay() const { return feedRequiredOverDay; }
    // Tells the listeners of OnVariableChange, the one property that does.
    void FeedRequiredOverDay(float value);
    Engine::Sprite* CellSprite() const { return cellSprite.Get(); }
    Engine::Sprite* DeadCellSprite() const { return deadCellSprite.Get(); }
    Engine::Sprite* CellBackgroundSprite() const { return cellBackgroundSprite.Get(); }
    Engine::Sprite* CellFaceHappy() const { return cellFaceHappy.Get(); }
    Engine::Sprite* CellFaceUnHappy() const { return cellFaceUnHappy.Get(); }
    Engine::Sprite* CellFaceHungry() const { return cellFaceHungry.Get(); }
    Engine::Sprite* CellFaceDeaed() const { return cellFaceDead.Get(); }
    // The particle picture's texture; none when no picture is set or it cannot be read.
    Engine::Texture* ParticleTexture() const { return particleTexture ? particleTexture->GetTexture() : nullptr; }
    Engine::Color BaseColorOfCell() const { return baseColorOfCell; }
    glm::vec3 FaceScale() const { return faceScale; }
    glm::vec3 FacePosition() const { return facePosition; }

    Engine::Event<>& OnVariableChange() override { return onVariableChange_; }

    // The name shown and used as a key: the asset name with every "CELL_" removed ("Stem").
    std::string DisplayName() const;
    static std::string DisplayName(const std::string& assetName);

    // The first asset under Data/Farm/Cells/, in listing order, that carries the key; none when no
    // asset does (always for CELL_NULL). It lists the whole folder: not for every frame.
    static BaseCellData* GetByEnum(BaseCellDataEnum cell);

    void VisitFields(Engine::FieldVisitor& v) override;

    float feedRequiredOverDay = 1.0f;
    Engine::Ref<Engine::Sprite> cellSprite{};
    Engine::Ref<Engine::Sprite> deadCellSprite{};
    Engine::Ref<Engine::Sprite> cellBackgroundSprite{};
    Engine::Ref<Engine::Sprite> cellFaceHappy{};
    Engine::Ref<Engine::Sprite> cellFaceUnHappy{};
    Engine::Ref<Engine::Sprite> cellFaceHungry{};
    Engine::Ref<Engine::Sprite> cellFaceDead{};
    // A picture whose texture the particles over the main dish use.
    Engine::Ref<Engine::Sprite> particleTexture{};
    Engine::Color baseColorOfCell = Engine::Color::Clear();
    glm::vec3 faceScale{1.0f, 1.0f, 1.0f};
    glm::vec3 facePosition{0.0f, 0.0f, 0.0f};
    // The research-project reward display type of this cell; nothing in the lab reads it.
    Engine::Ref<Engine::DataAsset> rewardDisplayLevel{};
    BaseCellDataEnum attachedEnum = BaseCellDataEnum::CELL_Blood;
    Engine::Ref<GeneratedAction> freezeAction{};
    // The achievement link kind unlocked by differentiating into this type; 0 is none.
    int achivementRecevedForDifferentiating = 0;

private:
    Engine::Event<> onVariableChange_{};
};

}  // namespace Vornel::Farm
