/*
 * Plain value arithmetic on three floats; equality is exact in all three components, so a z left
 * over from a sum makes two points differ.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or direction in world or local space. Two-component values carry z = 0.
struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vector3& o) const = default;
  Vector3& operator+=(const Vector3& o) { return *this = *this + o; }

  // `t` is not clamped: from 2 to 6, 0.25 gives 2 + 4 * 0.25 = 3, and 1.5 runs past the end to 8.
  static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
};

}  // namespace engine
