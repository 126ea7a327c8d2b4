#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines the active children up from left to right, each at its own size, `spacing` apart; the
// row sits in the content area as childAlignment says, and so does each child in the row's height.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;

  void ArrangeChildren(const Rect& ownRect) override;
};

}  // namespace engine
