#pragma once

#include <string>

#include "engine/data/DataAsset.h"
#include "progression/story/StoryData.h"

namespace Vornel::Story {

// One authored story ("SO_" + name), referenced where a story stands alone: dilemmas, prompts,
// project aborts, purchase requests, collaboration offers.
class StoryDataDataAsset : public Engine::DataAsset {
public:
    static inline const std::string PREFIX = "SO_";

    StoryDataDataAsset() = default;
    ~StoryDataDataAsset() override = default;

    // Plays the story now, when there is a story manager.
    void PlayStory();

    operator const StoryData&() const { return storyData; }

    void VisitFields(Engine::FieldVisitor& v) override;

    StoryData storyData{};
};

}  // namespace Vornel::Story
