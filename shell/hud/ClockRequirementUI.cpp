/*
 * Shows or hides one goal row and fills in its picture and progress. OnCreated hides a row by
 * default, but UpdateUI may run before it, and a shared flag lets the update win.
 */
#include "shell/hud/ClockRequirementUI.h"

#include "engine/core/Node.h"
#include "progression/quests/BaseQuestRequirements.h"
#include "progression/quests/QuestRequirement.h"
#include "progression/quests/QuestRequirementType.h"

namespace Vornel::Lab {

void ClockRequirementUI::OnCreated() {
    // A row filled while its panel was still closed keeps what it was given.
    if (updated_) return;
    GetNode().SetActive(false);
    if (requirementImage) requirementImage->GetNode().SetActive(false);
}

void ClockRequirementUI::UpdateUI(const Quests::QuestRequirement* requirement) {
    // Set before the SetActive calls, so that OnCreated, if it runs during or after them, does not
    // hide the row again. A null goal counts as an update too.
    updated_ = true;
    const bool shown = requirement != nullptr;
    if (requirementSlider) requirementSlider->GetNode().SetActive(shown);
    if (requirementImage) requirementImage->GetNode().SetActive(shown);
    GetNode().SetActive(shown);
    if (!shown) return;
    if (requirementImage) {
        const Quests::BaseQuestRequirements* goal = requirement->Requirement();
        const Quests::QuestRequirementType* type = goal != nullptr ? goal->requirementType.Get() : nullptr;
        // A goal without a type clears the picture, so a reused row does not keep the previous
        // goal's.
        requirementImage->sprite = type != nullptr ? type->requirementClockImage.Get() : nullptr;
    }
    // Reached only with a goal, after the slider's node has been activated.
    if (requirementSlider) requirementSlider->SetNumber(requirement->PercentageDone());
}

}  // namespace Vornel::Lab
