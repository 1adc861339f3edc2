#pragma once

#include <string>

#include "engine/core/Node.h"

namespace Vornel::Lab::Station {

class DifferentiationUI;

// The differentiation result screen as an object template ("DifferentiationUI"): a panel with the
// new cells, the mystery cell and the failure on its three pages. It starts hidden.
class DifferentiationUITemplate {
public:
    static inline const std::string TEMPLATE_NAME = "DifferentiationUI";

    DifferentiationUITemplate() = delete;

    static DifferentiationUI* Build(Engine::Node& root);
};

}  // namespace Vornel::Lab::Station
