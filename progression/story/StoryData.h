#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "progression/story/StoryType.h"

namespace Vornel::Staff {
class StaffMemberDataAsset;
}

namespace Vornel::Story {

// One short scripted scene: lines spoken in speech bubbles, a newspaper or journal page, or a box of
// text over the lab. Lines at even positions are the left speaker's, odd ones the right speaker's; a
// blank line shows nothing but keeps its place. Names go in through the placeholders the story
// manager replaces ("<NAME>", "<NPC_NAME>", "<USER_NAME>", "<USER_LAST_NAME>"). Playing always works
// on a Clone, so filling in a person or a name never changes the authored story.
class StoryData : public Engine::Serializable {
public:
    // The longest line meant for one speech bubble; an authoring limit, not checked in play.
    static constexpr int MAX_TEXT_BUMBLE_CHAR = 121;

    StoryData() = default;
    StoryData(bool requiresStaffMember, bool requiresRandomStaffMember, bool withPrincipalInvestigator,
              Staff::StaffMemberDataAsset* requiredStaffMember, StoryType storyType, BGType backgroundType,
              bool forceRemainOpen, bool shouldBlockInteraction, std::vector<std::string> storyText);
    // From the content files' text codes ("SOLO", "TWOSTAFF", "JOURNAL", "NEWS", "ONSCREEN_SOLO";
    // "LAB", "OVERVIEW", "OFFICE", "STAFFROOM", "CULTUREDISH", "STUDYDESK"), compared exactly.
    // Anything else is NOT_SET, which cannot be played.
    StoryData(const std::string& type, const std::string& bg, std::vector<std::string> textList);

    StoryData Clone() const { return *this; }

    static StoryType TypeFromCode(const std::string& code);
    static BGType BackgroundFromCode(const std::string& code);

    void VisitFields(Engine::FieldVisitor& v) override;

    bool requiresStaffMember = false;
    bool requiresRandomStaffMember = true;
    bool withPrincipalInvestigator = false;
    Engine::Ref<Staff::StaffMemberDataAsset> requiredStaffMember{};
    StoryType storyType = StoryType::NOT_SET;
    BGType backgroundType = BGType::NOT_SET;
    bool forceRemainOpen = false;
    bool shouldBlockInteraction = false;
    std::vector<std::string> storyText{};
};

}  // namespace Vornel::Story
