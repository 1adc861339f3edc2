#pragma once

#include <string>

#include "engine/core/Node.h"
#include "staff/character/CharacterVisual.h"

namespace Vornel::Staff {

class StaffMemberDataAsset;

// The drawn staff character every view starts from (lab members, the creation screen, portraits):
// on its root the animator with the staff state machine, the CharacterVisual and the
// StaffAnimation; below it the "BodyPivot" node the parts are built under, which the clips move.
// The root stands at the character's feet.
class StaffCharacterTemplate {
public:
    static inline const std::string TEMPLATE_NAME = "StaffCharacter";
    static inline const std::string ANIMATOR_LOCATION = "Data/Lab/Staff/Animation/StaffCharacter";
    static inline const std::string BODY_PIVOT_NAME = "BodyPivot";

    StaffCharacterTemplate() = delete;

    // Adds the character to root; shown, when given, is drawn at once.
    static CharacterVisual* Build(Engine::Node& root, StaffMemberDataAsset* shown = nullptr);
};

}  // namespace Vornel::Staff
