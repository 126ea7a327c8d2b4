#pragma once

namespace engine {

// An axis-aligned rectangle in render-target pixels: (x, y) is its top-left corner, y grows
// downwards, as the Renderer draws.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr float centerX() const { return x + width * 0.5f; }
  constexpr float centerY() const { return y + height * 0.5f; }
  constexpr bool Contains(float px, float py) const { return px >= x && px < xMax() && py >= y && py < yMax(); }
  // Some area in common with the other (touching edges are none).
  constexpr bool Overlaps(const ScreenRect& other) const {
    return x < other.xMax() && other.x < xMax() && y < other.yMax() && other.y < yMax();
  }
  constexpr bool operator==(const ScreenRect&) const = default;
};

}  // namespace engine
