#pragma once

#include "foundation/statemachine/GenericStateMachine.h"
#include "foundation/statemachine/IState.h"

namespace Qev::Utils {

// A machine over any kind of state.
class StateMachine : public GenericStateMachine<IState> {};

}  // namespace Qev::Utils
