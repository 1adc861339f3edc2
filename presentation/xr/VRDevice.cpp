/*
 * Compares the loaded device's name with "OpenVR" exactly, so an empty or differently cased name
 * takes the warning branch too; both branches return the same value.
 */
#include "presentation/xr/VRDevice.h"

#include "engine/platform/XRDevice.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev::XR {

HMDType VRDevice::GetDevice() {
    const std::string& name = Engine::XRDevice::LoadedDeviceName();
    if (name == "OpenVR")
        Engine::XRDevice::SetEnabled(true);
    else
        ConsoleLog::PrintWarning("Unknown Device used. Please add support to GetDevice. Device Name =" + name,
                                 &LogMessageType::WARNING, false, false);
    return HMDType::Unknown;
}

}  // namespace Qev::XR
