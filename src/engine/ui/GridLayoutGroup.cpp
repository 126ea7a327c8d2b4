/*
 * Finds the column count first, derives the rows from it, then aligns the whole block and places
 * each child by its index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::ColumnCount(int childCount, float contentWidth) const {
  const int count = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return count;
    case Constraint::FixedRowCount:
      // Rounds up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
      return (childCount + count - 1) / count;
    // A row has one gap fewer than cells, so one spacing is added: width 320, cells 100 and gaps
    // 10 give 330 / 110 = 3.
    case Constraint::Flexible:
      break;
  }
  // A little slack, so a width that fits n cells exactly is not lost to rounding.
  const float fits = std::floor((contentWidth + spacing.x + 0.001f) / (cellSize.x + spacing.x));
  // At least one column, since ArrangeChildren divides by the result.
  return std::max(1, static_cast<int>(fits));
}

void GridLayoutGroup::ArrangeChildren(const Rect& ownRect) {
  const std::vector<RectTransform*> children = ActiveChildren();
  if (children.empty()) return;
  const int count = static_cast<int>(children.size());
  const Rect content = ContentRect(ownRect);
  const int columns = ColumnCount(count, content.width);
  const int usedColumns = std::min(columns, count);
  const int rows = (count + columns - 1) / columns;
  const Vector2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  const Vector2 along = AnchorFractions(childAlignment);
  const float left = padding.left + (content.width - block.x) * along.x;
  const float top = padding.top + (content.height - block.y) * along.y;
  for (int i = 0; i < count; ++i) {
    const int column = i % columns, row = i / columns;
    Place(*children[i], left + column * (cellSize.x + spacing.x), top + row * (cellSize.y + spacing.y), cellSize);
  }
}

}  // namespace engine
