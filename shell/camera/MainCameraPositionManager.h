#pragma once

#include "base/camera/LabCamera.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/variables/FloatVariable.h"
#include "presentation/easing/EasingLerp.h"

namespace Vornel::Lab::Equipment {
class EquipmentBase;
}

namespace Vornel::Util {

// One view of the lab camera: where it stands and how much it shows.
struct CameraPosData {
    Engine::Ref<Engine::Node> trans{};
    Engine::Ref<Qev::Variables::FloatVariable> orthoSize{};
};

// The lab's one orthographic camera: an overview of the rooms the player owns, growing as rooms are
// bought, or a zoomed view of one room, each reached in one eased second. Stories move it to their
// backgrounds and back to the overview.
//
// One move at a time: a new move stops the one running and starts from where the camera is.
class MainCameraPositionManager : public Qev::Singleton<MainCameraPositionManager>, public LabCamera {
public:
    // The lab's own: it goes with the lab scene.
    MainCameraPositionManager() { doNotDestoryOnLoad = false; }
    ~MainCameraPositionManager() override = default;

    // With force each snaps to its view first.
    void GoToOverview(bool force) override;
    void GoToLab(bool force) override;
    // The office or the staff room when bought, else the overview.
    void GoToOffice(bool force) override;
    void GoToStaffRoom(bool force) override;
    void EnableFullOrthoView(bool force);
    void EnableLabAndStaffOrthoView(bool force);
    void EnableLabAndOfficeOrthoView(bool force);
    void EnableLabOnlyView(bool force);

    float completionTime = 1.0f;
    Qev::EasingLerp transitionEasingValues{Qev::EasingLerps::Quint, Qev::EasingLerps::EaseInOut};
    CameraPosData overview{};
    CameraPosData overview_LabOnly{};
    CameraPosData overview_LabAndOfficeOnly{};
    CameraPosData overview_LabAndStaffOnly{};
    CameraPosData currentOverView{};
    CameraPosData zoomedInLab{};
    CameraPosData zoomedInOffice{};
    CameraPosData zoomedInStaffroom{};
    Engine::Ref<Lab::Equipment::EquipmentBase> staffRoom{};
    Engine::Ref<Lab::Equipment::EquipmentBase> researchRoom{};
    Engine::Ref<Engine::Camera> labCamera{};

    // Whether the room's item is bought; no equipment shop in the lab means none is. The views
    // follow the rooms as they are bought (the shop's room display asks for them).
    static bool IsBought(const Lab::Equipment::EquipmentBase* room);
    bool IsMoving() const { return positionRoutine_.IsRunning() || rotationRoutine_.IsRunning() || sizeRoutine_.IsRunning(); }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void LoadStartingZoomPoint();
    void Lerp(const CameraPosData& target, bool force);
    Engine::Routine LerpPosition(glm::vec3 target);
    Engine::Routine LerpRotation(glm::quat target);
    Engine::Routine LerpCameraOrthoGraphicSize(float target);
    // The eased fraction of a move at t (0..1).
    float Eased(float t) const;

    Engine::RoutineHandle positionRoutine_{};
    Engine::RoutineHandle rotationRoutine_{};
    Engine::RoutineHandle sizeRoutine_{};
};

}  // namespace Vornel::Util
