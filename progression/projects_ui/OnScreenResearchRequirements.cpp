/*
 * Shows one quest counter as a row and fades between counters. FadeTo notes the counter's project
 * and index, then starts a routine that dims the row, looks the counter up again, redraws it
 * through UpdateUI and brightens it. FadeOut dims and hides the row. Both share one routine
 * handle, so a new fade replaces the one under way.
 */
#include "progression/projects_ui/OnScreenResearchRequirements.h"

#include <cmath>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "progression/quests/ActiveQuestManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestText.h"

namespace Vornel::UI {

namespace {

// Null without a quest manager, and the callers also check for it.
SaveLoad::ActiveQuestManager* Store() {
    return Quests::QuestManager::Exist() ? Quests::QuestManager::instance->activeQuestManager.Get() : nullptr;
}

// Which running project holds the counter, and where.
bool Locate(const Quests::QuestRequirement* requirement, std::uint64_t& project, std::size_t& index) {
    // The match is by address, so a copy of a counter is not found; the outputs then keep the
    // values the caller gave them.
    SaveLoad::ActiveQuestManager* store = Store();
    if (store == nullptr || requirement == nullptr) return false;
    for (const Quests::ActiveQuest& quest : store->ActiveQuests())
        for (std::size_t i = 0; i < quest.RequirementProgressions().size(); ++i)
            if (&quest.RequirementProgressions()[i].Requirement() == requirement) {
                project = quest.Serial();
                index = i;
                return true;
            }
    return false;
}

}  // namespace

// Serial 0 means no project. The lookup runs on each call, so the pointer should be used at once
// and not stored.
const Quests::QuestRequirement* OnScreenResearchRequirements::CurrentRequirement() const {
    SaveLoad::ActiveQuestManager* store = Store();
    const Quests::ActiveQuest* quest = store != nullptr && currentProject != 0 ? store->FindBySerial(currentProject) : nullptr;
    if (quest == nullptr || currentIndex >= quest->RequirementProgressions().size()) return nullptr;
    return &quest->RequirementProgressions()[currentIndex].Requirement();
}

void OnScreenResearchRequirements::OnCreated() {
    GetNode().SetActive(false);
    if (requirementImage) requirementImage->GetNode().SetActive(false);
    rect = &Engine::RectTransform::Of(GetNode());
    defaultHeight = GetHeight();
}

Engine::CanvasGroup* OnScreenResearchRequirements::Group() {
    if (!group) group = GetComponent<Engine::CanvasGroup>();
    return group.Get();
}

float OnScreenResearchRequirements::GetHeight() const { return Engine::RectTransform::Of(GetNode()).Size().y; }

void OnScreenResearchRequirements::DisableUI() {
    GetNode().SetActive(false);
    if (requirementImage) requirementImage->GetNode().SetActive(false);
    if (requirementSlider) requirementSlider->GetNode().SetActive(false);
}

void OnScreenResearchRequirements::UpdateUI(const Quests::QuestRequirement* requirement, bool force) {
    // A hidden row ignores plain progress updates; the fades pass force to bring it up.
    if (!GetNode().IsActiveSelf() && !force) return;
    if (requirement == nullptr) {
        DisableUI();
        return;
    }
    GetNode().SetActive(true);
    if (requirementText) requirementText->SetText(requirement->ActionString());
    if (requirementSlider) requirementSlider->GetNode().SetActive(true);
    if (requirementImage) {
        requirementImage->GetNode().SetActive(true);
        const Quests::BaseQuestRequirements* definition = requirement->Requirement();
        requirementImage->SetSprite(definition != nullptr && definition->requirementType
                                        ? definition->requirementType->requirementClockImage.Get()
                                        : nullptr);
    }
    if (requirementSlider) requirementSlider->SetNumber(requirement->PercentageDone());
    // Cut down, not rounded, so 9.9 of 10 reads 9/10 and does not look finished early; 12.7 of 10
    // is held at 10/10.
    float shown = std::trunc(requirement->CurrentValue());
    if (shown > requirement->Goal()) shown = std::trunc(requirement->Goal());
    const std::string count =
        std::to_string(static_cast<long long>(shown)) + "/" + Quests::QuestText::Shortest(requirement->Goal());
    if (requirmentSliderText_A) requirmentSliderText_A->SetText(count);
    if (requirmentSliderText_B) requirmentSliderText_B->SetText(count);
    if (requirementCompleteDot)
        requirementCompleteDot->SetColor(requirement->IsRequirementMet() ? completeColor : inCompleteColor);
}

void OnScreenResearchRequirements::FadeTo(const Quests::QuestRequirement* requirement, float timeBetweenFade) {
    if (requirement != nullptr && requirement == CurrentRequirement() && GetNode().IsActiveSelf()) {
        UpdateUI(requirement, true);
        return;
    }
    fadeRoutine.Stop();
    // Read before the row is switched on, since Fade must know whether old contents need dimming.
    const bool wasActive = GetNode().IsActiveSelf();
    GetNode().SetActive(true);
    // If the counter is null or not found, serial 0 stays and the redraw hides the row.
    currentProject = 0;
    currentIndex = 0;
    Locate(requirement, currentProject, currentIndex);
    fadeRoutine = StartRoutine(Fade(timeBetweenFade, wasActive));
}

Engine::Routine OnScreenResearchRequirements::AlphaTo(float target, float duration) {
    Engine::CanvasGroup* canvasGroup = Group();
    if (canvasGroup == nullptr) co_return;
    // Starting from the present alpha lets a fade that replaces another go on without a jump. From
    // 0.4 to 0 over 0.125 s, the alpha at 0.05 s is 0.24. A duration of 0 skips the loop and its
    // division.
    const float start = canvasGroup->alpha;
    for (float elapsed = 0.0f; elapsed < duration; elapsed += Engine::Time::DeltaTime()) {
        canvasGroup->alpha = start + elapsed / duration * (target - start);
        co_await Engine::NextFrame();
    }
    canvasGroup->alpha = target;
}

Engine::Routine OnScreenResearchRequirements::Fade(float timeBetweenFade, bool wasActive) {
    const float half = fadeTime / 2.0f;
    if (wasActive) {
        co_await AlphaTo(0.0f, half);
    } else {
        GetNode().SetActive(true);
        if (Engine::CanvasGroup* canvasGroup = Group()) canvasGroup->alpha = 0.0f;
        // Waits as long as the dimming branch takes, so rows started together change together:
        // 0.125 s with the default fade time.
        co_await Engine::WaitSeconds(half);
    }
    // Looked up after the wait, as the project may have moved or ended meanwhile.
    UpdateUI(CurrentRequirement(), true);
    if (timeBetweenFade > 0.0f) co_await Engine::WaitSeconds(timeBetweenFade);
    co_await AlphaTo(1.0f, half);
}

void OnScreenResearchRequirements::FadeOut() {
    if (!GetNode().IsActiveSelf()) return;
    fadeRoutine.Stop();
    fadeRoutine = StartRoutine(FadeAndHide());
}

Engine::Routine OnScreenResearchRequirements::FadeAndHide() {
    co_await AlphaTo(0.0f, fadeTime / 2.0f);
    // Forgotten, so CurrentRequirement gives none for the hidden row.
    currentProject = 0;
    GetNode().SetActive(false);
}

}  // namespace Vornel::UI
