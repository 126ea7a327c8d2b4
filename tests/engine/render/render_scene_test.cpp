/*
 * Draws small scenes through the whole renderer and checks single pixels of the result. A test
 * places sprites or shapes as components of game objects, calls Screenshot to have a frame drawn,
 * then compares chosen pixels with the expected colours within a tolerance. The points are picked
 * so that a wrong order, turn, scale or position would show another colour there. The closing
 * tests cover frames with no camera, a screenshot that cannot be saved and a texture that outlives
 * its renderer.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using testing_support::Describe;
using testing_support::Near;
using testing_support::Picture;

namespace {

// 200 x 300 target, orthographic size 1.5: one world unit is 100 pixels, so a sprite pixel
// is a screen pixel and world (0, 0) is pixel (100, 150).
class RenderSceneTest : public testing_support::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // Half the height is 1.5 units, so 300 pixels span 3 units. World y runs up and pixel y down:
    // world (x, y) lands on pixel (100 + 100x, 150 - 100y).
    camera = MakeCamera(1.5f, Color::FromBytes(0, 0, 255));
  }

  // The pivot is the centre, so a square of 40 placed at a point reaches 20 pixels to each side of
  // it.
  static std::shared_ptr<const Sprite> Square(const std::string& name, float size, Color color) {
    return Sprite::FromShapes(name, size, size, {0.5f, 0.5f}, {VectorShape::Rect(0, 0, size, size, color)});
  }

  SpriteRenderer* Place(std::shared_ptr<const Sprite> sprite, Vector3 position, int sortingOrder = 0) {
    // The name is read here, before the next line moves the sprite pointer away.
    auto* renderer = GameObject::Create(sprite->name())->AddComponent<SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = sortingOrder;
    renderer->transform()->localPosition = position;
    return renderer;
  }

  Camera* camera = nullptr;
};

TEST_F(RenderSceneTest, ScreenshotShowsBackgroundSpritesAndShapes) {
  Place(Square("Red", 40, Color::FromBytes(255, 0, 0)), {-0.5f, 0.5f});
  auto* disc = GameObject::Create("Disc")->AddComponent<ShapeRenderer>();
  // The ellipse is given by its box in world units, corner then size: 0.6 across is a disc of 60
  // pixels around the object's origin.
  disc->shapes = {VectorShape::Ellipse(-0.3f, -0.3f, 0.6f, 0.6f, Color::FromBytes(0, 255, 0))};
  disc->transform()->localPosition = {0.5f, -0.5f, 0};

  Picture shot = Screenshot();
  ASSERT_TRUE(shot.loaded());
  ASSERT_EQ(shot.width(), 200);
  ASSERT_EQ(shot.height(), 300);
  EXPECT_TRUE(Near(shot.At(5, 5), 0, 0, 255)) << Describe(shot.At(5, 5));
  EXPECT_TRUE(Near(shot.At(50, 100), 255, 0, 0)) << "sprite centre " << Describe(shot.At(50, 100));
  // The sprite spans x 30 to 70 and y 80 to 120, so (67, 83) is just within its corner.
  EXPECT_TRUE(Near(shot.At(50 + 17, 100 - 17), 255, 0, 0)) << "inside the sprite's corner";
  EXPECT_TRUE(Near(shot.At(50 + 24, 100), 0, 0, 255)) << "just right of the 40 pixel sprite";
  EXPECT_TRUE(Near(shot.At(150, 200), 0, 255, 0)) << "disc centre " << Describe(shot.At(150, 200));
  // The point is 26 pixels off centre both ways, inside the box's 30, but about 36.8 from the
  // centre and so past the radius.
  EXPECT_TRUE(Near(shot.At(150 - 26, 200 - 26), 0, 0, 255)) << "corner of the disc's box is outside the disc";
}

// Shapes drawn live are left out only when wholly off the target: one hanging over its edge
// shows its part, and one whose own box lies off it shows where its object's turn brings it.
TEST_F(RenderSceneTest, ShapesOverTheTargetsEdgeOrTurnedOntoItShow) {
  auto* disc = GameObject::Create("Disc")->AddComponent<ShapeRenderer>();
  disc->shapes = {VectorShape::Ellipse(-0.3f, -0.3f, 0.6f, 0.6f, Color::FromBytes(0, 255, 0))};
  disc->transform()->localPosition = {-1.2f, 0, 0};  // centred 20 pixels left of the target
  auto* bar = GameObject::Create("Bar")->AddComponent<ShapeRenderer>();
  bar->shapes = {VectorShape::Rect(0.5f, -0.05f, 1, 0.1f, Color::FromBytes(255, 0, 0))};
  bar->transform()->localPosition = {1.5f, 1, 0};  // unturned, 100 to 200 pixels past the right edge
  // The object sits at pixel x 250. Turned half round, the bar runs from 0.5 to 1.5 units to its
  // left, which is pixels 100 to 200 at y 50.
  bar->transform()->localRotation = 180;

  Picture shot = Screenshot();
  EXPECT_TRUE(Near(shot.At(3, 150), 0, 255, 0)) << "the disc's edge " << Describe(shot.At(3, 150));
  EXPECT_TRUE(Near(shot.At(150, 50), 255, 0, 0)) << "the turned bar " << Describe(shot.At(150, 50));
  EXPECT_TRUE(Near(shot.At(150, 150), 0, 0, 255)) << Describe(shot.At(150, 150));
}

TEST_F(RenderSceneTest, TransformScalesRotatesAndMovesWithTheCamera) {
  SpriteRenderer* bar = Place(Sprite::FromShapes("Bar", 40, 10, {0.5f, 0.5f},
                                                 {VectorShape::Rect(0, 0, 40, 10, Color::FromBytes(255, 0, 0))}),
                              {0, 0});
  bar->transform()->localScale = {2, 2, 1};
  bar->transform()->localRotation = 90;  // now 20 wide and 80 tall on screen
  camera->transform()->localPosition = {0.5f, 0, -10};  // world (0, 0) is now pixel (50, 150)

  Picture shot = Screenshot();
  // Only the turned bar reaches here: it spans y 110 to 190, while unturned it would stop 10
  // pixels from the centre.
  EXPECT_TRUE(Near(shot.At(50, 150 - 35), 255, 0, 0)) << Describe(shot.At(50, 150 - 35));
  EXPECT_TRUE(Near(shot.At(50, 150 + 35), 255, 0, 0));
  // The unturned bar would span x 10 to 90 and cover this point; turned, it ends at 60.
  EXPECT_TRUE(Near(shot.At(50 + 15, 150), 0, 0, 255)) << "rotated: no longer wide";
  EXPECT_TRUE(Near(shot.At(100, 150), 0, 0, 255)) << "nothing at the old centre";
}

TEST_F(RenderSceneTest, SortingOrderThenDepthThenCreationDecidesWhatIsOnTop) {
  // The higher order is created first, so that drawing by creation alone would leave red on top.
  // The near and far pair below is set up the same way.
  Place(Square("OrderTwo", 40, Color::FromBytes(255, 255, 255)), {-0.5f, 0.5f}, 2);
  Place(Square("OrderOne", 40, Color::FromBytes(255, 0, 0)), {-0.5f, 0.5f}, 1);
  // Same order: the nearer one (smaller z) covers the farther one whatever their creation order.
  Place(Square("Near", 40, Color::FromBytes(0, 255, 0)), {0.5f, 0.5f, -1});
  Place(Square("Far", 40, Color::FromBytes(255, 0, 0)), {0.5f, 0.5f, 1});
  // Same order and depth: the later one is on top.
  Place(Square("First", 40, Color::FromBytes(255, 0, 0)), {0, -0.5f});
  Place(Square("Second", 40, Color::FromBytes(255, 255, 0)), {0, -0.5f});

  Picture shot = Screenshot();
  EXPECT_TRUE(Near(shot.At(50, 100), 255, 255, 255)) << Describe(shot.At(50, 100));
  EXPECT_TRUE(Near(shot.At(150, 100), 0, 255, 0)) << Describe(shot.At(150, 100));
  EXPECT_TRUE(Near(shot.At(100, 200), 255, 255, 0)) << Describe(shot.At(100, 200));
}

TEST_F(RenderSceneTest, InactiveObjectsAndEmptyRenderersDrawNothing) {
  SpriteRenderer* hidden = Place(Square("Hidden", 40, Color::FromBytes(255, 0, 0)), {-0.5f, 0.5f});
  hidden->gameObject()->SetActive(false);
  GameObject* parent = GameObject::Create("Parent");
  SpriteRenderer* child = Place(Square("Child", 40, Color::FromBytes(255, 0, 0)), {0.5f, 0.5f});
  // The child itself stays active; it must vanish because its parent is switched off.
  child->transform()->SetParent(parent->transform(), true);
  parent->SetActive(false);
  // A renderer with no sprite only has to get through the frame; no pixel is checked for it.
  GameObject::Create("Empty")->AddComponent<SpriteRenderer>();
  SpriteRenderer* destroyed = Place(Square("Destroyed", 40, Color::FromBytes(255, 0, 0)), {0, -0.5f});
  // The pointer is dead from here on and must not be used again.
  DestroyImmediate(destroyed->gameObject());

  Picture shot = Screenshot();
  EXPECT_TRUE(Near(shot.At(50, 100), 0, 0, 255));
  EXPECT_TRUE(Near(shot.At(150, 100), 0, 0, 255));
  EXPECT_TRUE(Near(shot.At(100, 200), 0, 0, 255));
}

TEST_F(RenderSceneTest, TranslucentVectorShapesKeepTheirColour) {
  camera->backgroundColor = Color::White();
  // Half-transparent red over white is pink, not the darker red a naive rasteriser gives.
  Place(Square("Glass", 40, Color::FromBytes(255, 0, 0, 128)), {0, 0});
  Picture shot = Screenshot();
  // Alpha 128 leaves 255 - 128 = 127 of white's green and blue, while red stays full. Applying
  // alpha to the colour twice would bring red down to about 64 + 127 = 191.
  EXPECT_TRUE(Near(shot.At(100, 150), 255, 127, 127, 4)) << Describe(shot.At(100, 150));
}

TEST_F(RenderSceneTest, PngSpritesDrawAtTheirPixelSize) {
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 128, 0, 255));
  const SDL_Rect leftHalf{0, 0, 10, 10};
  // Two colours, so that a mirrored picture fails as well as a wrongly sized one.
  SDL_FillRect(pixels, &leftHalf, SDL_MapRGBA(pixels->format, 0, 255, 255, 255));
  const std::string file = (folder / "Tile.png").string();
  ASSERT_EQ(IMG_SavePNG(pixels, file.c_str()), 0);
  // The surface can go once saved, since the sprite is loaded from the file.
  SDL_FreeSurface(pixels);
  std::string error;
  std::shared_ptr<const Sprite> tile = Sprite::FromPngFile("Tile", file, error);
  ASSERT_TRUE(tile) << error;
  EXPECT_EQ(tile->width(), 20);
  EXPECT_EQ(tile->height(), 10);
  SpriteRenderer* placed = Place(tile, {0, 0});
  placed->transform()->localScale = {4, 4, 1};  // 80 x 40 pixels on screen

  Picture shot = Screenshot();
  // The tile covers x 60 to 140 and y 130 to 170, so pixels 80 and 120 are the middles of its two
  // halves.
  EXPECT_TRUE(Near(shot.At(100 - 20, 150), 0, 255, 255)) << Describe(shot.At(80, 150));
  EXPECT_TRUE(Near(shot.At(100 + 20, 150), 255, 128, 0)) << Describe(shot.At(120, 150));
  EXPECT_TRUE(Near(shot.At(100, 150 - 25), 0, 0, 255)) << "above the 40 pixel tall tile";
}

TEST_F(RenderSceneTest, LayersDrawOverTheWorldLowestOrderFirst) {
  Place(Square("Red", 40, Color::FromBytes(255, 0, 0)), {-0.5f, 0.5f});
  // Added before the UI on purpose: the layer's order, not the order of adding, must decide.
  const int overlay = Graphics::AddLayer(Graphics::kOverlayLayer, [](Renderer& target) {
    target.FillRect({0, 0, 60, 60}, Color::FromBytes(0, 0, 0));
  });
  const int ui = Graphics::AddLayer(Graphics::kUiLayer, [](Renderer& target) {
    target.FillRect({0, 0, 100, 120}, Color::FromBytes(255, 255, 255));
  });

  Picture shot = Screenshot();
  // This point lies in the sprite and the UI but below the overlay's 60 pixels; (30, 30) lies in
  // both layers.
  EXPECT_TRUE(Near(shot.At(50, 100), 255, 255, 255)) << "the UI covers the world";
  EXPECT_TRUE(Near(shot.At(30, 30), 0, 0, 0)) << "the overlay covers the UI though added first";

  Graphics::RemoveLayer(ui);
  Picture without = Screenshot();
  EXPECT_TRUE(Near(without.At(50, 100), 255, 0, 0));
  // Layers are registered with Graphics, not with the fixture, so a test that adds one takes it
  // off again.
  Graphics::RemoveLayer(overlay);
}

TEST_F(RenderSceneTest, HeadlessFramesDrawOnlyWhenAScreenshotIsAsked) {
  // This first screenshot puts blue on the target, which the frame below must leave there.
  EXPECT_TRUE(Near(Screenshot().At(5, 5), 0, 0, 255));
  camera->backgroundColor = Color::FromBytes(0, 255, 0);
  Frame();
  // Read straight from the target, because calling Screenshot would itself cause a drawing.
  const Color kept = renderer->ReadPixel(5, 5);
  EXPECT_EQ(kept, Color::FromBytes(0, 0, 255)) << "a frame without a screenshot left the target alone";
  EXPECT_TRUE(Near(Screenshot().At(5, 5), 0, 255, 0));
}

TEST_F(RenderSceneTest, NoCameraDrawsBlackWithLayers) {
  // Without a camera the world is not drawn at all: the red square placed at the centre must come
  // out black, while the UI layer still shows.
  DestroyImmediate(camera->gameObject());
  Place(Square("Red", 40, Color::FromBytes(255, 0, 0)), {0, 0});
  const int ui = Graphics::AddLayer(Graphics::kUiLayer, [](Renderer& target) { target.FillRect({0, 0, 10, 10}, Color::White()); });
  Picture shot = Screenshot();
  Graphics::RemoveLayer(ui);
  EXPECT_TRUE(Near(shot.At(100, 150), 0, 0, 0));
  EXPECT_TRUE(Near(shot.At(5, 5), 255, 255, 255));
}

TEST_F(RenderSceneTest, ScreenshotToAnUnwritablePathIsOneErrorLine) {
  renderer->RequestScreenshot((folder / "missing-dir" / "shot.png").string());
  // The request only names the path; saving is tried, and fails, while the frame runs.
  Frame();
  // An assertion and not an expectation, because the lines below read the first entry.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("missing-dir/shot.png"), std::string::npos) << log[0];
  EXPECT_EQ(levels[0], LogLevel::Error);
}

}  // namespace

namespace {

TEST_F(RenderSceneTest, ATextureMayOutliveItsRenderer) {
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  std::unique_ptr<Texture> label = renderer->CreateTexture(pixels);
  SDL_FreeSurface(pixels);
  ASSERT_TRUE(label);
  Graphics::Stop();  // as at the end of a run, before the UI's components are destroyed
  // SDL keeps its last error until cleared, so anything left by earlier calls would be taken for a
  // fault of the release below.
  SDL_ClearError();
  // Destroying an SDL renderer frees its textures too, so handing one back afterwards would be
  // refused and set an error.
  label.reset();
  EXPECT_STREQ(SDL_GetError(), "") << "the texture went back to a renderer that is gone";
}

}  // namespace
