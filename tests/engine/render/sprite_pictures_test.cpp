#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "RenderFixture.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PictureSize.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using testing_support::Describe;
using testing_support::Near;
using testing_support::Picture;

namespace {

std::shared_ptr<const Sprite> Square(const std::string& name, Color color) {
  return Sprite::FromShapes(name, 40, 40, {0.5f, 0.5f}, {VectorShape::Rect(0, 0, 40, 40, color)});
}

// 200 x 300 target, orthographic size 1.5: a sprite pixel is a target pixel, and world (0, 0)
// is pixel (100, 150). Each scene has its camera and one sprite at (0, 0), plus one hidden.
class SpritePicturesTest : public testing_support::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    PictureCache::Open(folder / "cache");
    PictureCache::ResetCounts();
    RegisterScene("Red", red, hiddenRed);
    RegisterScene("Green", green, hiddenGreen);
  }
  void TearDown() override {
    PictureCache::Close();
    RenderFixture::TearDown();
  }

  void RegisterScene(const std::string& name, std::shared_ptr<const Sprite> shown, std::shared_ptr<const Sprite> hidden) {
    SceneManager::RegisterScene(name, [this, shown, hidden] {
      MakeCamera(1.5f, Color::FromBytes(0, 0, 255));
      Place(shown, {0, 0, 0});
      Place(hidden, {0.5f, 0.5f, 0})->gameObject()->SetActive(false);
    });
  }
  static SpriteRenderer* Place(std::shared_ptr<const Sprite> sprite, Vector3 position) {
    auto* drawn = GameObject::Create(sprite->name())->AddComponent<SpriteRenderer>();
    drawn->sprite = std::move(sprite);
    drawn->transform()->localPosition = position;
    return drawn;
  }
  void Load(const std::string& scene) {
    SceneManager::LoadSceneAsync(scene);
    Frame();
  }
  void PrepareAll() {
    while (!renderer->preparer().empty()) renderer->PrepareQueued(1);
  }
  // Hides one root object of the active scene and shows another.
  static void Swap(const std::string& shown, const std::string& hidden) {
    const Scene& scene = SceneManager::GetActiveScene();
    for (size_t i = 0; i < scene.rootCount(); ++i) {
      GameObject* root = scene.root(i);
      if (root->name() == shown) root->SetActive(false);
      if (root->name() == hidden) root->SetActive(true);
    }
  }
  // The width of the texture kept for the sprite (the smallest ask takes what is kept).
  int KeptWidth(const Sprite& sprite) { return renderer->TextureFor(sprite, {1, 1})->width(); }

  std::shared_ptr<const Sprite> red = Square("Red", Color::FromBytes(255, 0, 0));
  std::shared_ptr<const Sprite> hiddenRed = Square("HiddenRed", Color::FromBytes(128, 0, 0));
  std::shared_ptr<const Sprite> green = Square("Green", Color::FromBytes(0, 255, 0));
  std::shared_ptr<const Sprite> hiddenGreen = Square("HiddenGreen", Color::FromBytes(0, 128, 0));
};

TEST_F(SpritePicturesTest, TexturesLastWhileALoadedSceneUsesThemAndComeBackFromTheCache) {
  const int before = Texture::liveCount();
  Load("Red");
  Screenshot();
  EXPECT_EQ(renderer->spriteTextureCount(), 1) << "only what was drawn; headless prepares nothing ahead";
  Load("Green");
  Screenshot();
  EXPECT_EQ(renderer->spriteTextureCount(), 1) << "the red scene's texture is freed";
  EXPECT_EQ(Texture::liveCount(), before + 1);

  PictureCache::ResetCounts();
  Load("Red");
  const Picture shot = Screenshot();
  EXPECT_TRUE(Near(shot.At(100, 150), 255, 0, 0)) << Describe(shot.At(100, 150));
  EXPECT_EQ(PictureCache::counts().rasterised, 0);
  EXPECT_EQ(PictureCache::counts().read, 1);
}

// A window's renderer makes what the scene may draw after each frame; what a frame draws before
// its picture is ready is made on the spot. A hidden picture is made onto the disk, costing no
// texture until it shows.
TEST_F(SpritePicturesTest, PreparedAheadYetNothingIsEverDrawnMissing) {
  renderer->SetPrepares(true);
  Load("Red");
  const Picture first = Screenshot();
  EXPECT_TRUE(Near(first.At(100, 150), 255, 0, 0)) << "drawn at once: " << Describe(first.At(100, 150));

  PrepareAll();
  EXPECT_EQ(renderer->spriteTextureCount(), 1) << "the hidden picture waits on the disk";
  PictureCache::ResetCounts();
  Swap("Red", "HiddenRed");
  const Picture shown = Screenshot();
  EXPECT_TRUE(Near(shown.At(150, 100), 128, 0, 0)) << Describe(shown.At(150, 100));
  EXPECT_EQ(PictureCache::counts().rasterised, 0) << "made before it was shown";
  EXPECT_EQ(PictureCache::counts().read, 1) << "read back as it shows";
  EXPECT_EQ(renderer->spriteTextureCount(), 2);
}

