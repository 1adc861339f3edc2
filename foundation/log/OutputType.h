#pragma once

namespace Qev {

// The kind of console entry a message makes; anything but Warning and Error is treated as Log.
enum class OutputType : int { Log = 0, Warning = 1, Error = 2 };

}  // namespace Qev
