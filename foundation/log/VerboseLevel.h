#pragma once

namespace Qev {

// A threshold admits every message whose level is at or below it; OFF on either side blocks all.
enum class VerboseLevel : int { OFF = 0, FATAL = 1, WARN = 2, INFO = 3, DEBUG = 4, TRACE = 5, ALL = 6 };

}  // namespace Qev
