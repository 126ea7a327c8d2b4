/*
 * Reads shapes from JSON, checks them, and turns them into coloured triangles in a mesh. FromJson
 * fills a shape or reports the first error it meets; AppendTo picks a curve fineness from the size
 * in the mesh's space, asks Outline for the boundary in the shape's own units, then maps and
 * colours the points. Convex kinds go to the mesh as one polygon, while authored polygons pass
 * through the Triangulator.
 */
#include "engine/render/VectorShape.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/render/Triangulator.h"

namespace engine {

namespace {

using nlohmann::json;

// Curves are cut into pieces about this many target pixels long: finer shows no difference.
constexpr float kCurveStepPixels = 4.0f;

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The range is tested as a double, before narrowing to float. A NaN fails the comparison and is
// refused as well.
bool IsCoordinate(const json& value) {
  return value.is_number() && std::fabs(value.get<double>()) <= VectorShape::kLargestCoordinate;
}

bool ReadNumber(const json& object, const char* key, float& out, const std::string& field, std::string& error) {
  auto found = object.find(key);
  if (found == object.end() || !IsCoordinate(*found)) {
    error = field + "." + key + ": expected a number from -1e6 to 1e6";
    return false;
  }
  out = found->get<float>();
  return true;
}

// Stops at the first bad field, so `shape` may be partly filled on failure; FromJson then discards
// it.
bool ReadBox(const json& object, VectorShape& shape, const std::string& field, std::string& error) {
  if (!ReadNumber(object, "x", shape.x, field, error) || !ReadNumber(object, "y", shape.y, field, error) ||
      !ReadNumber(object, "width", shape.width, field, error) ||
      !ReadNumber(object, "height", shape.height, field, error))
    return false;
  if (shape.width <= 0 || shape.height <= 0) {
    error = field + "." + (shape.width <= 0 ? "width" : "height") + ": must be greater than 0";
    return false;
  }
  return true;
}

bool ReadPoints(const json& object, VectorShape& shape, const std::string& field, std::string& error) {
  auto found = object.find("points");
  if (found == object.end() || !found->is_array() || found->size() < 3) {
    error = field + ".points: expected at least three [x, y] corners";
    return false;
  }
  // The error names the corner by its index from 0, so a bad second corner of shapes[2] reads
  // "shapes[2].points[1]: ...".
  for (size_t i = 0; i < found->size(); ++i) {
    const json& point = (*found)[i];
    if (!point.is_array() || point.size() != 2 || !IsCoordinate(point[0]) || !IsCoordinate(point[1])) {
      error = field + ".points[" + std::to_string(i) + "]: expected [x, y], each from -1e6 to 1e6";
      return false;
    }
    shape.points.push_back({point[0].get<float>(), point[1].get<float>()});
  }
  return true;
}

std::optional<VectorShape::Kind> KindNamed(const std::string& name) {
  if (name == "rectangle") return VectorShape::Kind::Rectangle;
  if (name == "roundedRectangle") return VectorShape::Kind::RoundedRectangle;
  if (name == "ellipse") return VectorShape::Kind::Ellipse;
  if (name == "polygon") return VectorShape::Kind::Polygon;
  return std::nullopt;
}

// Adds a quarter turn counter-clockwise from the angle `from`, both ends included: 3 pieces give 4
// points.
void AddArc(std::vector<Vector2>& out, float cx, float cy, float rx, float ry, float from, int pieces) {
  for (int i = 0; i <= pieces; ++i) {
    const float angle = from + static_cast<float>(std::numbers::pi / 2) * i / pieces;
    out.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
  }
}

// The square root of the area scale: stretching by 2 one way and 8 the other gives 4. The absolute
// value keeps a mirrored transform from yielding the root of a negative number.
float Scale(const Affine2D& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

// Whole turns are cut into 12 to 128 pieces (AppendTo), or into as many as a caller asks.
constexpr int kFewestTurnPieces = 3;
// Equal to the most pieces AppendTo asks for, so the ellipses it draws come from the tables.
constexpr int kMostTablePieces = 128;

// The points of a unit circle cut into `pieces`, as (cos, sin) pairs from angle 0 on: an
// ellipse drawn every frame (a shadow, a spot) takes them from a table made once instead of
// working out the same sines again.
const std::vector<std::pair<double, double>>& TurnPoints(int pieces) {
  // Built at the first call and kept for the run. The outer vector is indexed by piece count
  // directly, so it has one slot more than the largest count, and slots below kFewestTurnPieces
  // stay empty.
  static const std::vector<std::vector<std::pair<double, double>>> tables = [] {
    std::vector<std::vector<std::pair<double, double>>> all(kMostTablePieces + 1);
    for (int count = kFewestTurnPieces; count <= kMostTablePieces; ++count)
      for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        all[count].emplace_back(std::cos(angle), std::sin(angle));
      }
    return all;
  }();
  return tables[pieces];
}

}  // namespace

std::optional<Color> ParseHexColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Checked before std::stoi, which would throw on a pair with no digits and quietly accept one
  // like "+f".
  if (!std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  // Reads two digits from `at`: "#ff8800" gives 255, 136 and 0, and the missing fourth pair means
  // an alpha of 255.
  auto byte = [&](size_t at) { return static_cast<uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)); };
  return Color::FromBytes(byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 255);
}

VectorShape VectorShape::Rect(float x, float y, float width, float height, Color color) {
  VectorShape shape;
  shape.kind = Kind::Rectangle;
  shape.x = x, shape.y = y, shape.width = width, shape.height = height, shape.color = color;
  return shape;
}

VectorShape VectorShape::Ellipse(float x, float y, float width, float height, Color color) {
  VectorShape shape = Rect(x, y, width, height, color);
  shape.kind = Kind::Ellipse;
  return shape;
}

