#pragma once

#include <string>

namespace Vornel::Quests {

// The verb a research-project goal on a shared variable shows, by the variable's asset name.
class RequirementNameToGoalText {
public:
    RequirementNameToGoalText() = delete;

    // "Develop", with an error logged, for a name without a verb of its own.
    static std::string GetGoalTextFromName(const std::string& name);
};

}  // namespace Vornel::Quests
