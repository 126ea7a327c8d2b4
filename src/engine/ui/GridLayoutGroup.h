#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Puts the active children into cells of one size, filling rows from the top-left corner, left
// to right. The number of columns is fixed, follows from a fixed number of rows, or (flexible)
// is as many as fit the content width. The block of cells sits in the content area as
// childAlignment says.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void ArrangeChildren(const Rect& ownRect) override;

 private:
  int ColumnCount(int childCount, float contentWidth) const;
};

}  // namespace engine
