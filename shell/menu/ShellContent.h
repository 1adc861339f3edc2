#pragma once

#include <string>
#include <vector>

#include "engine/data/DataAsset.h"

namespace Vornel::Menu {

// The words and pictures of the shell's screens that are content rather than code: the consent
// panel's texts and the privacy page's address, the about screen and its credits, the concept
// gallery, and the names character creation draws from when the player types none.
class ShellContent : public Engine::DataAsset {
public:
    static inline const std::string DATA_LOCATION = "Data/Shell/ShellContent";

    ShellContent() = default;
    ~ShellContent() override = default;

    // The asset, or none with an error naming the path.
    static ShellContent* Load();

    void VisitFields(Engine::FieldVisitor& v) override;
    // Reports what a screen cannot do without: an unsafe privacy address, empty name lists, an
    // empty gallery.
    void OnAfterRead() override;

    std::string privacyPolicyLink{};
    std::string consentTitle{};
    std::string consentText{};
    std::string aboutText{};
    std::vector<std::string> credits{};
    std::vector<std::string> conceptImages{};
    std::vector<std::string> forenames{};
    std::vector<std::string> surnames{};
};

}  // namespace Vornel::Menu
