#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

// A room's look: each room lists its elements in their three styles, as scene nodes to swap and
// shared materials whose texture changes. Showing a style shows each element's node of that style
// and hides the other two; missing nodes are passed over. Materials are shared: everything drawn
// with one changes with it.
class RoomVisualStyleChanger : public Engine::Component {
public:
    enum class RoomType : std::int32_t { STAFFROOM = 0, LAB = 1, STUDY = 2 };
    enum class VisualType : std::int32_t { OLD = 0, MODERN = 1, FUTURE = 2 };

    struct SceneNodesToSwap {
        Engine::Ref<Engine::Node> oldStyle{};
        Engine::Ref<Engine::Node> mordernStyle{};
        Engine::Ref<Engine::Node> futureStyle{};
    };
    struct MaterialAndChangeableTextures {
        Engine::Ref<Engine::Material> mat{};
        Engine::Ref<Engine::Texture> oldStyle{};
        Engine::Ref<Engine::Texture> mordernStyle{};
        Engine::Ref<Engine::Texture> futureStyle{};
    };

    RoomVisualStyleChanger() = default;
    ~RoomVisualStyleChanger() override = default;

    // Level 3 of the room's item is the future look, level 2 the modern one, anything else (not
    // owned, level 1, past 3) the old one.
    static VisualType StyleForLevel(int level);

    void UpdateVisuals(VisualType visualType, RoomType roomToChange);
    // The style last shown in the room; OLD before any.
    VisualType CurrentStyle(RoomType room) const { return shown_[static_cast<std::size_t>(room)]; }

    std::vector<MaterialAndChangeableTextures> StaffRoomMatAndTextureList{};
    std::vector<MaterialAndChangeableTextures> LabMatAndTextureList{};
    std::vector<MaterialAndChangeableTextures> StudyMatAndTextureList{};
    std::vector<SceneNodesToSwap> StaffRoomSceneNodesToSwap{};
    std::vector<SceneNodesToSwap> LabSceneNodesToSwap{};
    std::vector<SceneNodesToSwap> StudySceneNodesToSwap{};

private:
    VisualType shown_[3] = {VisualType::OLD, VisualType::OLD, VisualType::OLD};
};
