/*
 * Turns a level into one of three looks and applies a look to one room. UpdateVisuals picks the
 * room's two lists, retextures the materials, switches the nodes and records the style that
 * CurrentStyle returns.
 */
#include "lab/equipment/RoomVisualStyleChanger.h"

RoomVisualStyleChanger::VisualType RoomVisualStyleChanger::StyleForLevel(int level) {
    if (level == 3) return VisualType::FUTURE;
    if (level == 2) return VisualType::MODERN;
    return VisualType::OLD;
}

void RoomVisualStyleChanger::UpdateVisuals(VisualType visualType, RoomType roomToChange) {
    // The lab's lists are the starting choice, so the LAB case has nothing to set, and a value
    // outside the enum would change the lab's elements.
    std::vector<MaterialAndChangeableTextures>* materials = &LabMatAndTextureList;
    std::vector<SceneNodesToSwap>* nodes = &LabSceneNodesToSwap;
    switch (roomToChange) {
        case RoomType::STAFFROOM:
            materials = &StaffRoomMatAndTextureList;
            nodes = &StaffRoomSceneNodesToSwap;
            break;
        case RoomType::LAB: break;
        case RoomType::STUDY:
            materials = &StudyMatAndTextureList;
            nodes = &StudySceneNodesToSwap;
            break;
    }
    for (MaterialAndChangeableTextures& entry : *materials) {
        if (!entry.mat) continue;
        const Engine::Ref<Engine::Texture>& texture = visualType == VisualType::FUTURE   ? entry.futureStyle
                                                      : visualType == VisualType::MODERN ? entry.mordernStyle
                                                                                         : entry.oldStyle;
        entry.mat->SetMainTexture(texture.Get());
    }
    for (SceneNodesToSwap& entry : *nodes) {
        auto show = [](Engine::Ref<Engine::Node>& node, bool shown) {
            if (node) node->SetActive(shown);
        };
        // One test at most holds for a style: MODERN gives false, true, false, so whatever was
        // shown before is turned off.
        show(entry.oldStyle, visualType == VisualType::OLD);
        show(entry.mordernStyle, visualType == VisualType::MODERN);
        show(entry.futureStyle, visualType == VisualType::FUTURE);
    }
    // STAFFROOM, LAB and STUDY land at 0, 1 and 2; the bound keeps another value from writing past
    // the array.
    const auto room = static_cast<std::size_t>(roomToChange);
    if (room < 3) shown_[room] = visualType;
}
