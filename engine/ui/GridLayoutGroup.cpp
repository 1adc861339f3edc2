/*
 * Lays children out in equal cells in two rounds: the CalculateLayoutInput methods work out the
 * space the grid asks for, then SetCellsAlongAxis sizes and places the children. The rounds are
 * not independent by axis. In Flexible mode the row count comes from the rect's current width, so
 * the width must be settled before the vertical input is calculated. The horizontal set step only
 * sizes the children, and the vertical one places them on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Rounds up, so a part-filled row still counts: 7 children in rows of 3 give (7 + 2) / 3 = 3.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

bool GridLayoutGroup::SettingsChanged() {
    const bool base = LayoutGroup::SettingsChanged();
    const Settings now{cellSize, spacing, startCorner, startAxis, constraint, constraintCount};
    // RememberIfChanged stands before base so that it runs even when base is true; the other way
    // round, || would skip it.
    return RememberIfChanged(laidOut_, now) || base;
}

// n cells have only n - 1 gaps, so one spacing is added to the inner space before dividing by a
// full step. With 320 inside, cells of 100 and spacing 10, 330 / 110 gives 3. The 0.001 keeps
// float error from turning an exact fit into one cell fewer. The result is at least 1, even when a
// single cell is too big.
int GridLayoutGroup::FittingCount(float space, int axis) const {
    const float step = cellSize[axis] + spacing[axis];
    if (step <= 0.0f) return INT_MAX;
    const float inner = space - (axis == 0 ? padding.Horizontal() : padding.Vertical());
    return std::max(1, static_cast<int>(std::floor((inner + spacing[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int count = static_cast<int>(RectChildren().size());
    // A count of zero or less acts as 1, which keeps the divisor valid.
    const int fixed = std::max(1, constraintCount);
    int minColumns = 0, preferredColumns = 0;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            minColumns = preferredColumns = fixed;
            break;
        case Constraint::FixedRowCount:
            minColumns = preferredColumns = CeilDiv(count, fixed);
            break;
        case Constraint::Flexible:
            // The grid can shrink to a single column but prefers a roughly square shape: 10
            // children give ceil(3.16) = 4 columns.
            minColumns = 1;
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
            break;
    }
    auto space = [&](int columns) {
        // The last column has no gap after it, so one spacing comes off: 3 columns of 100 with
        // spacing 10 take 330 - 10 = 320, plus padding.
        return padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    };
    SetLayoutInputForAxis(space(minColumns), space(preferredColumns), 0.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    const int fixed = std::max(1, constraintCount);
    int minRows = 0;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            minRows = CeilDiv(count, fixed);
            break;
        case Constraint::FixedRowCount:
            minRows = fixed;
            break;
        case Constraint::Flexible: {
            const int columns = FittingCount(GetRectTransform().GetRect().width, 0);
            minRows = columns == INT_MAX ? 1 : CeilDiv(count, columns);
            break;
        }
    }
    const float space = padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    // Minimum and preferred are the same: once the row count is known, the height has no slack.
    SetLayoutInputForAxis(space, space, 0.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the vertical step.
        Tracker().Clear();
        for (RectTransform* child : children) {
            Tracker().Add(*child, DrivenProperties::Anchors | DrivenProperties::AnchoredPosition | DrivenProperties::SizeDelta);
            // Both anchors share one point, so the size delta is the cell size itself, whatever
            // the size of the parent.
            child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // Also protects the clamps below, whose upper bound would be 0 and so less than their lower
    // bound of 1.
    if (count == 0) return;
    const glm::vec2 size = GetRectTransform().GetRect().Size();
    const int fixed = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = fixed;
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = fixed;
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    } else {
        cellCountX = FittingCount(size.x, 0);
        cellCountY = FittingCount(size.y, 1);
    }
    // Corner values hold right in the low bit and lower in the next: LowerRight, 3, gives 1 and 1;
    // LowerLeft, 2, gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells in use, so that the occupied block is what gets aligned: 2
        // children where 5 columns fit give actualX = 2.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis));
    }
    const glm::vec2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                             static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const glm::vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis == StartAxis::Horizontal) {
            // With 3 cells per row, child 4 lands at x = 1, y = 1.
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors the index inside the occupied block, so a part-filled row starts from the right:
        // with 3 columns, child 3 moves from x = 0 to x = 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace Engine
