#pragma once

#include "base/LiveInstance.h"

namespace Vornel {

// The lab's camera as the stories move it between the rooms; they sit below the shell's camera
// manager, which is this while it exists.
class LabCamera : public LiveInstance<LabCamera> {
public:
    virtual void GoToOverview(bool force) = 0;
    virtual void GoToLab(bool force) = 0;
    virtual void GoToOffice(bool force) = 0;
    virtual void GoToStaffRoom(bool force) = 0;

protected:
    ~LabCamera() = default;
};

}  // namespace Vornel
