#include "FlowFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/RectTransform.h"

using namespace flow_test;
using engine::AudioSystem;

namespace {

// What the player hears and sees where play gives nothing else to go on.
class FeedbackTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    AudioSystem::Close();  // counts what this test hears, from nothing
  }
};

// A locked level takes no tap, yet answers it: its badge shakes sideways and back to its place,
// the lock knocks, and the map stays.
TEST_F(FeedbackTest, TappingALockedLevelShakesItAndKnocks) {
  StartGame();
  Tap("ButtonMap");
  RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Map" && Tappable("ButtonLevel0"); });
  engine::GameObject* locked = Find("ButtonLevel1");
  ASSERT_NE(locked, nullptr);
  ASSERT_FALSE(Tappable("ButtonLevel1"));
  auto* badge = dynamic_cast<engine::RectTransform*>(locked->child(0)->transform());
  const engine::Vector2 rest = badge->anchoredPosition;
  const int taps = AudioSystem::TimesHeard("Tap");

  engine::EventSystem::Instance().QueueTap(engine::EventSystem::PreviewTapOn(*locked).point);
  Frame();
  EXPECT_EQ(AudioSystem::TimesHeard("Locked"), 1);
  EXPECT_EQ(AudioSystem::TimesHeard("Tap"), taps) << "no tap sound for a tap refused";
  float furthest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Frame();
    furthest = std::max(furthest, std::abs(badge->anchoredPosition.x - rest.x));
    EXPECT_EQ(badge->anchoredPosition.y, rest.y);
  }
  EXPECT_GT(furthest, 10) << "it shook";
  EXPECT_EQ(badge->anchoredPosition, rest) << "and came back to its place";
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Map");
  EXPECT_FALSE(Active("FadeOverlay")) << "no level starts";
}

// The level is won: the chime comes as the story ends, with the burst, once.
TEST_F(FeedbackTest, WinningALevelIsHeardOnceAsTheBurstStarts) {
  StartLevel(4);
  WinLevel();
  Frame();
  EXPECT_TRUE(Active("LevelEndAnimation"));
  EXPECT_EQ(AudioSystem::TimesHeard("Complete"), 1);
  RunUntil([] { return Active("PanelLevelComplete"); });
  EXPECT_EQ(AudioSystem::TimesHeard("Complete"), 1);
  EXPECT_EQ(AudioSystem::TimesHeard("Right"), 1);
}

}  // namespace
