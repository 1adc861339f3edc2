#pragma once

namespace Vornel {

// The lab's camera as the stories move it between the rooms; they sit below the shell's camera
// manager, which is this while it exists.
class LabCamera {
public:
    virtual void GoToOverview(bool force) = 0;
    virtual void GoToLab(bool force) = 0;
    virtual void GoToOffice(bool force) = 0;
    virtual void GoToStaffRoom(bool force) = 0;

    // The live camera manager, else null.
    static LabCamera* Live() { return live != nullptr ? live() : nullptr; }
    // Set once, at start-up, by the camera manager's own code; a plain pointer, so it is never
    // initialised after that.
    static inline LabCamera* (*live)() = nullptr;

protected:
    ~LabCamera() = default;
};

}  // namespace Vornel
