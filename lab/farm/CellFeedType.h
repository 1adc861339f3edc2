#pragma once

#include "engine/data/DataAsset.h"

namespace Vornel::Farm {

// A kind of cell feed; it carries nothing yet.
class CellFeedType : public Engine::DataAsset {
public:
    CellFeedType() = default;
    ~CellFeedType() override = default;
};

}  // namespace Vornel::Farm
