#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"

namespace Vornel::Story {

// One spreadsheet row of a story, a column per field, for importing stories into the content. The
// kind and the background are the text codes StoryData is built from ("TWOSTAFF", "LAB"). The
// game never reads it.
class StoryExcelData : public Engine::Serializable {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

    int id = 0;
    std::string codeName{};
    bool isMainStory = false;
    std::string minCareerLevel{};
    std::string preStoryType{};
    std::string usePI{};
    std::string preStoryBG{};
    std::vector<std::string> preStoryText{};
    std::vector<std::string> sharedOutcomes{};
};

}  // namespace Vornel::Story
