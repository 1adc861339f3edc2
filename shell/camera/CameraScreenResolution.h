#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/variables/FloatVariable.h"

namespace Vornel::Util {

// Fits the lab camera to the screen's shape at start: the visible widths of the views become
// orthographic sizes for the screen's aspect, written into the size variables the camera's view
// points read (the camera itself ends at the zoomed size until the camera manager frames a view).
class CameraScreenResolution : public Engine::Component {
public:
    CameraScreenResolution() = default;
    ~CameraScreenResolution() override = default;

    // Frames the rooms owned: their width at this aspect, the camera lifted by adaptPosition.
    void UpdateCam();
    // Not made for this class: each reports the error and does nothing.
    void EnableFullOrthoView();
    void EnableLabAndStaffOrthoView();
    void EnableLabAndOfficeOrthoView();

    bool maintainWidth = true;
    int adaptPosition = 0;
    float defaultThreeRoomWidth = 9.2f;
    float defaultTwoRoomWidth = 9.2f;
    float defaultOneRoomWidth = 9.2f;
    float defaultZoomedWidth = 2.54f;
    float defaultHeight = 4.6f;
    Engine::Ref<Qev::Variables::FloatVariable> threeRoomOrthosSize{};
    Engine::Ref<Qev::Variables::FloatVariable> twoRoomOrthosSize{};
    Engine::Ref<Qev::Variables::FloatVariable> oneRoomOrthosSize{};
    Engine::Ref<Qev::Variables::FloatVariable> zoomedOrthoSize{};
    glm::vec3 cameraPos{-9.0f, 8.45f, -8.5f};

    // The visible width for that many rooms owned: one, two, else (0, 4, ...) three.
    float WidthFor(int roomsOwned) const;

protected:
    void OnCreated() override;
    void OnStarted() override;
};

}  // namespace Vornel::Util
