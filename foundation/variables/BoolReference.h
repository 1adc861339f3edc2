/*
 * Ties bool to BoolVariable in the shared reference template and takes over its constructors,
 * adding no state.
 */
#pragma once

#include "foundation/variables/BoolVariable.h"
#include "foundation/variables/ScriptableReference.h"

namespace Qev::Variables {

class BoolReference : public ScriptableReference<bool, BoolVariable> {
public:
    using ScriptableReference::ScriptableReference;
};

}  // namespace Qev::Variables
