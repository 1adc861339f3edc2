/*
 * Vectors of each element type get their own per-thread pool.
 */
#pragma once

#include <vector>

#include "engine/core/Scratch.h"

namespace Engine {

template <class T>
using ScratchVector = Scratch<std::vector<T>>;

}  // namespace Engine