std::optional<VectorShape> VectorShape::FromJson(const json& object, const std::string& field, std::string& error) {
  if (!object.is_object()) {
    error = field + ": expected an object";
    return std::nullopt;
  }
  auto type = object.find("type");
  // A missing type, one that is not a string and an unknown name all end in the same error. The
  // names are case-sensitive.
  std::optional<Kind> kind = type != object.end() && type->is_string() ? KindNamed(type->get<std::string>()) : std::nullopt;
  if (!kind) {
    error = field + ".type: expected \"rectangle\", \"roundedRectangle\", \"ellipse\" or \"polygon\"";
    return std::nullopt;
  }
  VectorShape shape;
  shape.kind = *kind;
  auto color = object.find("color");
  std::optional<Color> parsed = color != object.end() && color->is_string() ? ParseHexColor(color->get<std::string>()) : std::nullopt;
  if (!parsed) {
    error = field + ".color: expected a colour like \"#ff8800\" or \"#ff880080\"";
    return std::nullopt;
  }
  shape.color = *parsed;
  const bool read = shape.kind == Kind::Polygon ? ReadPoints(object, shape, field, error) : ReadBox(object, shape, field, error);
  if (!read) return std::nullopt;
  // The radius is required for this kind and may be 0. It has no upper check against the box here,
  // as Outline limits it when drawing.
  if (shape.kind == Kind::RoundedRectangle) {
    if (!ReadNumber(object, "radius", shape.radius, field, error)) return std::nullopt;
    if (shape.radius < 0) {
      error = field + ".radius: must not be negative";
      return std::nullopt;
    }
  }
  return shape;
}

Box2 VectorShape::Bounds() const {
  Box2 box;
  if (kind == Kind::Polygon) {
    for (const Vector2& point : points) box.Add(point);
    return box;
  }
  box.Add({x, y});
  box.Add({x + width, y + height});
  return box;
}

std::vector<Vector2> VectorShape::Outline(int curveSegments) const {
  // Whole division, at least 1: 30 segments give 7 pieces a corner, so 28 a turn.
  const int quarter = std::max(1, curveSegments / 4);
  std::vector<Vector2> out;
  switch (kind) {
    case Kind::Rectangle:
      return {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
    case Kind::RoundedRectangle: {
      // Held to half the shorter side so that opposite corners do not overlap: a 40 by 20 box with
      // radius 15 uses 10, and its short ends become half circles.
      const float r = std::min({radius, width / 2, height / 2});
      const float pi = static_cast<float>(std::numbers::pi);
      // Corners run counter-clockwise from the bottom right. The straight sides need no points of
      // their own, being the gaps between one arc's end and the next one's start.
      AddArc(out, x + width - r, y + r, r, r, -pi / 2, quarter);
      AddArc(out, x + width - r, y + height - r, r, r, 0, quarter);
      AddArc(out, x + r, y + height - r, r, r, pi / 2, quarter);
      AddArc(out, x + r, y + r, r, r, pi, quarter);
      return out;
    }
    case Kind::Ellipse: {
      // Fewer than three points would enclose nothing, and the tables hold nothing below that
      // count.
      const int pieces = std::max(kFewestTurnPieces, curveSegments);
      const auto add = [this, &out](double cosine, double sine) {
        out.push_back({x + width * 0.5f * (1 + static_cast<float>(cosine)), y + height * 0.5f * (1 + static_cast<float>(sine))});
      };
      if (pieces <= kMostTablePieces) {
        for (const auto& point : TurnPoints(pieces)) add(point.first, point.second);
        return out;
      }
      // The end point at a full turn is left out, since it would repeat the first.
      for (int i = 0; i < pieces; ++i) {
        const double angle = 2 * std::numbers::pi * i / pieces;
        add(std::cos(angle), std::sin(angle));
      }
      return out;
    }
    case Kind::Polygon:
      return points;
  }
  return out;
}

void VectorShape::AppendTo(Mesh& mesh, const Affine2D& toMesh, Color tint) const {
  const float curveRadius = kind == Kind::RoundedRectangle ? radius : std::max(width, height) * 0.5f;
  const float turnPixels = 2 * static_cast<float>(std::numbers::pi) * curveRadius * Scale(toMesh);
  // Clamped before it becomes an int: a shape scaled out of float range has no whole number of pieces.
  const float pieces = std::ceil(turnPixels / kCurveStepPixels);
  // The negated test also sends a NaN to 12, and infinity goes to 128, so the cast only sees
  // values between them. An ellipse 40 wide and 20 high at scale 1 has a turn of about 125.7
  // pixels, giving 32 pieces.
  const int segments = !(pieces > 12) ? 12 : pieces >= 128 ? 128 : static_cast<int>(pieces);
  const std::vector<Vector2> outline = Outline(segments);
  if (outline.size() < 3) return;
  const Color fill = Multiply(color, tint);
  std::vector<Vertex> corners;
  corners.reserve(outline.size());
  for (const Vector2& point : outline) {
    const Vector3 mapped = toMesh.Apply({point.x, point.y, 0});
    corners.push_back({mapped.x, mapped.y, fill, 0, 0});
  }
  if (kind != Kind::Polygon) {
    mesh.AddConvexPolygon(corners);
    return;
  }
  // Taken before the insert, because the triangulator counts from 0: with 10 vertices already in
  // the mesh, its triple 0, 1, 2 becomes 10, 11, 12. The corners keep the outline's order, which
  // makes its indices valid for them.
  const int first = static_cast<int>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
  for (int index : Triangulator::Triangulate(outline)) mesh.indices.push_back(first + index);
}

}  // namespace engine
