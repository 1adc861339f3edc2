#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/popups/PopupBase.h"

namespace Vornel::UI {

// The result of a mini-game: "Success" or "Fail", a description and a good or bad picture. Any
// press after it opened closes it.
class ScorePopup : public Qev::UI::PopupBase {
public:
    static inline const std::string kSuccess = "Success";
    static inline const std::string kFail = "Fail";

    ScorePopup() = default;
    ~ScorePopup() override = default;

    void ShowPopup(bool success, const std::string& descriptionText);

    Engine::Ref<Engine::Text> gameSuccessText{};
    Engine::Ref<Engine::Text> gameDescriptionText{};
    Engine::Ref<Engine::Image> performanceImage{};
    Engine::Ref<Engine::Sprite> goodPerformanceSprite{};
    Engine::Ref<Engine::Sprite> badPerformanceSprite{};

protected:
    void OnFrame() override;

private:
    // The frame it opened in: the press that led to it is not the one that closes it.
    std::uint64_t shownFrame_ = 0;
};

}  // namespace Vornel::UI
