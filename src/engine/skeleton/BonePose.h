#pragma once

#include <cmath>

namespace engine {

// A bone's placement relative to its parent: what the setup pose gives and animations change.
struct BonePose {
  float x = 0, y = 0;
  float rotation = 0;  // degrees, counter-clockwise
  float scaleX = 1, scaleY = 1;

  // Blends towards `to` by `alpha`; rotation takes the short way round, so a cross-fade from 350°
  // to 10° turns through 0° rather than back through 180°.
  static BonePose Lerp(const BonePose& from, const BonePose& to, float alpha) {
    const float turn = std::remainder(to.rotation - from.rotation, 360.0f);
    return {from.x + (to.x - from.x) * alpha, from.y + (to.y - from.y) * alpha, from.rotation + turn * alpha,
            from.scaleX + (to.scaleX - from.scaleX) * alpha, from.scaleY + (to.scaleY - from.scaleY) * alpha};
  }
};

}  // namespace engine
