#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filled row by row from the top-left; as many columns as fit, or a fixed
// number of columns or rows. The block of used cells is placed by the child alignment.
class GridLayoutGroup final : public LayoutGroup {
 public:
  [[nodiscard]] Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 s) { cellSize_ = s; }
  [[nodiscard]] Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 s) { spacing_ = s; }
  [[nodiscard]] GridConstraint constraint() const { return constraint_; }
  [[nodiscard]] int constraintCount() const { return constraintCount_; }
  void SetConstraint(GridConstraint c, int count = 1) {
    constraint_ = c;
    constraintCount_ = count < 1 ? 1 : count;
  }
  // Columns a number of children take in the current rectangle.
  [[nodiscard]] int ColumnsFor(int childCount, float width) const;

 protected:
  Vector2 Arrange(const std::vector<RectTransform*>& children, Vector2 area) override;

 private:
  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_{};
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
