#pragma once

#include <string>
#include <vector>

namespace Vornel {

// What went wrong in a run that its player must hear of when it ends, whatever the log said on
// the way: progress that could not be saved, a log file that could not be written. One line per
// cause, however often it struck.
class RunOutcome {
public:
    RunOutcome() = delete;

    // Empty for a run that lost nothing.
    static std::vector<std::string> Problems();
};

}  // namespace Vornel
