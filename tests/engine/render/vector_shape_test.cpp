/*
 * Builds sprites and meshes from small hand-made shapes and compares the result with pixels,
 * vertex counts or areas worked out by hand. For the pixel checks a shape becomes a sprite, the
 * sprite is rasterised to a surface, and single pixels are read back. Shapes are given with y up
 * while surface rows run down, so points need flipping on the way. The last two tests skip pixels
 * and look at the mesh and the triangle indices directly.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/Triangulator.h"

using namespace engine;

namespace {

// The sprite's pixels at its native size.
SurfacePtr NativePixels(const Sprite& sprite) {
  return sprite.Rasterize(PictureSize::For(sprite.width(), sprite.height(), sprite.width(), sprite.height()));
}

SDL_Color PixelAt(const SDL_Surface& pixels, int column, int row) {
  Uint32 pixel = 0;
  // Assumes four bytes a pixel and a column and row already inside the surface; the pitch counts
  // bytes, so rows may carry padding.
  SDL_memcpy(&pixel, static_cast<const Uint8*>(pixels.pixels) + row * pixels.pitch + column * 4, 4);
  SDL_Color color;
  SDL_GetRGBA(pixel, pixels.format, &color.r, &color.g, &color.b, &color.a);
  return color;
}

// Alpha of a rasterised sprite at a point given in sprite pixels (y up from the bottom-left).
int AlphaAt(const Sprite& sprite, float x, float y) {
  const SurfacePtr pixels = NativePixels(sprite);
  // One scale, taken from the width, serves both axes, so the picture must keep the sprite's
  // proportions.
  const float scale = pixels->w / sprite.width();
  const int column = std::clamp(static_cast<int>(x * scale), 0, pixels->w - 1);
  // At scale 1 in a sprite 100 high, y = 80 lands on row 20, and y = 0 gives row 100, which the
  // clamp brings back to 99.
  const int row = std::clamp(static_cast<int>((sprite.height() - y) * scale), 0, pixels->h - 1);
  return PixelAt(*pixels, column, row).a;
}

std::unique_ptr<Sprite> OneShape(VectorShape shape) {
  return Sprite::FromShapes("Shape", 100, 100, {0.5f, 0.5f}, {std::move(shape)});
}

// Sets no colour, so the checks for alpha 255 rely on a shape's default colour being opaque.
VectorShape Polygon(std::vector<Vector2> points) {
  VectorShape shape;
  shape.kind = VectorShape::Kind::Polygon;
  shape.points = std::move(points);
  return shape;
}

TEST(VectorShapeTest, ConcavePolygonsFillOnlyTheirInsideInEitherWinding) {
  std::vector<Vector2> ell = {{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}};
  for (bool reversed : {false, true}) {
    // Reverses the list in place, which works because the reversed pass comes last.
    if (reversed) std::reverse(ell.begin(), ell.end());
    auto sprite = OneShape(Polygon(ell));
    EXPECT_EQ(AlphaAt(*sprite, 20, 80), 255) << "upright arm, reversed " << reversed;
    EXPECT_EQ(AlphaAt(*sprite, 80, 20), 255) << "lying arm";
    EXPECT_EQ(AlphaAt(*sprite, 70, 70), 0) << "the notch stays empty";
  }
}

TEST(VectorShapeTest, CurvedShapesLeaveTheirCornersEmptyWithSmoothEdges) {
  VectorShape rounded = VectorShape::Rect(0, 0, 100, 100, Color::White());
  rounded.kind = VectorShape::Kind::RoundedRectangle;
  // The corner's arc centres on (30, 30); (2, 2) is about 39.6 away, beyond the radius, while (1,
  // 50) lies on the straight stretch between 30 and 70.
  rounded.radius = 30;
  auto roundedSprite = OneShape(rounded);
  EXPECT_EQ(AlphaAt(*roundedSprite, 2, 2), 0);
  EXPECT_EQ(AlphaAt(*roundedSprite, 97, 97), 0);
  EXPECT_EQ(AlphaAt(*roundedSprite, 50, 50), 255);
  EXPECT_EQ(AlphaAt(*roundedSprite, 1, 50), 255) << "straight sides reach the box";

  auto disc = OneShape(VectorShape::Ellipse(0, 0, 100, 100, Color::White()));
  EXPECT_EQ(AlphaAt(*disc, 8, 8), 0);
  EXPECT_EQ(AlphaAt(*disc, 50, 50), 255);
  const SurfacePtr pixels = NativePixels(*disc);
  int partial = 0;
  for (int row = 0; row < pixels->h; ++row)
    for (int column = 0; column < pixels->w; ++column) {
      const Uint8 alpha = PixelAt(*pixels, column, row).a;
      partial += alpha > 0 && alpha < 255;
    }
  // The disc spans the full width and its rim crosses a column at top and bottom, whereas a hard
  // edge would leave no partial alpha at all.
  EXPECT_GT(partial, pixels->w) << "the rim is antialiased";
}

TEST(VectorShapeTest, LaterShapesCoverEarlierOnes) {
  auto sprite = Sprite::FromShapes("Eye", 100, 100, {0.5f, 0.5f},
                                   {VectorShape::Rect(0, 0, 100, 100, Color::FromBytes(255, 0, 0)),
                                    VectorShape::Ellipse(25, 25, 50, 50, Color::FromBytes(0, 0, 255))});
  const SurfacePtr pixels = NativePixels(*sprite);
  const SDL_Color centre = PixelAt(*pixels, pixels->w / 2, pixels->h / 2);
  EXPECT_EQ(centre.r, 0);
  EXPECT_EQ(centre.b, 255);
  EXPECT_EQ(PixelAt(*pixels, 2, 2).r, 255);
}

// A skeleton whose bones scale up on each other can draw a curve larger than a float holds: it
// gets the most pieces, as any large curve does, instead of a number made of infinity.
TEST(VectorShapeTest, ACurveDrawnBeyondFloatRangeGetsTheMostPieces) {
  const VectorShape ellipse = VectorShape::Ellipse(0, 0, 10, 10, Color::White());
  Mesh drawnLarge;
  ellipse.AppendTo(drawnLarge, Affine2D{1000, 0, 0, 1000, 0, 0}, Color::White());
  Mesh drawnBeyondFloats;
  // The drawn width, 1e31, still fits a float, but a product of two such lengths overflows to
  // infinity.
  ellipse.AppendTo(drawnBeyondFloats, Affine2D{1e30f, 0, 0, 1e30f, 0, 0}, Color::White());
  EXPECT_EQ(drawnLarge.vertices.size(), 128u);
  EXPECT_EQ(drawnBeyondFloats.vertices.size(), 128u);
}

TEST(VectorShapeTest, TriangulationCoversThePolygonOnce) {
  const std::vector<Vector2> star = {{0, 3}, {1, 1}, {3, 1}, {1.5f, -0.5f}, {2, -3}, {0, -1.5f}, {-2, -3}, {-1.5f, -0.5f}, {-3, 1}, {-1, 1}};
  const std::vector<int> triangles = Triangulator::Triangulate(star);
  // Ten corners make eight triangles, so 24 indices.
  ASSERT_EQ(triangles.size(), (star.size() - 2) * 3);
  auto area = [](const Vector2& a, const Vector2& b, const Vector2& c) {
    return 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  };
  // Each area counts as positive, so an overlap adds to the sum instead of cancelling out.
  float covered = 0;
  for (size_t i = 0; i < triangles.size(); i += 3) covered += area(star[triangles[i]], star[triangles[i + 1]], star[triangles[i + 2]]);
  float polygon = 0;
  // Shoelace sum, with j one corner behind i and starting at the last to close the outline. This
  // star runs clockwise and gives -29, hence an area of 14.5.
  for (size_t i = 0, j = star.size() - 1; i < star.size(); j = i++) polygon += star[j].x * star[i].y - star[i].x * star[j].y;
  EXPECT_NEAR(covered, std::abs(polygon) / 2, 1e-4);
  EXPECT_TRUE(Triangulator::Triangulate({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(Triangulator::Triangulate({{0, 0}, {1, 1}, {2, 2}}).empty()) << "no area, nothing to fill";
}

}  // namespace
