/*
 * Builds story records, either from explicit values or from text codes, and hands their fields to
 * a visitor. The code lookups are shared by the text constructor and the FieldEnumFromCode
 * overloads, so both accept the same spellings.
 */
#include "progression/story/StoryData.h"

#include <utility>

#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::Story {

StoryData::StoryData(bool requiresStaffMember_, bool requiresRandomStaffMember_, bool withPrincipalInvestigator_,
                     Staff::StaffMemberDataAsset* requiredStaffMember_, StoryType storyType_,
                     BGType backgroundType_, bool forceRemainOpen_, bool shouldBlockInteraction_,
                     std::vector<std::string> storyText_)
    : requiresStaffMember(requiresStaffMember_),
      requiresRandomStaffMember(requiresRandomStaffMember_),
      withPrincipalInvestigator(withPrincipalInvestigator_),
      requiredStaffMember(requiredStaffMember_),
      storyType(storyType_),
      backgroundType(backgroundType_),
      forceRemainOpen(forceRemainOpen_),
      shouldBlockInteraction(shouldBlockInteraction_),
      storyText(std::move(storyText_)) {}

// Only "TWOSTAFF" asks for a staff member. The flags not listed here keep their defaults from the
// class, so a story built from codes has no principal investigator, does not block interaction and
// may close by itself. "NEWS" with "LAB" gives a News story over the Lab background.
StoryData::StoryData(const std::string& type, const std::string& bg, std::vector<std::string> textList)
    : requiresStaffMember(type == "TWOSTAFF"),
      storyType(TypeFromCode(type)),
      backgroundType(BackgroundFromCode(bg)),
      storyText(std::move(textList)) {}

// No code leads to CollaborationOffer; a story of that type has to get it another way than through
// this lookup.
StoryType StoryData::TypeFromCode(const std::string& code) {
    if (code == "SOLO") return StoryType::Solo;
    if (code == "TWOSTAFF") return StoryType::TwoStaff;
    if (code == "JOURNAL") return StoryType::Journal;
    if (code == "NEWS") return StoryType::News;
    if (code == "ONSCREEN_SOLO") return StoryType::OnScreenSolo;
    return StoryType::NOT_SET;
}

BGType StoryData::BackgroundFromCode(const std::string& code) {
    if (code == "LAB") return BGType::Lab;
    if (code == "OVERVIEW") return BGType::Overview;
    if (code == "OFFICE") return BGType::Office;
    if (code == "STAFFROOM") return BGType::StaffRoom;
    if (code == "CULTUREDISH") return BGType::CultureDish;
    if (code == "STUDYDESK") return BGType::StudyDesk;
    return BGType::NOT_SET;
}

// `out` is written even on failure: an unknown code leaves NOT_SET there and returns false, so an
// earlier value does not survive.
bool FieldEnumFromCode(const std::string& code, StoryType& out) {
    out = StoryData::TypeFromCode(code);
    return out != StoryType::NOT_SET;
}

bool FieldEnumFromCode(const std::string& code, BGType& out) {
    out = StoryData::BackgroundFromCode(code);
    return out != BGType::NOT_SET;
}

// The strings are the names under which the visitor meets each field; renaming one changes the
// data's format, not just this code.
void StoryData::VisitFields(Engine::FieldVisitor& v) {
    v("requiresStaffMember", requiresStaffMember);
    v("requiresRandomStaffMember", requiresRandomStaffMember);
    v("withPrincipalInvestigator", withPrincipalInvestigator);
    v("requiredStaffMember", requiredStaffMember);
    v("storyType", storyType);
    v("backgroundType", backgroundType);
    v("forceRemainOpen", forceRemainOpen);
    v("shouldBlockInteraction", shouldBlockInteraction);
    v("storyText", storyText);
}

}  // namespace Vornel::Story
