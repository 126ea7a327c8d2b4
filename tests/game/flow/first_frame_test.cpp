#include "FlowFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "game/shell/TransitionLevel.h"

using namespace flow_test;

namespace {

// A window's renderer, headless: drawn every frame and preparing pictures ahead, at the
// window's size. Its pictures are made the moment the test runs, so what is checked is where
// they were made, never how long that took.
class FirstFrameTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    renderer = engine::Graphics::StartHeadless(540, 960);
    ASSERT_NE(renderer, nullptr);
    renderer->SetPrepares(true);
  }
  void TearDown() override {
    engine::Graphics::Stop();
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
    FlowTest::TearDown();
  }

  engine::Renderer* renderer = nullptr;
};

// The loading bar hands over to the Gameplay scene in plain sight: that scene's first frame is
// held after its Starts until its pictures are made, then drawn with none made on the spot.
// Held, the frame moves no game time on, so the scene's story starts when it is shown.
TEST_F(FirstFrameTest, TheFirstGameplayFrameAfterTheLoadingBarMakesNoPictureOnTheSpot) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
  RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Gameplay"; });
  const double built = engine::Time::time;
  const int madeBefore = renderer->madeOnTheSpot();
  const std::string shot = (DataDir() / "first-gameplay-frame.png").string();
  renderer->RequestScreenshot(shot);

  Frame();
  EXPECT_TRUE(engine::Graphics::HoldsFirstFrame()) << "held after its Starts";
  EXPECT_TRUE(Controller().hasStarted());
  int held = 1;
  for (; engine::Graphics::HoldsFirstFrame(); ++held) {
    EXPECT_TIME(engine::Time::time, built + kStep);
    EXPECT_TRUE(renderer->screenshotRequested()) << "nothing is drawn while the frame is held";
    Frame();
  }

  EXPECT_EQ(renderer->madeOnTheSpot(), madeBefore) << "after " << held << " held calls";
  EXPECT_FALSE(renderer->screenshotRequested()) << "the first frame is drawn once its pictures are made";
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_TIME(engine::Time::time, built + kStep);
  Frame();
  EXPECT_TIME(engine::Time::time, built + 2 * kStep);
}

// The loading scene's first frame builds and draws only what it shows; the level-complete card
// and the fades, the largest drawings the scene reads, are built at the next frame.
TEST_F(FirstFrameTest, TheLoadingScenesFirstFrameLeavesWhatItDoesNotShowToTheNext) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
  Frame();
  EXPECT_FALSE(game::TransitionLevel::instance);
  Frame();
  ASSERT_TRUE(game::TransitionLevel::instance);
  EXPECT_NE(game::TransitionLevel::instance->panelFadeIn, nullptr);
}

}  // namespace
