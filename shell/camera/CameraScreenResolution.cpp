/*
 * Fits the camera to the screen's shape by deriving orthographic sizes from fixed widths.
 * OnCreated publishes a size for each view through shared float variables; UpdateCam then sets up
 * the main camera for the number of rooms owned. Both need a main camera with a positive aspect,
 * since they divide by it.
 */
#include "shell/camera/CameraScreenResolution.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/equipment/EquipmentManager.h"

namespace Vornel::Util {

void CameraScreenResolution::OnCreated() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!threeRoomOrthosSize || !twoRoomOrthosSize || !oneRoomOrthosSize || !zoomedOrthoSize) {
        Qev::ConsoleLog::PrintWarning("Orthor sizes float varaible provided to class");
        return;
    }
    if (camera == nullptr || camera->Aspect() <= 0.0f) return;
    const std::pair<Qev::Variables::FloatVariable*, float> sizes[] = {{threeRoomOrthosSize.Get(), defaultThreeRoomWidth},
                                                                      {twoRoomOrthosSize.Get(), defaultTwoRoomWidth},
                                                                      {oneRoomOrthosSize.Get(), defaultOneRoomWidth},
                                                                      {zoomedOrthoSize.Get(), defaultZoomedWidth}};
    // Each pass also sets the camera, so it is left at the zoomed size, the last in the table,
    // until something sets it again.
    for (const auto& [variable, width] : sizes) {
        // A narrower screen gets a larger size for the same width: width 16 gives 8 at aspect 2
        // and 16 at aspect 1.
        const float size = width / camera->Aspect();
        camera->orthographicSize = size;
        variable->Value(size);
    }
}

void CameraScreenResolution::OnStarted() { UpdateCam(); }

float CameraScreenResolution::WidthFor(int roomsOwned) const {
    // Any count other than 1 or 2, including 0, gets the three-room width.
    return roomsOwned == 1 ? defaultOneRoomWidth : roomsOwned == 2 ? defaultTwoRoomWidth : defaultThreeRoomWidth;
}

void CameraScreenResolution::UpdateCam() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr || camera->Aspect() <= 0.0f) return;
    // Without an equipment shop to count the rooms, the three-room width.
    const auto* shop = Lab::Equipment::EquipmentManager::instance.Get();
    const float width = WidthFor(shop != nullptr ? shop->NumberOfStationedOwned() : 0);
    const float aspect = camera->Aspect();
    Engine::Transform& transform = camera->GetTransform();
    if (maintainWidth) {
        camera->orthographicSize = width / aspect;
        // The camera moves up by what the size falls short of defaultHeight, times adaptPosition.
        // With defaultHeight 10, size 8 and adaptPosition 1 it rises by 2; a size above 10 lowers
        // it.
        transform.SetPosition({cameraPos.x, cameraPos.y + static_cast<float>(adaptPosition) * (defaultHeight - camera->orthographicSize),
                               cameraPos.z});
    } else {
        // Here the size stays as it is, and the difference between the wanted and the visible
        // width shifts the camera sideways instead.
        transform.SetPosition({cameraPos.x + static_cast<float>(adaptPosition) * (width - camera->orthographicSize * aspect), cameraPos.y,
                               cameraPos.z});
    }
}

void CameraScreenResolution::EnableFullOrthoView() { Qev::ConsoleLog::PrintError("EnableFullOrthoView is not implemented"); }
void CameraScreenResolution::EnableLabAndStaffOrthoView() {
    Qev::ConsoleLog::PrintError("EnableLabAndStaffOrthoView is not implemented");
}
void CameraScreenResolution::EnableLabAndOfficeOrthoView() {
    Qev::ConsoleLog::PrintError("EnableLabAndOfficeOrthoView is not implemented");
}

}  // namespace Vornel::Util
