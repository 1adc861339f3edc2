/*
 * Fills one requirement row from a quest counter in a single pass: the icon, verb and bar first,
 * then the choice between two layouts by the size of the goal, and last the numbers that slide.
 */
#include "progression/projects_ui/CurrentRequirementUI.h"

#include "progression/quests/QuestText.h"

namespace Vornel::Lab::ResearchProjects {

namespace {
template <class T>
void Shown(const Engine::Ref<T>& part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
}
}  // namespace

void CurrentRequirementUI::UpdateUI(const Quests::QuestRequirement& requirement) {
    const float done = requirement.CurrentValue();
    const float goal = requirement.Goal();
    const bool met = done >= goal;
    const bool yesOrNo = goal <= 1.0f;

    const Quests::BaseQuestRequirements* definition = requirement.Requirement();
    if (requirementImage && definition != nullptr && definition->requirementType)
        requirementImage->SetSprite(definition->requirementType->displaySprite.Get());
    if (percentageComplete) percentageComplete->ForceSlider(requirement.PercentageDone());
    if (taskText) taskText->SetText(requirement.ActionString());

    // An unmet goal of 1 shows the cross, a met goal of either kind shows the tick, and an unmet 3
    // of 20 shows its numbers instead.
    Shown(taskCompleteImage, met || yesOrNo);
    if (taskCompleteImage) taskCompleteImage->SetSprite(met ? tickIcon.Get() : crossIcon.Get());
    if (taskContainer) taskContainer->SetActive(yesOrNo);
    Shown(percentageComplete, goal > 1.0f);
    Shown(currentValueText, goal > 1.0f && !met);
    Shown(goalText, goal > 1.0f && !met);
    if (goalText) goalText->SetText("/ " + Quests::QuestText::Shortest(goal));

    if (goal <= 1.0f) return;
    if (!met && currentValueText) {
        // Set to 0 first so that the number counts up to the new value.
        currentValueText->SetNumber(0.0f, true);
        currentValueText->isInt = true;
        currentValueText->SetNumber(done);
    }
    if (percentageComplete) {
        // The goal is above 1 here, so the division is sound: 5 of 20 slides to 0.25.
        percentageComplete->ForceSlider(0.0f);
        percentageComplete->SetNumber(done / goal);
    }
}

}  // namespace Vornel::Lab::ResearchProjects
