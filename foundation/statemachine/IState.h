#pragma once

namespace Qev::Utils {

// One step of a GenericStateMachine.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;
};

}  // namespace Qev::Utils
