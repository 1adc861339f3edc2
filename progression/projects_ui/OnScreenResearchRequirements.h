#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/LerpToSlider.h"
#include "progression/quests/QuestRequirement.h"

namespace Vornel::UI {

// One row of the on-screen requirement box: the goal's clock icon and verb, a slider of the
// progress, the count of progress over goal, and a dot that turns from the unmet colour to the met
// one. A new goal fades in; the same goal shown again is only redrawn.
class OnScreenResearchRequirements : public Engine::Component {
public:
    void OnCreated() override;

    Engine::CanvasGroup* Group();
    float GetHeight() const;
    void DisableUI();
    void UpdateUI(const Quests::QuestRequirement* requirement, bool force);
    void FadeTo(const Quests::QuestRequirement* requirement, float timeBetweenFade);
    void FadeOut();
    // The counter the row shows, found again in its project; none once the project has gone.
    const Quests::QuestRequirement* CurrentRequirement() const;

    Engine::Ref<Engine::Image> requirementCompleteDot{};
    Engine::Ref<Qev::UI::LerpToSlider> requirementSlider{};
    Engine::Ref<Engine::Text> requirmentSliderText_A{};
    Engine::Ref<Engine::Text> requirmentSliderText_B{};
    Engine::Ref<Engine::Image> requirementImage{};
    Engine::Ref<Engine::Text> requirementText{};
    Engine::Ref<Engine::CanvasGroup> group{};
    float fadeTime = 0.25f;
    // Not read.
    Engine::Ref<Engine::Image> bgImage{};
    Engine::Ref<Engine::Sprite> middleSprite{};
    Engine::Ref<Engine::Sprite> endSprite{};
    Engine::Color inCompleteColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color completeColor{0.0f, 1.0f, 0.0f, 1.0f};
    Engine::RoutineHandle fadeRoutine{};
    // The counter shown, by its project's serial and its place there: the store moves its projects.
    std::uint64_t currentProject = 0;
    std::size_t currentIndex = 0;
    Engine::Ref<Engine::RectTransform> rect{};
    float defaultHeight = -1.0f;

private:
    Engine::Routine Fade(float timeBetweenFade, bool wasActive);
    Engine::Routine FadeAndHide();
    Engine::Routine AlphaTo(float target, float duration);
};

}  // namespace Vornel::UI
