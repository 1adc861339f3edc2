#pragma once

#include <cstdint>
#include <string>

namespace Vornel::Story {

// The kind of a story, which picks the view that shows it.
enum class StoryType : std::int32_t {
    Solo = 0,
    TwoStaff = 1,
    Journal = 2,
    News = 3,
    OnScreenSolo = 4,
    CollaborationOffer = 5,
    NOT_SET = 6,
};

// Where the camera looks while a story plays.
enum class BGType : std::int32_t {
    Lab = 0,
    Office = 1,
    StaffRoom = 2,
    CultureDish = 3,
    StudyDesk = 4,
    Overview = 5,
    NOT_SET = 6,
};

// Authored files may name a kind or a background by its spreadsheet code ("TWOSTAFF", "LAB"):
// the field reader takes either the code or the number. False for anything that is not a code.
bool FieldEnumFromCode(const std::string& code, StoryType& out);
bool FieldEnumFromCode(const std::string& code, BGType& out);

}  // namespace Vornel::Story