// A hidden panel pops in from smaller than it rests at: it is read at the size it was prepared
// at, not drawn afresh at each size it passes through.
TEST_F(SpritePicturesTest, AHiddenPictureShowingSmallerIsReadAtThePreparedSize) {
  renderer->SetPrepares(true);
  Load("Red");
  Screenshot();
  PrepareAll();
  PictureCache::ResetCounts();
  Swap("Red", "HiddenRed");
  SceneManager::Find("HiddenRed")->transform()->localScale = {0.6f, 0.6f, 1};
  Screenshot();
  EXPECT_EQ(PictureCache::counts().rasterised, 0);
  EXPECT_EQ(KeptWidth(*hiddenRed), 40);
}

// With no disk to keep pictures on (a folder that takes no writes), a hidden picture is
// prepared as a texture: read back it could not be, and made when it shows it must not be.
TEST_F(SpritePicturesTest, WithoutTheDiskAHiddenPictureIsPreparedAsATexture) {
  PictureCache::Close();
  renderer->SetPrepares(true);
  Load("Red");
  Screenshot();
  PrepareAll();
  EXPECT_EQ(renderer->spriteTextureCount(), 2);
  Swap("Red", "HiddenRed");
  for (long frame = 0; frame < 2 * Renderer::kIdleFrames; ++frame) Frame();
  EXPECT_EQ(renderer->spriteTextureCount(), 2) << "nothing it could not give back is let go";
}

// A picture not drawn for a while (a situation played out, a panel closed) is let go and read
// back from the disk when it shows again; one hidden for less keeps its texture.
TEST_F(SpritePicturesTest, APictureNotDrawnForAWhileIsLetGoAndReadBack) {
  renderer->SetPrepares(true);
  Load("Red");
  Screenshot();
  PrepareAll();
  Swap("Red", "HiddenRed");
  for (long frame = 1; frame < Renderer::kIdleFrames; ++frame) Frame();
  EXPECT_EQ(renderer->spriteTextureCount(), 2) << "red was drawn within the last frames";
  Frame();
  EXPECT_EQ(renderer->spriteTextureCount(), 1) << "red has not been drawn for " << Renderer::kIdleFrames << " frames";

  PictureCache::ResetCounts();
  Swap("HiddenRed", "Red");
  const Picture shot = Screenshot();
  EXPECT_TRUE(Near(shot.At(100, 150), 255, 0, 0)) << Describe(shot.At(100, 150));
  EXPECT_EQ(PictureCache::counts().rasterised, 0);
  EXPECT_EQ(PictureCache::counts().read, 1);
}

// Pictures follow the pixels they cover: twice the target's size, twice the raster; a quarter,
// a raster made afresh rather than a big one kept.
TEST_F(SpritePicturesTest, ANewScreenSizeRasterisesAtTheNewSize) {
  struct Step {
    int width, height;
    int rasterWidth;
  };
  Load("Red");
  Screenshot();
  EXPECT_EQ(KeptWidth(*red), 40);
  for (const Step& step : {Step{400, 600, 80}, Step{100, 150, 20}, Step{200, 300, 40}}) {
    renderer->SetSize(step.width, step.height);
    const Picture shot = Screenshot();
    EXPECT_TRUE(Near(shot.At(step.width / 2, step.height / 2), 255, 0, 0)) << step.width;
    EXPECT_EQ(KeptWidth(*red), step.rasterWidth) << step.width;
  }
}

// A fade at its darkest hides the scene loaded behind it: nothing under it is drawn, so its
// pictures are not made on the spot; they show as soon as the fade lets anything through.
TEST_F(SpritePicturesTest, NothingUnderAFullScreenCoverIsDrawn) {
  Load("Red");
  GameObject* canvas = GameObject::Create<RectTransform>("Fade");
  canvas->AddComponent<Canvas>()->SetSortingOrder(5);
  SceneManager::DontDestroyOnLoad(canvas);
  GameObject* cover = GameObject::Create<RectTransform>("Cover", canvas->transform());
  auto* rect = dynamic_cast<RectTransform*>(cover->transform());
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  Image* fade = cover->AddComponent<Image>();
  fade->color = Color::FromBytes(250, 200, 220);

  const Picture covered = Screenshot();
  EXPECT_TRUE(Near(covered.At(100, 150), 250, 200, 220)) << Describe(covered.At(100, 150));
  EXPECT_EQ(renderer->spriteTextureCount(), 0);

  struct Case {
    const char* what;
    std::function<void()> uncover;
    int textures;  // the scene's sprite, and the cover's own picture if it has one
  };
  const Case cases[] = {
      {"a fade letting the scene through", [fade] { fade->color.a = 0.5f; }, 1},
      {"a cover short of the screen's edge", [rect] { rect->sizeDelta = {-2, 0}; }, 1},
      {"a cover that is a picture", [fade, this] { fade->sprite = hiddenGreen; }, 2},
  };
  bool green = true;
  for (const Case& c : cases) {
    fade->color.a = 1;
    rect->sizeDelta = {0, 0};
    fade->sprite = nullptr;
    Load(green ? "Green" : "Red");  // the other scene: the last one's texture goes with it
    green = !green;
    Screenshot();
    EXPECT_EQ(renderer->spriteTextureCount(), 0) << c.what << ": the loaded scene is still behind the cover";
    c.uncover();
    Screenshot();
    EXPECT_EQ(renderer->spriteTextureCount(), c.textures) << c.what << ": the scene is drawn";
  }
}

}  // namespace

