#pragma once

#include <string>

#include "engine/data/DataAsset.h"

namespace Vornel::Util {

// One web link a button opens in the system's browser ("LINK_" + name). The press is reported to
// analytics first; only https:// addresses are opened.
class OpenWebPage : public Engine::DataAsset {
public:
    OpenWebPage() = default;
    ~OpenWebPage() override = default;

    // False when the address was refused or could not be opened.
    bool OpenUrl();

    void VisitFields(Engine::FieldVisitor& v) override;

    std::string url{};
};

}  // namespace Vornel::Util
