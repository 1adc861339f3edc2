#pragma once

#include "presentation/xr/HMDType.h"

namespace Qev::XR {

class VRDevice {
public:
    VRDevice() = delete;

    // Always Unknown: no headset kind is told apart yet. An OpenVR device switches XR on; any other
    // is reported, on every call.
    static HMDType GetDevice();
};

}  // namespace Qev::XR