// A picture drawn small and then larger in the same frame is made again at the larger size; the
// small one the frame drew first must last until the frame reaches the target.
TEST_F(SpritePicturesTest, APictureOutgrownWithinAFrameStillDrawsItsFirstUse) {
  SceneManager::RegisterScene("Twice", [this] {
    MakeCamera(1.5f, Color::FromBytes(0, 0, 255));
    Place(red, {-0.5f, 0, 0})->transform()->localScale = {0.5f, 0.5f, 1};
    SpriteRenderer* large = Place(red, {0.5f, 0, 0});
    large->transform()->localScale = {2, 2, 1};
    large->sortingOrder = 1;
  });
  Load("Twice");
  const Picture shot = Screenshot();
  EXPECT_TRUE(Near(shot.At(50, 150), 255, 0, 0)) << "the small one: " << Describe(shot.At(50, 150));
  EXPECT_TRUE(Near(shot.At(150, 150), 255, 0, 0)) << "the large one: " << Describe(shot.At(150, 150));
  EXPECT_EQ(renderer->spriteTextureCount(), 1);
  EXPECT_EQ(KeptWidth(*red), 80);
}

// What nothing prepared (the first frame of a run's first scene, built before anything is on
// screen) a window draws at once from a raster of half the size, a quarter of the work, and
// prepares in full for the frames after; a picture kept on disk needs no stand-in.
TEST_F(SpritePicturesTest, AWindowStandsInForAnUnpreparedPictureAtHalfSizeUnlessItIsOnDisk) {
  renderer->SetPrepares(true);
  SceneManager::LoadScene("Red");
  const Picture first = Screenshot();
  EXPECT_TRUE(Near(first.At(100, 150), 255, 0, 0)) << Describe(first.At(100, 150));
  const RasterSize half = PictureSize::For(40, 40, 20, 20);
  EXPECT_TRUE(std::filesystem::exists(PictureCache::FileOf(red->contentHash(), half))) << "the half-size stand-in";
  PrepareAll();
  EXPECT_EQ(KeptWidth(*red), 40);

  Load("Green");
  Screenshot();
  PictureCache::ResetCounts();
  Load("Red");
  Screenshot();
  EXPECT_EQ(KeptWidth(*red), 40) << "read from the disk at its full size";
  EXPECT_EQ(PictureCache::counts().rasterised, 0);
}

// A large picture is prepared a band of rows a call, other pictures made between its bands,
// and it becomes a texture once whole: with the pixels it has made at once, and kept on the disk.
TEST_F(SpritePicturesTest, ALargePictureIsPreparedABandACall) {
  std::vector<VectorShape> stripes;
  for (int i = 0; i < 12; ++i)
    stripes.push_back(VectorShape::Rect(i * 50.0f, i * 37.0f, 45, 300, Color::FromBytes(uint8_t(i * 20), 90, 200)));
  const std::shared_ptr<const Sprite> big = Sprite::FromShapes("Big", 600, 600, {0.5f, 0.5f}, std::move(stripes));
  const RasterSize whole = PictureSize::For(600, 600, 600, 600);
  const int bands = (whole.height + ShapeRasterizer::BandRows(whole) - 1) / ShapeRasterizer::BandRows(whole);
  ASSERT_GT(bands, 1);
  renderer->SetPrepares(true);
  renderer->ExpectPicture(*big, {600, 600}, true);

  int calls = 0;
  for (; !renderer->preparer().empty(); ++calls) {
    EXPECT_EQ(renderer->spriteTextureCount(), 0) << "no texture yet after " << calls << " calls";
    renderer->PrepareQueued(0);  // one share a call
    EXPECT_TRUE(green->Rasterize({40, 40, 1, 1})) << "another picture made at once between two bands";
  }
  EXPECT_EQ(calls, 1 + bands) << "begun, then a band a call";
  EXPECT_EQ(renderer->spriteTextureCount(), 1);
  EXPECT_EQ(KeptWidth(*big), 600);
  const SurfacePtr stored = PictureCache::Stored(*big, whole);
  const SurfacePtr atOnce = big->Rasterize(whole);
  ASSERT_TRUE(stored && atOnce);
  EXPECT_EQ(std::memcmp(stored->pixels, atOnce->pixels, size_t(atOnce->pitch) * atOnce->h), 0);
}
