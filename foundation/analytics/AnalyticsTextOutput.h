#pragma once

#include <string>

#include "foundation/analytics/AnalyticsValue.h"
#include "foundation/analytics/AnalyticsWrapper.h"

namespace Qev::Analytics::Internal {

// The plain text log: one line per event under the persistent data path's "Analytics/" folder,
// one file per run, named and stamped from the run's start as the game's log file is.
class AnalyticsTextOutput {
public:
    AnalyticsTextOutput() = delete;

    static inline const std::string folderName = "/Analytics/";

    // "kind[, title], value, value..."; false when the value does not fit its data type or the
    // line could not be written.
    static bool AddToTextLog(AnalyticsWrapper::AnalysisType eventType, AnalyticsWrapper::DataType dataType,
                             bool isArray, const AnalyticsValue& value, const std::string& title);
    // Appends the run's stamp and the text as one line; false when it could not be written.
    static bool LogDataToFile(const std::string& dataToPrint);

    static std::string FolderPath();
    // The file this run writes; the run's start is taken at the first call.
    static std::string FileName();
    static void ResetRunStartForTesting();
};

}  // namespace Qev::Analytics::Internal
