/*
 * Moves the camera between views by running three coroutines side by side, for position, rotation
 * and orthographic size. Each public call picks a view and hands it to Lerp, which stops the
 * routines still running and starts new ones from the camera's present state. currentOverView is
 * shared between the calls: the Enable calls change it, and the Go calls return to it or fall back
 * on it while a room is not bought. It is set at start from the rooms already owned, and after
 * that by the shop's overview event.
 */
#include "shell/camera/MainCameraPositionManager.h"

#include "engine/core/Time.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/equipment/UpgradeEventManager.h"
#include "presentation/easing/EasingLerps.h"

namespace Vornel::Util {

namespace {
// The stories sit below the camera manager and move the camera through this.
[[maybe_unused]] const bool cameraLinked = (LabCamera::live = []() -> LabCamera* {
    // The hook is assigned during static initialization, when no manager need exist yet, so the
    // manager is looked up at each call and null means there is none.
    return MainCameraPositionManager::Exist() ? MainCameraPositionManager::instance.Get() : nullptr;
}, true);
}  // namespace

void MainCameraPositionManager::OnCreated() {
    Singleton<MainCameraPositionManager>::OnCreated();
    labCamera = GetComponent<Engine::Camera>();
}

void MainCameraPositionManager::OnStarted() {
    // Comes before the early return below, so a lab without an equipment shop still gets its
    // starting view.
    LoadStartingZoomPoint();
    // The rooms say which overview they want as they are bought.
    using Rooms = Lab::Equipment::UpgradeEventManager;
    Rooms* rooms = Lab::Equipment::EquipmentManager::Exist() ? Lab::Equipment::EquipmentManager::instance->UpgradeManager() : nullptr;
    if (rooms == nullptr) return;
    Keep(rooms->onOverviewChange.Add([this](Rooms::Overview overview, bool force) {
        switch (overview) {
            case Rooms::Overview::LabOnly: EnableLabOnlyView(force); break;
            case Rooms::Overview::LabAndStaffRoom: EnableLabAndStaffOrthoView(force); break;
            case Rooms::Overview::LabAndOffice: EnableLabAndOfficeOrthoView(force); break;
            case Rooms::Overview::Full: EnableFullOrthoView(force); break;
        }
    }));
}

bool MainCameraPositionManager::IsBought(const Lab::Equipment::EquipmentBase* room) {
    return room != nullptr && Lab::Equipment::EquipmentManager::Exist() &&
           Lab::Equipment::EquipmentManager::instance->HasPurchasedEquipment(room);
}

void MainCameraPositionManager::LoadStartingZoomPoint() {
    const bool office = IsBought(researchRoom.Get());
    // With no staff room to buy, the lab comes with it: members rest there from the first day.
    const bool staff = !staffRoom || IsBought(staffRoom.Get());
    // Both rooms give the full view. With staffRoom unset and the office bought, staff is already
    // true, so the full overview is chosen, not the office one.
    currentOverView = office && staff ? overview : staff ? overview_LabAndStaffOnly : office ? overview_LabAndOfficeOnly : overview_LabOnly;
    Lerp(currentOverView, true);
}

void MainCameraPositionManager::GoToOverview(bool force) { Lerp(currentOverView, force); }
void MainCameraPositionManager::GoToLab(bool force) { Lerp(zoomedInLab, force); }
void MainCameraPositionManager::GoToOffice(bool force) {
    // An unset researchRoom counts as not bought and leads to the overview, while an unset
    // staffRoom below counts as available.
    Lerp(IsBought(researchRoom.Get()) ? zoomedInOffice : currentOverView, force);
}
void MainCameraPositionManager::GoToStaffRoom(bool force) {
    Lerp(!staffRoom || IsBought(staffRoom.Get()) ? zoomedInStaffroom : currentOverView, force);
}

void MainCameraPositionManager::EnableFullOrthoView(bool force) {
    currentOverView = overview;
    Lerp(currentOverView, force);
}

void MainCameraPositionManager::EnableLabAndStaffOrthoView(bool force) {
    currentOverView = overview_LabAndStaffOnly;
    Lerp(currentOverView, force);
}

void MainCameraPositionManager::EnableLabAndOfficeOrthoView(bool force) {
    currentOverView = overview_LabAndOfficeOnly;
    Lerp(currentOverView, force);
}

void MainCameraPositionManager::EnableLabOnlyView(bool force) {
    currentOverView = overview_LabOnly;
    Lerp(currentOverView, force);
}

float MainCameraPositionManager::Eased(float t) const {
    return Qev::EasingLerps::EasingLerp(transitionEasingValues, t, 0.0f, 1.0f, 1.0f);
}

void MainCameraPositionManager::Lerp(const CameraPosData& target, bool force) {
    // A view without a node is dropped before the routines are stopped, so a move already running
    // carries on.
    if (!target.trans) return;
    const Engine::Transform& to = target.trans->GetTransform();
    // A view without a size variable keeps the present size. The 5 is only a filler for when there
    // is no camera, and then nothing is resized.
    const float size = target.orthoSize ? target.orthoSize->Value() : (labCamera ? labCamera->orthographicSize : 5.0f);
    // The routines below start even after a snap and run from the target to the same target, so
    // IsMoving stays true for the usual time.
    if (force) {
        GetTransform().SetPosition(to.Position());
        GetTransform().SetRotation(to.Rotation());
        if (labCamera) labCamera->orthographicSize = size;
    }
    // The old routines must end first, or two of them would write the same values each frame.
    positionRoutine_.Stop();
    rotationRoutine_.Stop();
    sizeRoutine_.Stop();
    positionRoutine_ = StartRoutine(LerpPosition(to.Position()));
    rotationRoutine_ = StartRoutine(LerpRotation(to.Rotation()));
    sizeRoutine_ = StartRoutine(LerpCameraOrthoGraphicSize(size));
}

Engine::Routine MainCameraPositionManager::LerpPosition(glm::vec3 target) {
    const glm::vec3 start = GetTransform().Position();
    // With completionTime 1 and frames of 0.02 s, t grows by 0.02 and the loop takes about 50
    // frames.
    for (float t = 0.0f; t < 1.0f; t += Engine::Time::DeltaTime() / completionTime) {
        GetTransform().SetPosition(start + (target - start) * Eased(t));
        co_await Engine::NextFrame();
    }
    // Inside the loop t stays below 1, so the exact target is written here.
    GetTransform().SetPosition(target);
}

Engine::Routine MainCameraPositionManager::LerpRotation(glm::quat target) {
    const glm::quat start = GetTransform().Rotation();
    for (float t = 0.0f; t < 1.0f; t += Engine::Time::DeltaTime() / completionTime) {
        // A straight blend of two quaternions is shorter than unit length, so it is normalized to
        // stay a rotation. glm::lerp asserts a fraction from 0 to 1, which the easing has to
        // respect.
        GetTransform().SetRotation(glm::normalize(glm::lerp(start, target, Eased(t))));
        co_await Engine::NextFrame();
    }
    GetTransform().SetRotation(target);
}

Engine::Routine MainCameraPositionManager::LerpCameraOrthoGraphicSize(float target) {
    if (!labCamera) co_return;
    const float start = labCamera->orthographicSize;
    for (float t = 0.0f; t < 1.0f; t += Engine::Time::DeltaTime() / completionTime) {
        // Tested again on each frame, since the camera can go away while the routine waits.
        if (labCamera) labCamera->orthographicSize = start + (target - start) * Eased(t);
        co_await Engine::NextFrame();
    }
    if (labCamera) labCamera->orthographicSize = target;
}

}  // namespace Vornel::Util
