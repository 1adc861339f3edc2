#pragma once

#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in a grid of equal cells, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis { Horizontal, Vertical };
    // Flexible fits as many columns as the width allows.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }
    bool SettingsChanged() override;

private:
    struct Settings {
        glm::vec2 cellSize{-1.0f};
        glm::vec2 spacing{-1.0f};
        Corner startCorner = Corner::UpperLeft;
        StartAxis startAxis = StartAxis::Horizontal;
        Constraint constraint = Constraint::Flexible;
        int constraintCount = -1;
        bool operator==(const Settings&) const = default;
    };
    Settings laidOut_{};
    void SetCellsAlongAxis(int axis);
    int FittingCount(float space, int axis) const;
};

}  // namespace Engine
