/*
 * Fills a newspaper or journal page once, when it is built, then leaves it until the button starts
 * the move-out animation. Page parts that are not wired are skipped.
 */
#include "progression/story/NewspaperStoryBuilder.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/clock/DaySimulator.h"

namespace Vornel::Story {

void NewspaperStoryBuilder::BuildStory(const StoryData& data, Staff::StaffDialogueRenderer* renderer) {
    BaseStoryController::BuildStory(data, renderer);
    const bool isNews = data.storyType == StoryType::News;
    if (quoteBox) quoteBox->SetActive(isNews);
    // The edition starts at 1: with 0 days passed the page reads "DAY 1".
    if (editionText && DaySimulator::Exist()) editionText->text = fmt::format("DAY {}", DaySimulator::instance->DaysPassed() + 1);
    const std::size_t lines = data.storyText.size();
    if ((isNews && lines <= 2) || lines < 2) {
        Qev::ConsoleLog::PrintError("Not enough story elements provided from this story");
        return;
    }
    if (newsPaperTitles.empty())
        Qev::ConsoleLog::PrintError("No news paper headlines were given to chose from", this);
    else if (titleText)
        titleText->text = newsPaperTitles[Engine::Random::Range(0, static_cast<int>(newsPaperTitles.size()))];
    if (subHeaderText) subHeaderText->text = data.storyText[0];
    if (mainBodyText) mainBodyText->text = data.storyText[1];
    if (isNews && quoteHeaderText) quoteHeaderText->text = "\u201C" + data.storyText[2] + "\u201D";
}

void NewspaperStoryBuilder::OnContinueButtonPressed() {
    if (animator) animator->SetTrigger("MoveOut");
}

}  // namespace Vornel::Story
