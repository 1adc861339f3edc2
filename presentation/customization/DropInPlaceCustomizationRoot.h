#pragma once

#include "engine/core/Component.h"

namespace Qev::Customization {

// Marks the node under which placed objects are gathered.
class DropInPlaceCustomizationRoot : public Engine::Component {
public:
    DropInPlaceCustomizationRoot() = default;
    ~DropInPlaceCustomizationRoot() override = default;
};

}  // namespace Qev::Customization
