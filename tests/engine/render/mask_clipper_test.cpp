/*
 * Cuts meshes with a mask and checks the result in two ways. The first tests work on geometry
 * alone, measuring triangle areas and the values at cut vertices. The screenshot tests draw the
 * cut meshes from a UI layer, which has to stay registered until Screenshot() has run its frame,
 * and then probe single pixels at places chosen just inside and outside the mask.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "RenderFixture.h"
#include "engine/render/MaskClipper.h"
#include "engine/render/Sprite.h"

using namespace engine;
using testing_support::Describe;
using testing_support::Near;

namespace {

// Sums half the absolute cross product of two edges of each triangle, so winding doesn't matter,
// but overlapping triangles count twice. An empty mesh gives 0.
float Area(const Mesh& mesh) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  }
  return area;
}

Mesh Quad(float x0, float y0, float x1, float y1, Color color = Color::White()) {
  Mesh mesh;
  mesh.AddQuad(x0, y0, x1, y1, color);
  return mesh;
}

TEST(MaskClipperTest, InsideAndOutsideSplitTheMeshExactly) {
  const Mesh square = Quad(0, 0, 100, 100);
  struct Case {
    const char* name;
    MaskShape mask;
    float inside;
    float tolerance;
  };
  // About 7854. Triangles can only approximate a curved edge, so the ellipse gets a tolerance of
  // one percent, while straight-edged masks must match closely.
  const float disc = static_cast<float>(std::numbers::pi) * 50 * 50;
  // Expected areas are the overlap with the 100 by 100 square: the corner mask spans x 80 to 120
  // and y -20 to 20, leaving 20 * 20 = 400.
  const Case cases[] = {
      {"rect in the middle", MaskShape::Rectangle({25, 25, 50, 50}), 2500, 0.01f},
      {"rect over a corner", MaskShape::Rectangle({80, -20, 40, 40}), 400, 0.01f},
      {"ellipse filling the square", MaskShape::Ellipse({0, 0, 100, 100}), disc, disc * 0.01f},
      {"rect beyond the square", MaskShape::Rectangle({200, 0, 50, 50}), 0, 0.01f},
      {"rect holding the square", MaskShape::Rectangle({-10, -10, 200, 200}), 10000, 0.01f},
      {"rotated square", MaskShape::ConvexPolygon({{50, 0}, {100, 50}, {50, 100}, {0, 50}}), 5000, 0.01f},
  };
  for (const Case& c : cases) {
    const Mesh inside = MaskClipper::Inside(square, c.mask);
    const Mesh outside = MaskClipper::Outside(square, c.mask);
    EXPECT_NEAR(Area(inside), c.inside, c.tolerance) << c.name;
    EXPECT_NEAR(Area(inside) + Area(outside), 10000, 0.05f) << c.name << ": the two parts make the whole";
  }
}

TEST(MaskClipperTest, CutsInterpolateColourAndTextureCoordinates) {
  Mesh ramp;
  // Colour and u run linearly along x, and v along y, so the right values at a cut follow from its
  // position: at x = 30, u is 0.3 and red is 0.7.
  ramp.AddQuad(0, 0, 100, 10, Color::White(), 0, 0, 1, 1);
  ramp.vertices[1].color = ramp.vertices[2].color = Color::Black();
  const Mesh inside = MaskClipper::Inside(ramp, MaskShape::Rectangle({30, -5, 40, 20}));
  // Without this an empty result would pass, as the loop would check nothing.
  ASSERT_FALSE(inside.empty());
  for (const Vertex& v : inside.vertices) {
    EXPECT_GE(v.x, 30 - 1e-3);
    EXPECT_LE(v.x, 70 + 1e-3);
    EXPECT_NEAR(v.u, v.x / 100, 1e-5) << "texture stays where it was";
    EXPECT_NEAR(v.v, v.y / 10, 1e-5);
    EXPECT_NEAR(v.color.r, 1 - v.x / 100, 1e-5);
  }
}

// The mask stands for a stencil: what it cuts must be what the screen shows.
class MaskScreenshotTest : public testing_support::RenderFixture {};

TEST_F(MaskScreenshotTest, InsideDrawsOnlyWithinTheMaskAndOutsideOnlyBeyondIt) {
  const MaskShape ring = MaskShape::Ellipse({50, 100, 100, 100});  // centre (100, 150), radius 50
  // The lambda holds the mask by reference and runs during Screenshot(), so the layer is removed
  // before the mask goes out of scope.
  const int layer = Graphics::AddLayer(Graphics::kUiLayer, [&](Renderer& target) {
    target.DrawMesh(MaskClipper::Inside(Quad(0, 0, 200, 300, Color::FromBytes(255, 0, 0)), ring));
    target.DrawMesh(MaskClipper::Outside(Quad(0, 0, 100, 300, Color::FromBytes(0, 255, 0)), ring));
  });
  testing_support::Picture shot = Screenshot();
  Graphics::RemoveLayer(layer);
  struct Probe {
    int x, y, r, g, b;
    const char* what;
  };
  // The box corner (55, 105) lies 45 from the centre on both axes, about 64 away, so it is beyond
  // the radius of 50 though within the mask's bounding box.
  const Probe probes[] = {
      {100, 150, 255, 0, 0, "centre of the mask"},
      {140, 150, 255, 0, 0, "inside, right half"},
      {60, 150, 255, 0, 0, "inside the mask the outside-only graphic is not drawn"},
      {55, 105, 0, 255, 0, "corner of the mask's box: outside the ellipse"},
      {145, 105, 0, 0, 0, "outside: the inside-only graphic is not drawn"},
      {20, 20, 0, 255, 0, "far outside, left"},
      {180, 20, 0, 0, 0, "far outside, right"},
  };
  for (const Probe& p : probes)
    EXPECT_TRUE(Near(shot.At(p.x, p.y), p.r, p.g, p.b)) << p.what << ": " << Describe(shot.At(p.x, p.y));
}

TEST_F(MaskScreenshotTest, MaskedTexturesKeepTheirPlace) {
  auto halves = Sprite::FromShapes("Halves", 100, 100, {0.5f, 0.5f},
                                   {VectorShape::Rect(0, 0, 50, 100, Color::FromBytes(0, 255, 255)),
                                    VectorShape::Rect(50, 0, 50, 100, Color::FromBytes(255, 128, 0))});
  const int layer = Graphics::AddLayer(Graphics::kUiLayer, [&](Renderer& target) {
    Mesh image;
    image.AddQuad(0, 0, 200, 200, Color::White());
    // The picture's colours meet at x = 100 and the mask spans x 120 to 160, so only the orange
    // half may show. The second probe, at x = 100, is on the picture but outside the mask.
    target.DrawMesh(MaskClipper::Inside(image, MaskShape::Rectangle({120, 50, 40, 40})), target.TextureFor(*halves, {200, 200}));
  });
  testing_support::Picture shot = Screenshot();
  Graphics::RemoveLayer(layer);
  EXPECT_TRUE(Near(shot.At(140, 70), 255, 128, 0)) << Describe(shot.At(140, 70));
  EXPECT_TRUE(Near(shot.At(100, 70), 0, 0, 0)) << "left of the mask nothing is drawn";
}

}  // namespace
