#pragma once

#include <string>

namespace Engine {

// The head-mounted display service. No headset is on this machine: this stand-in has the loaded
// device's name (empty: none), an on switch, and a recentre of head tracking that only counts.
class XRDevice {
public:
    static const std::string& LoadedDeviceName() { return deviceName_; }
    static void SetLoadedDeviceName(std::string name) { deviceName_ = std::move(name); }
    static bool IsEnabled() { return enabled_; }
    static void SetEnabled(bool enabled) { enabled_ = enabled; }
    static void RecenterTracking() { ++recentres_; }
    static int RecentreCount() { return recentres_; }
    // Back to no device (tests).
    static void Reset() {
        deviceName_.clear();
        enabled_ = false;
        recentres_ = 0;
    }

private:
    static inline std::string deviceName_{};
    static inline bool enabled_ = false;
    static inline int recentres_ = 0;
};

}  // namespace Engine
