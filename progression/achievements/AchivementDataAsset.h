#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "base/achievements/AchivementDataAssetEnum.h"
#include "base/achievements/AchivementLinkedTypeEnum.h"
#include "progression/achievements/AchivementsDifficulty.h"
#include "progression/achievements/AchivementsType.h"
#include "progression/story/StoryData.h"

namespace Vornel::Achivements {

// One achievement ("A_", under Data/Achivements/AchivementList/): a title, a goal its progress
// counts up to, and how it is reached: by the events of a linked kind, by its key, or both. The
// progress itself is in the save (SavedAchivement), not here; onUpdate tells the buttons showing it.
class AchivementDataAsset : public Engine::DataAsset {
public:
    static inline const std::string PREFIX = "A_";
    static inline const std::string DATA_LOCATION = "Data/Achivements/AchivementList/";

    AchivementDataAsset() = default;
    ~AchivementDataAsset() override = default;

    // The listeners of a scene that is gone must not hear the next one.
    void OnEnabled() override { onUpdate.Clear(); }
    void VisitFields(Engine::FieldVisitor& v) override;

    bool isUsed = true;
    int id = 0;
    std::string achivementName{};
    std::string achivementShortName{};
    std::string description{};
    Engine::Ref<AchivementsType> type{};
    bool isIncremental = false;
    float incrementalGoal = 1.0f;
    bool isLinkedAchivement = false;
    Engine::Event<> onUpdate{};
    AchivementLinkedTypeEnum linkedAchivementType = AchivementLinkedTypeEnum::NONE;
    AchivementDataAssetEnum attachedEnum = AchivementDataAssetEnum::_NOT_IN_EXCEL_A__31_LIVERUPTOIT;
    std::string googlePlayID{};
    std::string gameCenterID{};
    bool hasStoryEvent = false;
    Engine::Ref<AchivementsDifficulty> difficulty{};
    Story::StoryData storyOnComplete{};
};

}  // namespace Vornel::Achivements
