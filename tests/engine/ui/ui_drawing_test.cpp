/*
 * Draws small UI scenes without a window and judges them by the pixels of a screenshot. The
 * fixture asks the renderer for a PNG, runs one frame and loads the file into a Shot, which the
 * tests sample at single points or search for the box around a colour. Scenes are laid out in
 * canvas units from the centre with y upwards, while pictures count pixels from the top-left, so
 * the fixture's helpers convert between the two. Several tests keep one scene and change it
 * between shots, so what one step sets stays in force for the next.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numbers>
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/StencilRule.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A headless screenshot read back from its PNG; (x, y) from the top-left.
class Shot {
 public:
  explicit Shot(const std::string& file) : pixels_(Load(file), SDL_FreeSurface) {}
  bool loaded() const { return pixels_ != nullptr; }
  // Relies on the RGBA32 format chosen in Load, whose bytes lie in the order r, g, b, a on any
  // machine. The coordinates are not checked, so they must lie inside the picture.
  SDL_Color At(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // The smallest box holding every pixel that passes the test, within the given bounds.
  template <class Test>
  SDL_Rect BoxOf(Test test, SDL_Rect within) const {
    // The starting values lie beyond any pixel, so the first hit replaces all four. If `right` is
    // still -1 at the end, nothing passed and the box is empty.
    int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
    for (int y = within.y; y < within.y + within.h; ++y)
      for (int x = within.x; x < within.x + within.w; ++x)
        if (test(At(x, y))) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    if (right < 0) return {0, 0, 0, 0};
    // Both edges are pixels that passed, hence the + 1: left 100 and right 139 make a width of 40.
    return {left, top, right - left + 1, bottom - top + 1};
  }

 private:
  // Returns a surface the caller must free, or null when the file cannot be loaded or converted.
  // The conversion makes a new surface, so the loaded one is released here either way.
  static SDL_Surface* Load(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    return rgba;
  }
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels_;
};

// Alpha is not compared. The tolerance absorbs the rounding of blended colours, and the
// subtraction is done in int, so a channel below its target does not wrap.
bool Near(SDL_Color c, int r, int g, int b, int tolerance = 4) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}
std::string Describe(SDL_Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}
// On black, a white glyph's soft edge pixel counts only when it is more than half covered.
bool Bright(SDL_Color c) { return c.r > 128 && c.g > 128 && c.b > 128; }

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Half of the reference size: the canvas draws at half scale. With no camera the frame is cleared
// to black.
class UiDrawingTest : public testing_support::UiFixture {
 protected:
  UiDrawingTest() : UiFixture(540, 960) {}

  void SetUp() override {
    UiFixture::SetUp();
    // A failed assertion here ends SetUp and keeps the test body from running without a renderer.
    ASSERT_NE(StartDrawing(), nullptr);
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("storypick-ui-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    UiFixture::TearDown();
  }

  // A frame that takes a screenshot, read back.
  Shot Screenshot() {
    // A new name for each shot, so a frame that writes no file cannot pass by having an older
    // picture read in its place.
    const std::string file = (folder_ / ("shot" + std::to_string(shots_++) + ".png")).string();
    // The request has to come before the frame that fulfils it, and the file is read only after
    // that frame.
    renderer->RequestScreenshot(file);
    Frame();
    Shot shot(file);
    EXPECT_TRUE(shot.loaded());
    return shot;
  }
  // The target pixel at `x`, `y` canvas units from the centre.
  static SDL_Point Pixel(float x, float y) { return {static_cast<int>(270 + x * 0.5f), static_cast<int>(480 - y * 0.5f)}; }
  // The screen point (origin at the bottom-left) there.
  static Vector2 ScreenAt(float x, float y) { return {270 + x * 0.5f, 480 + y * 0.5f}; }
  static SDL_Color At(const Shot& shot, float x, float y) {
    const SDL_Point p = Pixel(x, y);
    return shot.At(p.x, p.y);
  }

 private:
  std::filesystem::path folder_;
  int shots_ = 0;
};

TEST_F(UiDrawingTest, FilledImagesShowOnlyTheirFilledPart) {
  using Method = Image::FillMethod;
  struct Point {
    float x, y;
  };
  struct Case {
    const char* what;
    Method method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<Point> filled, empty;  // canvas units from the image's centre; it spans +-200
  };
  // The points pin down both the origin and the direction. A quarter bar from the right covers x
  // from 100 to 200, so 150 is filled and 50 is not. One eighth of a ring is 45 degrees: (60, 180)
  // lies about 18 degrees from the top and is filled, (180, 60) about 72 degrees and is not. Three
  // quarters clockwise from the bottom leave only the lower right quarter empty.
  const Case cases[] = {
      {"bar from the left", Method::Horizontal, 0, true, 0.5f, {{-150, 0}, {-50, 150}}, {{50, 0}, {150, -150}}},
      {"bar from the right", Method::Horizontal, 1, true, 0.25f, {{150, 0}}, {{50, 0}, {-150, 0}}},
      {"bar from the top", Method::Vertical, 1, true, 0.5f, {{0, 100}}, {{0, -100}}},
      {"ring from the top, clockwise", Method::Radial360, 2, true, 0.25f, {{100, 100}, {20, 180}}, {{-100, 100}, {100, -100}}},
      {"ring from the top, anticlockwise", Method::Radial360, 2, false, 0.25f, {{-100, 100}}, {{100, 100}, {-100, -100}}},
      {"three quarters from the bottom", Method::Radial360, 0, true, 0.75f, {{-100, -100}, {-100, 100}, {100, 100}},
       {{100, -100}}},
      {"a ring one eighth full", Method::Radial360, 2, true, 0.125f, {{60, 180}}, {{180, 60}, {-60, 180}}},
      {"empty", Method::Radial360, 2, true, 0, {}, {{0, 100}, {100, 100}, {-100, -100}}},
      {"full", Method::Radial360, 2, true, 1, {{0, 100}, {100, -100}, {-100, -100}, {-190, 190}}, {}},
  };
  GameObject* canvas = MakeCanvas();
  auto* image = MakeBox("Ring", canvas, {0, 0}, {400, 400}, kRed)->GetComponent<Image>();
  image->type = Image::Type::Filled;
  for (const Case& c : cases) {
    // The same image serves all cases, so all four fill settings are written each time; one left
    // out would carry over from the case before.
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    const Shot shot = Screenshot();
    for (const Point& p : c.filled)
      EXPECT_TRUE(Near(At(shot, p.x, p.y), 255, 0, 0)) << c.what << " at " << p.x << "," << p.y << ": " << Describe(At(shot, p.x, p.y));
    // The unfilled part must show the cleared background, which is black.
    for (const Point& p : c.empty)
      EXPECT_TRUE(Near(At(shot, p.x, p.y), 0, 0, 0)) << c.what << " at " << p.x << "," << p.y << ": " << Describe(At(shot, p.x, p.y));
  }
}

TEST_F(UiDrawingTest, TextIsDrawnInsideItsRectangleWhereItsAlignmentPutsIt) {
  GameObject* canvas = MakeCanvas();
  GameObject* label = GameObject::Create<RectTransform>("Caption", canvas->transform());
  RectOf(label)->sizeDelta = {800, 400};  // 400 x 200 pixels, from (70, 380) to (470, 580)
  auto* text = label->AddComponent<Text>();
  text->text = "Level 4";
  text->fontSize = 80;  // 40 pixels
  text->color = Color::White();
  const SDL_Rect area{70, 380, 400, 200};
  // The glyphs are searched for in the whole frame, not just in the label's area, so that any
  // drawn outside it stretch the box and fail the containment check.
  const SDL_Rect whole{0, 0, 540, 960};

  struct Case {
    TextAnchor alignment;
    bool left, right, top, bottom;  // which edges of the area the glyphs keep close to
  };
  // In the centred case no edge is close, because the text is much smaller than its 400 x 200
  // pixel area.
  const Case cases[] = {
      {TextAnchor::UpperLeft, true, false, true, false},
      {TextAnchor::LowerRight, false, true, false, true},
      {TextAnchor::MiddleCenter, false, false, false, false},
  };
  for (const Case& c : cases) {
    text->alignment = c.alignment;
    const Shot shot = Screenshot();
    const SDL_Rect glyphs = shot.BoxOf(Bright, whole);
    SCOPED_TRACE("alignment " + std::to_string(static_cast<int>(c.alignment)) + ", glyphs at " + std::to_string(glyphs.x) +
                 "," + std::to_string(glyphs.y) + " " + std::to_string(glyphs.w) + "x" + std::to_string(glyphs.h));
    ASSERT_GT(glyphs.w, 100) << "seven letters of 40 pixels";
    EXPECT_GT(glyphs.h, 20);
    EXPECT_TRUE(SDL_HasIntersection(&glyphs, &area) && glyphs.x >= area.x && glyphs.y >= area.y &&
                glyphs.x + glyphs.w <= area.x + area.w && glyphs.y + glyphs.h <= area.y + area.h);
    constexpr int kNear = 12;  // glyphs sit a little inside their line box
    // Comparing with the flag tests both directions. For LowerRight the gap on the right must be
    // under 12 pixels and the gap on the left must be 12 or more, so text that filled the area
    // would fail too.
    EXPECT_EQ(glyphs.x - area.x < kNear, c.left);
    EXPECT_EQ(area.x + area.w - (glyphs.x + glyphs.w) < kNear, c.right);
    EXPECT_EQ(glyphs.y - area.y < kNear, c.top);
    EXPECT_EQ(area.y + area.h - (glyphs.y + glyphs.h) < kNear, c.bottom);
    if (c.alignment == TextAnchor::MiddleCenter) {
      EXPECT_NEAR(glyphs.x + glyphs.w / 2.0, 270, 4);
      // Looser than across, because the box surrounds the visible glyphs rather than the line.
      // None of these letters goes below the baseline, so their middle need not be the line's
      // middle.
      EXPECT_NEAR(glyphs.y + glyphs.h / 2.0, 480, 8);
    }
  }
}

TEST_F(UiDrawingTest, AnOutlineRingsTheGlyphs) {
  GameObject* canvas = MakeCanvas();
  GameObject* label = GameObject::Create<RectTransform>("Count", canvas->transform());
  RectOf(label)->sizeDelta = {400, 200};
  auto* text = label->AddComponent<Text>();
  text->text = "5";
  text->fontSize = 120;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = kRed;
  text->outlineWidth = 8;
  text->outlineColor = {0, 0, 1, 1};
  const Shot shot = Screenshot();
  const SDL_Rect whole{0, 0, 540, 960};
  // The limits leave a gap between the two colours: an edge pixel blended from both, such as (128,
  // 0, 128), counts as neither and cannot widen either box.
  const SDL_Rect red = shot.BoxOf([](SDL_Color c) { return c.r > 200 && c.b < 60; }, whole);
  const SDL_Rect blue = shot.BoxOf([](SDL_Color c) { return c.b > 200 && c.r < 60; }, whole);
  ASSERT_GT(red.w, 0);
  ASSERT_GT(blue.w, 0);
  // Together the four comparisons need blue to reach further than red on every side, so an outline
  // shifted to one side, like a shadow, fails.
  EXPECT_LT(blue.x, red.x);
  EXPECT_LT(blue.y, red.y);
  EXPECT_GT(blue.x + blue.w, red.x + red.w);
  EXPECT_GT(blue.y + blue.h, red.y + red.h);
}

TEST_F(UiDrawingTest, ALabelMakesItsTextureOnlyWhenItsTextOrLookChanges) {
  GameObject* canvas = MakeCanvas();
  GameObject* label = GameObject::Create<RectTransform>("Timer", canvas->transform());
  auto* text = label->AddComponent<Text>();
  text->text = "5";
  struct Step {
    const char* what;
    std::function<void()> change;
    // The running total since the label was made, not the builds of this step alone.
    int builds;
  };
  // The order matters, as each step changes the label the earlier ones left. The first drawing
  // builds once, the next four steps keep the total at 1, and each of the last four adds one.
  // Writing the text again uses a separate string, so the comparison has to be by content.
  const Step steps[] = {
      {"first drawing", [] {}, 1},
      {"nothing changed", [] {}, 1},
      {"the same text written again", [text] { text->text = std::string("5"); }, 1},
      {"alpha only", [text] { text->color.a = 0.5f; }, 1},
      {"moved", [label] { RectOf(label)->anchoredPosition = {40, 40}; }, 1},
      {"new text", [text] { text->text = "4"; }, 2},
      {"new size", [text] { text->fontSize = 30; }, 3},
      {"new colour", [text] { text->color = kGreen; }, 4},
      {"new outline", [text] { text->outlineWidth = 2; }, 5},
  };
  for (const Step& step : steps) {
    step.change();
    // Two frames for each step: the second would raise the total if a texture were made again on
    // every frame.
    Screenshot();
    Screenshot();
    EXPECT_EQ(text->textureBuilds(), step.builds) << step.what;
  }
}

// An image drawn only outside its mask, as a cut-out overlay does it.
struct CutOut : Image {
  Material materialForRendering() const override {
    Material copy = Image::materialForRendering();
    // Only the comparison is replaced. The rest of the material stays as the base class made it,
    // so the cut-out is tested against the same mask as an ordinary child.
    copy.SetInt(StencilRule::kComparison, static_cast<int>(CompareFunction::NotEqual));
    return copy;
  }
};

TEST_F(UiDrawingTest, MasksKeepChildrenInsideAndCutOutsOutside) {
  GameObject* canvas = MakeCanvas();
  GameObject* window = MakeBox("Window", canvas, {0, 0}, {400, 400});
  auto* mask = window->AddComponent<Mask>();
  // The window's own image is not painted, yet its shape must still clip the children.
  mask->showMaskGraphic = false;
  // Twice as wide as the window, so without the mask it would spill over the edges.
  GameObject* inside = MakeBox("Picture", window, {0, 0}, {800, 800}, kGreen);
  GameObject* overlay = GameObject::Create<RectTransform>("Shade", window->transform());
  // Reaches 500 units each way, past the furthest sample at 450, so every point outside the mask
  // has red to show.
  RectOf(overlay)->sizeDelta = {1000, 1000};
  auto* cutOut = overlay->AddComponent<CutOut>();
  cutOut->color = kRed;

  struct Case {
    Mask::Shape shape;
    float x, y;
    int r, g, b;
  };
  // (180, 180) tells the shapes apart: it is within 200 on both axes, but about 255 from the
  // centre, beyond the ellipse's radius of 200. The last two rows close in on that radius from
  // both sides, at 190 and 220.
  const Case cases[] = {
      {Mask::Shape::Rectangle, 0, 0, 0, 255, 0},       // inside: the picture
      {Mask::Shape::Rectangle, 180, 180, 0, 255, 0},   // the rectangle's corner is inside
      {Mask::Shape::Rectangle, 300, 0, 255, 0, 0},     // outside: only the cut-out
      {Mask::Shape::Rectangle, 450, 450, 255, 0, 0},
      {Mask::Shape::Ellipse, 0, 0, 0, 255, 0},
      {Mask::Shape::Ellipse, 180, 180, 255, 0, 0},     // outside the ellipse, inside its box
      {Mask::Shape::Ellipse, 0, 190, 0, 255, 0},
      {Mask::Shape::Ellipse, 0, 220, 255, 0, 0},
  };
  for (const Case& c : cases) {
    // Changed on a mask already in use, so the new shape has to show in the very next frame.
    mask->shape = c.shape;
    const Shot shot = Screenshot();
    EXPECT_TRUE(Near(At(shot, c.x, c.y), c.r, c.g, c.b))
        << "shape " << static_cast<int>(c.shape) << " at " << c.x << "," << c.y << ": " << Describe(At(shot, c.x, c.y));
  }
  // The mask is still the ellipse of the last case. The shade is the later sibling and would win
  // at the centre if its hit area ignored the hole.
  EXPECT_EQ(EventSystem::RaycastTopmost(ScreenAt(0, 0)), inside) << "the shade takes no hits in its hole";
  EXPECT_EQ(EventSystem::RaycastTopmost(ScreenAt(0, 220)), overlay);
}

// A countdown ring: a disc drawn only outside a round hole, over a white card, swept by a radial
// fill. The clipped pieces meet along many edges; a renderer that rounds their corners (the
// software one the screenshots come from does, to half a pixel) must still leave no crack
// between them for the card to show through.
TEST_F(UiDrawingTest, ARingCutOutOfADiscShowsNoSeams) {
  GameObject* canvas = MakeCanvas();
  // At 450 pixels across it lies behind the whole ring, so any gap in the red shows up white.
  MakeBox("Card", canvas, {0, 0}, {900, 900}, Color::White());
  GameObject* hole = MakeBox("Hole", canvas, {0, 0}, {428, 428});
  hole->GetComponent<Image>()->raycastTarget = false;
  auto* mask = hole->AddComponent<Mask>();
  mask->shape = Mask::Shape::Ellipse;
  mask->showMaskGraphic = false;
  GameObject* disc = GameObject::Create<RectTransform>("Ring", hole->transform());
  RectOf(disc)->sizeDelta = {600, 600};
  auto* ring = disc->AddComponent<CutOut>();
  ring->color = kRed;
  // The fill method and direction stay at their defaults, and the sampling below fits only a
  // clockwise sweep round the full circle.
  ring->type = Image::Type::Filled;
  ring->fillOrigin = static_cast<int>(Image::Origin360::Top);
  for (const float amount : {1.0f, 0.5f, 0.3f}) {
    ring->fillAmount = amount;
    const Shot shot = Screenshot();
    // The band between the hole (radius 107 pixels) and the disc's edge (150), a pixel clear of
    // both, and clear of the fill's two straight ends.
    int seams = 0, checked = 0;
    for (int y = 480 - 150; y <= 480 + 150; ++y)
      for (int x = 270 - 150; x <= 270 + 150; ++x) {
        // Measured from the pixel's middle, with y turned upwards.
        const float dx = x + 0.5f - 270, dy = 480 - (y + 0.5f);
        const float radius = std::hypot(dx, dy);
        // Passing x first makes the angle start at the top and grow clockwise. A point straight to
        // the right gives 0.25; one straight to the left gives -0.25, which the next line turns
        // into 0.75.
        float turn = std::atan2(dx, dy) / (2 * std::numbers::pi_v<float>);  // clockwise from the top
        if (turn < 0) turn += 1;
        // The distance in pixels, along the arc, to the nearer end of the fill. At radius 109 a
        // turn of 0.002 is about 1.4 pixels, so that pixel is left out as part of the end.
        const float edge = std::min(turn, amount - turn) * 2 * std::numbers::pi_v<float> * radius;
        // A full ring has no ends to avoid, so the place at the top where its sweep starts and
        // closes is checked as well.
        if (radius < 109 || radius > 148 || turn > amount || (amount < 1 && edge < 2)) continue;
        ++checked;
        if (!Near(shot.At(x, y), 255, 0, 0)) ++seams;
      }
    // Keeps the seam count from passing on too few pixels. The band from 109 to 148 holds about
    // 31,500 of them, and a partial fill loses a little more at its two ends, so 28,000 times the
    // amount leaves room for both.
    EXPECT_GT(checked, 28000 * amount) << "the band is checked whole";
    EXPECT_EQ(seams, 0) << "pixels of the card showing through a ring filled " << amount;
  }
}

TEST_F(UiDrawingTest, HigherCanvasesDrawOverLowerOnesAndButtonsShowTheirState) {
  // The canvas with the higher order is made first, so drawing in order of creation would put red
  // over green and fail. The panels overlap at x = -200, and only the lower one reaches x = 50.
  GameObject* top = MakeCanvas("Top", 3);
  MakeBox("TopPanel", top, {-200, 0}, {200, 200}, kGreen);
  GameObject* bottom = MakeCanvas("Bottom", 1);
  MakeBox("BottomPanel", bottom, {-200, 0}, {600, 200}, kRed);
  int clicks = 0;
  Button* locked = MakeButton("Locked", bottom, {300, 0}, {100, 100}, &clicks);
  locked->interactable = false;

  const Shot shot = Screenshot();
  EXPECT_TRUE(Near(At(shot, -200, 0), 0, 255, 0)) << Describe(At(shot, -200, 0));
  EXPECT_TRUE(Near(At(shot, 50, 0), 255, 0, 0)) << Describe(At(shot, 50, 0));
  // Disabled: 200/255 of white at half alpha over black.
  EXPECT_TRUE(Near(At(shot, 300, 0), 100, 100, 100)) << Describe(At(shot, 300, 0));
  // The button has to be back at full white in the next frame, so a tint that faded in over
  // several frames would fail here.
  locked->interactable = true;
  EXPECT_TRUE(Near(At(Screenshot(), 300, 0), 255, 255, 255));
}

}  // namespace
