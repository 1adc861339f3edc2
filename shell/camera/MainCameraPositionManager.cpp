#include "shell/camera/MainCameraPositionManager.h"

namespace Vornel::Util {

void MainCameraPositionManager::OnCreated() {
    Singleton<MainCameraPositionManager>::OnCreated();
    labCamera = GetComponent<Engine::Camera>();
}

void MainCameraPositionManager::GoToOverview(bool force) { (void)force; }
void MainCameraPositionManager::GoToLab(bool force) { (void)force; }
void MainCameraPositionManager::GoToOffice(bool force) { (void)force; }
void MainCameraPositionManager::GoToStaffRoom(bool force) { (void)force; }

void MainCameraPositionManager::EnableFullOrthoView(bool force) {
    (void)force;
    currentOverView = overview;
}

void MainCameraPositionManager::EnableLabAndStaffOrthoView(bool force) {
    (void)force;
    currentOverView = overview_LabAndStaffOnly;
}

void MainCameraPositionManager::EnableLabAndOfficeOrthoView(bool force) {
    (void)force;
    currentOverView = overview_LabAndOfficeOnly;
}

void MainCameraPositionManager::EnableLabOnlyView(bool force) {
    (void)force;
    currentOverView = overview_LabOnly;
}

}  // namespace Vornel::Util
