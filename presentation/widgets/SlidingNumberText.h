#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "presentation/widgets/LerpToNumber.h"

namespace Engine {
class Text;
}

namespace Qev::UI {

// A gliding number written into a label every frame, at rest too: as a whole number (truncated)
// when isInt, else as the kind's SetText formats it (here: two decimals at most).
class SlidingNumberText : public LerpToNumber {
public:
    SlidingNumberText() = default;
    ~SlidingNumberText() override = default;

    void OnCreated() override;
    void OnFrame() override;

    virtual void SetText();
    virtual void SetTextInt();

    // The label on this node when unset at creation.
    Engine::Ref<Engine::Text> numberText{};
    bool isInt = false;

protected:
    // Rewrites the label only when the text differs, so a number at rest costs no allocation.
    void WriteLabel(std::string_view text);
    // The current number with three decimals ("2.500"), for the kinds that show it so.
    void WriteFixed3();
};

}  // namespace Qev::UI
