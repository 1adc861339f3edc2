#pragma once

#include <string>

namespace Vornel::Quests {

// How project texts write their numbers and fill their placeholders.
class QuestText {
public:
    QuestText() = delete;

    // The shortest decimal that reads back as the same float: 10, 2.5, 0.05.
    static std::string Shortest(float value);
    // Rounded to a whole number, halves away from zero: 12.5 is 13.
    static std::string Whole(float value);
    // Every "<GOAL>" becomes the goal as a whole number.
    static void FillGoal(std::string& text, float goal);
    // Every "<TIME_LIMIT>" becomes the limit in days.
    static void FillTimeLimit(std::string& text, float timeLimit);
    static void ReplaceAll(std::string& text, const std::string& from, const std::string& to);
};

}  // namespace Vornel::Quests
