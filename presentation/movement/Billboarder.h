#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace Qev::Movement {

// Faces the same way as its target (the main camera by default), so a flat picture always shows
// its face to the viewer. Only the both-axes kind turns; the other two are kept for old scenes.
class Billboarder : public Engine::Component {
public:
    enum class BillBoardType : std::int32_t { kHorizontal = 0, kVertiacal = 1, kBoth = 2 };

    Billboarder() = default;
    ~Billboarder() override = default;

    // Takes the main camera's node when there is no target; true when there is one.
    bool TargetCheck();
    void UpdateBoth();
    void UpdateHorizonatal() {}
    void UpdateVertical() {}

    void OnStarted() override;
    void OnFrame() override;

    BillBoardType billboardType = BillBoardType::kBoth;
    // Also takes the target's up, so it rolls with it.
    bool matchTargetRotation = false;
    Engine::Ref<Engine::Node> target;
};

}  // namespace Qev::Movement
