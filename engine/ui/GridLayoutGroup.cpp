/*
 * Lays children out in equal cells: the column count is settled first, the rows follow from it,
 * and the resulting block is aligned in the area before the children are placed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ColumnsFor(int childCount, float width) const {
  if (childCount <= 0) return 0;
  switch (constraint_) {
    case GridConstraint::FixedColumnCount: return constraintCount_;
    // Rounds up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
    case GridConstraint::FixedRowCount: return (childCount + constraintCount_ - 1) / constraintCount_;
    case GridConstraint::Flexible: break;
  }
  const float step = cellSize_.x + spacing_.x;
  // A row has one gap fewer than cells, hence the added spacing: width 320, cell 100 and spacing
  // 10 give 330 / 110 = 3. The small term absorbs rounding just below a whole number.
  const int fit = step > 0.0f ? static_cast<int>(std::floor((width + spacing_.x) / step + 1e-4f)) : childCount;
  // At least one column, since Arrange divides by the result.
  return std::max(1, fit);
}

Vector2 GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vector2 area) {
  const int n = static_cast<int>(children.size());
  if (n == 0) return {};
  const int columns = ColumnsFor(n, area.x);
  const int usedColumns = std::min(columns, n);
  const int rows = (n + columns - 1) / columns;
  const Vector2 block{static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x,
                      static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y};
  const float left = (area.x - block.x) * HorizontalFraction(childAlignment());
  const float top = (area.y - block.y) * VerticalFraction(childAlignment());
  for (int i = 0; i < n; ++i) {
    const int col = i % columns, row = i / columns;
    Place(*children[static_cast<size_t>(i)], left + static_cast<float>(col) * (cellSize_.x + spacing_.x),
          top + static_cast<float>(row) * (cellSize_.y + spacing_.y), cellSize_);
  }
  return block;
}

}  // namespace engine
