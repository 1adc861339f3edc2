/*
 * Writes the numbers of project texts and puts them in place of the goal and time limit
 * placeholders, changing the given string directly. Both fill methods look for their placeholder
 * first, so a text without it is left alone and no number is formatted.
 */
#include "progression/quests/QuestText.h"

#include <charconv>
#include <cmath>

#include "progression/quests/RandomQuestExcellData.h"

namespace Vornel::Quests {

std::string QuestText::Shortest(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the buffer's start to the
    // returned end pointer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string QuestText::Whole(float value) {
    const double rounded = std::round(static_cast<double>(value));
    return std::to_string(static_cast<long long>(rounded == 0.0 ? 0.0 : rounded));
}

void QuestText::FillGoal(std::string& text, float goal) {
    if (text.find(RandomQuestExcellData::REPLACEMENT_GOAL) == std::string::npos) return;
    ReplaceAll(text, RandomQuestExcellData::REPLACEMENT_GOAL, Whole(goal));
}

void QuestText::FillTimeLimit(std::string& text, float timeLimit) {
    if (text.find(RandomQuestExcellData::REPLACEMENT_TIME_LIMIT) == std::string::npos) return;
    ReplaceAll(text, RandomQuestExcellData::REPLACEMENT_TIME_LIMIT, Shortest(timeLimit));
}

void QuestText::ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // placeholder is not replaced again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace Vornel::Quests
