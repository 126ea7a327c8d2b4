/*
 * Checks the progress bar, its marker groups and level numbers, and the slot that takes dropped
 * answers. The bar is moved by winning situations or by calling its methods directly. Drops are
 * queued in the event system at the slot's own point and handled by the next frame, after which
 * the tests read the slot's children, the log, the counter text and LevelManager's count. The last
 * test also renders the scene, to compare the picture with and without the slot.
 */
#include <filesystem>

#include "../../engine/render/RenderFixture.h"
#include "../play/GameplayTestScene.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Slider.h"
#include "game/items/CorrectProgress.h"
#include "game/items/GroupTextAnswer.h"

using namespace gameplay_test;

namespace {

constexpr double kStep = 1.0 / 60.0;

class ProgressTest : public GameplayTest {
 protected:
  // The slider sits on the same object as the CorrectProgress component.
  engine::Slider& Bar() const { return *parts.correctProgress->GetComponent<engine::Slider>(); }
  static engine::GameObject* Group(const char* name) {
    return engine::GameObject::Find("SliderProgress")->FindChild(name);
  }
  static std::string TextOf(const char* name) {
    return engine::GameObject::Find(name)->GetComponent<engine::Text>()->text;
  }
  // A picture the player has dragged, with its image on child 0 as the slot expects.
  static engine::GameObject* Dragged(const std::string& name) {
    // Placed under the canvas at a scale of 0.9 rather than 1, so that a change of parent or a
    // reset of the scale can be seen after the drop.
    engine::GameObject* dragged =
        game::UiParts::Place(name, engine::GameObject::Find("Canvas"), {0.5f, 0.5f}, {0.5f, 0.5f}, {-300, 0}, {100, 100});
    dragged->transform()->localScale = {0.9f, 0.9f, 1};
    game::UiParts::Fill("Picture", dragged)->AddComponent<engine::Image>();
    return dragged;
  }
  // Asks the event system for the point where a tap on the slot would land, queues the drop there
  // and runs the frame that handles it. A null object stands for a drop that carries nothing.
  void DropOnSlot(engine::GameObject* dragged) {
    const auto slot = engine::EventSystem::PreviewTapOn(*engine::GameObject::Find("ItemSlot"));
    engine::EventSystem::Instance().QueueDrop(slot.point, dragged);
    Frame();
  }
};

TEST_F(ProgressTest, TheMarkerGroupOfTheLevelsSituationCountShowsAfterATenthOfASecond) {
  struct Case {
    int level;
    bool first, second;  // shown after 0.1 s
  };
  // Level 4 has one situation: no group marks anything on its bar.
  for (const Case& c : {Case{5, false, true}, Case{3, true, false}, Case{4, false, false}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Load(c.level);
    const double firstFrame = engine::Time::time;
    // Load has run the first frame, so time is counted from there. This stops one frame short of
    // 0.1 s, when both groups are still active, and the next frame makes the choice.
    RunTo(firstFrame + 0.1 - kStep);
    EXPECT_TRUE(Group("GroupQuestion1")->activeSelf() && Group("GroupQuestion2")->activeSelf()) << "as authored";
    Frame();
    EXPECT_EQ(Group("GroupQuestion1")->activeSelf(), c.first);
    EXPECT_EQ(Group("GroupQuestion2")->activeSelf(), c.second);
  }
}

TEST_F(ProgressTest, TheLevelNumbersComeFromTheControllersNextLevel) {
  Load(7);
  auto& controller = *game::GameplayController::Instance;
  // The recording controller comes without this text, so the test gives it one before SetTextLevel
  // writes to it.
  controller.txtLevel = engine::GameObject::Create<engine::RectTransform>("TextLevel")->AddComponent<engine::Text>();
  // The current level is shown as one less than this: 8 gives "7" and "8" on the bar and "Level 7"
  // in the controller's text.
  controller.nextLevelUnlock = 8;
  parts.correctProgress->SetTextLevel();
  EXPECT_EQ(TextOf("TextCurrentLevel"), "7");
  EXPECT_EQ(TextOf("TextNextLevel"), "8");
  EXPECT_EQ(controller.txtLevel->text, "Level 7");
}

TEST_F(ProgressTest, EachWonSituationFillsAThirdOfAThreeSituationBar) {
  ReachSituation(5, 3);
  // Two of three situations are won by the time the third makes its offer, so the bar stands at
  // 2/3. Flute, the third right answer, fills it.
  EXPECT_NEAR(Bar().value(), 2.0f / 3, 1e-6);
  Tap("Flute");
  RunUntil([] { return Playing() == "outro"; });
  EXPECT_FLOAT_EQ(Bar().value(), 1);
  // One more third would make 4/3, but the slider holds the value at 1.
  parts.correctProgress->SetSilderValue();
  EXPECT_FLOAT_EQ(Bar().value(), 1) << "the bar keeps to its range";
  parts.correctProgress->ResetSilderValue();
  EXPECT_FLOAT_EQ(Bar().value(), 0);
}

TEST_F(ProgressTest, ACorrectDropIsPlacedInTheSlotAndCountedOnce) {
  Load(3);  // two of its correct-answer sprites are named Good1
  Frame();
  EXPECT_EQ(TextOf("TextAnswerCorrect"), "0");
  engine::GameObject* dropped = Dragged("Good1");
  const engine::Vector3 local = dropped->transform()->localScale;
  // Drops the lines written while loading, so the comparison below sees just those of the drop.
  log.clear();
  DropOnSlot(dropped);
  EXPECT_EQ(log, (std::vector<std::string>{"Drop", "Good1"}));
  EXPECT_EQ(dropped->parent(), engine::GameObject::Find("ItemSlot"));
  EXPECT_EQ(dropped->transform()->localScale, local) << "keeps its local placement";
  // Once placed, the picture takes no more pointer hits. A refused one keeps its raycast target
  // on, as the next test shows.
  EXPECT_FALSE(dropped->child(0)->GetComponent<engine::Image>()->raycastTarget);
  // Two sprites of the level match this name, so counting every match would give 2.
  EXPECT_EQ(Level().numberAnswerCorrect, 1) << "one drop is one answer";
  EXPECT_EQ(TextOf("TextAnswerCorrect"), "1");
}

TEST_F(ProgressTest, AnyOtherDropIsLeftWhereItIsAndNotCounted) {
  Load(3);
  Frame();
  engine::GameObject* wrong = Dragged("Bad1");
  // Remembered before the drop, to show that a refused picture keeps its parent.
  engine::GameObject* canvas = wrong->parent();
  log.clear();
  DropOnSlot(wrong);
  EXPECT_EQ(log, (std::vector<std::string>{"Drop", "Bad1"}));
  EXPECT_EQ(wrong->parent(), canvas);
  EXPECT_TRUE(wrong->child(0)->GetComponent<engine::Image>()->raycastTarget);
  log.clear();
  DropOnSlot(nullptr);
  // With no object there is no name to log, so only the first line is written, and nothing is
  // counted.
  EXPECT_EQ(log, std::vector<std::string>{"Drop"});
  EXPECT_EQ(Level().numberAnswerCorrect, 0);
  EXPECT_EQ(TextOf("TextAnswerCorrect"), "0");
}

// Nothing in the game drags an item onto the slot: where it sits (the right margin, under the
// settings button) the stage shows as if it were not there, and a drop still reaches it.
TEST_F(ProgressTest, TheAnswerSlotDrawsNothingYetTakesDrops) {
  // Started before the level loads, and stopped at the end of the test because the fixture's
  // TearDown does not do it.
  engine::Renderer* renderer = engine::Graphics::StartHeadless(1080, 1920);
  ASSERT_NE(renderer, nullptr);
  Load(3);
  Frame();
  engine::Time::timeScale = 0;  // the stage holds still between the two pictures
  const std::string file = (std::filesystem::temp_directory_path() / "storypick-slot.png").string();
  // Draws one frame to the file and samples every second pixel of the slot's area: 95 rows of 93,
  // or 8835 colours. The order is the same on each call, so two results can be compared directly.
  auto corner = [&] {
    renderer->RequestScreenshot(file);
    Frame();
    const testing_support::Picture shot(file);
    std::vector<std::string> pixels;
    for (int y = 410; y < 600; y += 2)
      for (int x = 860; x < 1045; x += 2) pixels.push_back(testing_support::Describe(shot.At(x, y)));
    return pixels;
  };
  engine::GameObject* slot = engine::GameObject::Find("ItemSlot");
  const auto shown = corner();
  slot->SetActive(false);
  EXPECT_EQ(shown, corner()) << "the slot and its counter draw nothing";
  // The slot has to be active again and time running before the drop, which checks that the same
  // invisible slot still takes an answer.
  slot->SetActive(true);
  engine::Time::timeScale = 1;
  DropOnSlot(Dragged("Good1"));
  EXPECT_EQ(Level().numberAnswerCorrect, 1);
  EXPECT_EQ(TextOf("TextAnswerCorrect"), "1");
  std::filesystem::remove(file);
  engine::Graphics::Stop();
}

}  // namespace
