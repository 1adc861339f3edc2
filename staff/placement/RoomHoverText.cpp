/*
 * Passes the station name or the default text to the label and fires the animation triggers,
 * skipping whichever reference is unset.
 */
#include "staff/placement/RoomHoverText.h"

void RoomHoverText::SetText(const std::string& currentStationName) {
    if (theDisplayText) theDisplayText->SetText(currentStationName);
}

void RoomHoverText::SetDefaultText() { SetText(defaultText); }

void RoomHoverText::ShowText() {
    if (anim) anim->SetTrigger("MoveIn");
}

void RoomHoverText::HideText() {
    if (anim) anim->SetTrigger("MoveOut");
}
