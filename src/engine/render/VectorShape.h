#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Box2.h"
#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/render/Mesh.h"

namespace engine {

// One filled shape of a vector sprite or a skeleton attachment, in its owner's units with y up.
// Authored as JSON (all lengths in the owner's units, usually pixels):
//   { "type": "rectangle",        "x": 0, "y": 0, "width": 40, "height": 20, "color": "#ff8800" }
//   { "type": "roundedRectangle", "x": 0, "y": 0, "width": 40, "height": 20, "radius": 6, "color": "#ff8800cc" }
//   { "type": "ellipse",          "x": 0, "y": 0, "width": 40, "height": 20, "color": "#ffffff" }
//   { "type": "polygon", "points": [[0, 0], [40, 0], [20, 30]], "color": "#000000" }
// (x, y) is the bottom-left corner of the shape's box; an ellipse fills its box. A polygon is
// simple (it may be concave) with at least three corners. Colours are "#rrggbb" or "#rrggbbaa".
struct VectorShape {
  enum class Kind { Rectangle, RoundedRectangle, Ellipse, Polygon };

  // The largest coordinate or length a shape may have, in its owner's units: far past any
  // picture (the widest is under 9000 pixels), and small enough that a shape stays finite under
  // the transforms the game draws it with.
  static constexpr double kLargestCoordinate = 1e6;

  Kind kind = Kind::Rectangle;
  Color color;
  float x = 0, y = 0, width = 0, height = 0;
  float radius = 0;             // corner radius of a rounded rectangle
  std::vector<Vector2> points;  // polygon corners, in order

  static VectorShape Rect(float x, float y, float width, float height, Color color);
  static VectorShape Ellipse(float x, float y, float width, float height, Color color);

  // Parses one shape; on failure returns nothing and sets `error` to "<field>.<key>: <what>",
  // where `field` names the shape in its file (e.g. "shapes[2]").
  static std::optional<VectorShape> FromJson(const nlohmann::json& json, const std::string& field, std::string& error);

  // The box the shape fills, in its owner's units.
  Box2 Bounds() const;
  // The boundary, curves cut into `curveSegments` pieces per full turn.
  std::vector<Vector2> Outline(int curveSegments) const;
  // Appends the filled shape mapped into the mesh's space, its colour multiplied by `tint`.
  // Curves get enough segments for their size in that space.
  void AppendTo(Mesh& mesh, const Affine2D& toMesh, Color tint) const;
};

// Parses "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHexColor(const std::string& text);

}  // namespace engine
