#include "../play/GameplayTestScene.h"
#include "game/data/GamePreference.h"

using namespace gameplay_test;
using game::GamePreference;

namespace {

constexpr double kStep = 1.0 / 60.0;
// The alpha of a dimmed item, about 0.502, on both its background and its icon.
constexpr float kDimmed = 128 / 255.0f;

class ItemBarTest : public GameplayTest {
 protected:
  // Names every item of the bar in order, hidden ones included. Offered() names only the current
  // choice.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& item : Items().listItem) names.push_back(item->name());
    return names;
  }
  // The background is the Image on the item's own object. The picture of the item is a separate
  // image, reached through icon.
  static engine::Image& Background(game::Item& item) { return *item.GetComponent<engine::Image>(); }
  // The name has to be one of the loaded level's items: ItemNamed returns null for any other, and
  // the result is used unchecked here and in Scale.
  static bool Shown(const std::string& name) { return ItemNamed(name)->gameObject()->activeSelf(); }
  static engine::Vector3 Scale(const std::string& name) { return ItemNamed(name)->transform()->localScale; }
};

TEST_F(ItemBarTest, TheBarMakesTheLevelsItemsInRecordOrderAndHidesThem) {
  Load(5);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Apple", "Banana", "Cherry", "Drum", "Egg", "Flute", "Glove"}))
      << "numberItem is 7: the eighth record is never used";
  EXPECT_EQ(Items().listItemData.size(), 8u);
  const engine::GameObject* row = engine::GameObject::Find("GroupChoiceItemAnswer");
  for (const auto& object : Items().listItem) {
    SCOPED_TRACE(object->name());
    EXPECT_EQ(object->parent(), row);
    EXPECT_FALSE(object->activeSelf());
    game::Item* item = object->GetComponent<game::Item>();
    EXPECT_EQ(item->itemData->name, object->name());
    EXPECT_EQ(item->situationNumber, item->itemData->situationNumber) << "copied when hidden";
    EXPECT_FALSE(object->child(1)->activeSelf()) << "the tick starts hidden";
    EXPECT_FALSE(object->child(2)->activeSelf()) << "the cross starts hidden";
  }
  EXPECT_EQ(ItemNamed("Drum")->situationNumber, game::SituationNumber::Situation2);
}

TEST_F(ItemBarTest, AFolderWithTooFewRecordsMakesOneItemPerRecordWithOneLine) {
  Load(12);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Bad1", "Good1"}));
  int errors = 0;
  // Each comparison adds 0 or 1, so this is the number of error lines logged up to now.
  for (engine::LogLevel level : levels) errors += level == engine::LogLevel::Error;
  ASSERT_EQ(errors, 1);
  EXPECT_NE(log.back().find("GameData/ItemData/Level12"), std::string::npos) << log.back();
  PressPlay();
  Tap("Good1");
  // The short bar still leaves a level that can be won: the one right answer leads to the
  // next-level popup.
  RunUntil([] { return !TimesOf("ShowPopupNextLevel").empty(); });
}

TEST_F(ItemBarTest, AnOfferShowsTheFirstTwoItemsOfTheSituationWithAPunch) {
  Load(5);
  PressPlay();
  RunUntil([] { return !Offered().empty(); });
  EXPECT_EQ(Offered(), (std::vector<std::string>{"Apple", "Banana"}));
  EXPECT_TRUE(Shown("Apple") && Shown("Banana"));
  EXPECT_FALSE(Shown("Cherry")) << "a third item of the situation is never offered";
  EXPECT_FALSE(Shown("Drum"));
  // Read in the very frame the offer appears, while the punch is still above its resting scale of
  // 1.
  EXPECT_GT(Scale("Apple").x, 1) << "punched";
  RunSeconds(0.2);
  EXPECT_EQ(Scale("Apple"), engine::Vector3(1, 1, 1)) << "the punch ends where it began";
  EXPECT_TRUE(ItemNamed("Apple")->btnItem->interactable) << "the first offer leaves the buttons as they are";
}

TEST_F(ItemBarTest, ARepeatedOfferAddsNothingToAFullChoiceAndRelistsASingleItem) {
  Load(5);
  PressPlay();
  RunUntil([] { return !Offered().empty(); });
  // Longer than the 0.2 s punch, so the scale rests at 1 and a second punch would show.
  RunSeconds(0.3);
  Items().ShowItemsChoice();
  EXPECT_EQ(Offered(), (std::vector<std::string>{"Apple", "Banana"}));
  Frame();
  EXPECT_EQ(Scale("Apple"), engine::Vector3(1, 1, 1)) << "no new punch";
  // Leaves only Apple in the choice. The next call fills it up to two again, starting from the
  // situation's first item without checking whether it is already listed, so the result is Apple
  // twice.
  Items().listItemChoice.pop_back();
  Items().ShowItemsChoice();
  EXPECT_EQ(Offered(), (std::vector<std::string>{"Apple", "Apple"}));
}

TEST_F(ItemBarTest, ATapLocksTheBarDimsTheOtherChoiceAndJudgesByRecordName) {
  ReachSituation(1, 1);
  // Set below 1 beforehand, so that the return to full size after the tap can be seen.
  ItemNamed("Dress1")->btnItem->transform()->localScale = {0.8f, 0.8f, 0};
  Tap("Dress1");
  game::Item& tapped = *ItemNamed("Dress1");
  game::Item& other = *ItemNamed("Dress2");
  EXPECT_TRUE(tapped.isSelected);
  for (const auto& object : Items().listItem) EXPECT_FALSE(object->GetComponent<engine::Button>()->interactable);
  EXPECT_FLOAT_EQ(Background(other).color.a, kDimmed);
  EXPECT_FLOAT_EQ(other.icon->color.a, kDimmed);
  EXPECT_FLOAT_EQ(Background(tapped).color.a, 1);
  EXPECT_TRUE(Logged("Correct"));
  EXPECT_EQ(Playing(), "win1");
  // Tap has already run one frame of the 0.2 s, so eleven more of the twelve remain.
  RunSeconds(0.2 - kStep);
  EXPECT_EQ(tapped.transform()->localScale, engine::Vector3(1, 1, 0)) << "scaled back to 1 over 0.2 s";
}

TEST_F(ItemBarTest, TheVerdictIsTheRecordsNameAgainstTheCorrectSpritesInAnySituation) {
  Load(1);
  RunSeconds(0.1);
  Items().ShowItemsChoice();
  Frame();  // an item reads its record's name on its first frame
  // A full choice takes no more items, so it is emptied before the items of situation 2 can be
  // offered.
  Items().listItemChoice.clear();
  // Moved on by hand, with no answer given. Dress1, the right item of situation 1, still has to be
  // judged right while the number is 2.
  Level().situationNumber = 2;
  Items().ShowItemsChoice();
  Frame();
  struct Case {
    const char* name;
    bool right;
  };
  for (const Case& c : {Case{"Dress1", true}, Case{"Dress2", true}, Case{"FakeDress", false}, Case{"Umbrella", true}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ItemNamed(c.name)->CheckItemAnswer(), c.right);
  }
  EXPECT_EQ(ItemNamed("FakeDress")->icon->sprite, ItemNamed("Dress1")->icon->sprite) << "same picture, other name";
}

TEST_F(ItemBarTest, TheDressChosenOnLevelOneIsPutOnAfterTheWinStarts) {
  ReachSituation(1, 1);
  Tap("Dress2");
  EXPECT_EQ(Playing(), "win1");
  EXPECT_EQ(Story().skeletonRenderer->Skeleton()->skin()->name(), "vay2");
  EXPECT_EQ(GamePreference::GetSkinFemale(), "vay2");

  // Removed so that the second half starts without a saved skin: if the tap on Good1 saved one,
  // the key would be back.
  engine::PlayerPrefs::DeleteKey(GamePreference::SkinFemale);
  ReachSituation(3, 1);
  Tap("Good1");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(GamePreference::SkinFemale)) << "no dress on other levels";
}

TEST_F(ItemBarTest, TheStatusShowsTheVerdictForASecondThenShrinksTheChoiceAway) {
  struct Case {
    const char* what;
    int level, situation;
    bool right;
    const char* ending;  // the controller's call at the end, if any
  };
  // A right answer makes neither call. A wrong one leads to Replay in situation 1 and to GameOver
  // in situation 2.
  const Case cases[] = {
      {"right", 3, 1, true, nullptr},
      {"wrong in situation 1", 3, 1, false, "Replay"},
      {"wrong in situation 2", 3, 2, false, "GameOver"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The list is shared by the whole test program, so calls left from the case before would spoil
    // the counts below.
    calls.clear();
    ReachSituation(c.level, c.situation);
    const std::string chosen = c.right ? RightItem(c.level, c.situation) : WrongItem(c.level, c.situation);
    const std::string other = c.right ? WrongItem(c.level, c.situation) : RightItem(c.level, c.situation);
    game::Item& item = *ItemNamed(chosen);
    // The tick for a right answer, the cross for a wrong one. The other mark has to stay hidden.
    engine::GameObject& shownMark = *(c.right ? item.iconCorrect : item.iconFail)->gameObject();
    engine::GameObject& otherMark = *(c.right ? item.iconFail : item.iconCorrect)->gameObject();
    const double tap = Tap(chosen);
    const double verdict = RunUntil([&] { return shownMark.activeSelf(); });
    // Tap returns the time after its frame, while the second is counted from the frame before: a
    // tap returned at 5.0 s gives its verdict at about 5.983 s.
    EXPECT_TIME(verdict, tap - kStep + 1) << "when the win or loss ends";
    EXPECT_FALSE(otherMark.activeSelf());
    EXPECT_FALSE(item.isSelected);
    EXPECT_FALSE(ItemNamed(other)->iconCorrect->gameObject()->activeSelf() || ItemNamed(other)->iconFail->gameObject()->activeSelf());
    RunTo(verdict + 1 - kStep);
    EXPECT_TRUE(shownMark.activeSelf());
    EXPECT_FLOAT_EQ(Background(*ItemNamed(other)).color.a, kDimmed);
    Frame();
    EXPECT_FALSE(shownMark.activeSelf()) << "reset after 1 s";
    EXPECT_FLOAT_EQ(Background(*ItemNamed(other)).color.a, 1);
    EXPECT_LT(Scale(chosen).x, 1);
    // With a verdict at 6.0 s the chosen item is still shown at 7.167 s, both items are gone at
    // 7.183 s, and the controller is called at 7.2 s. The three frames are checked one by one, so
    // the items are always hidden before the call.
    RunTo(verdict + 1.2 - 2 * kStep);
    EXPECT_TRUE(Shown(chosen)) << "still shrinking";
    Frame();
    for (const std::string& name : {chosen, other}) {
      EXPECT_FALSE(Shown(name)) << name;
      EXPECT_EQ(Scale(name), engine::Vector3(0.8f, 0.8f, 0)) << name;
    }
    EXPECT_TRUE(Offered().empty());
    EXPECT_TRUE(TimesOf("GameOver").empty() && TimesOf("Replay").empty()) << "not before the items are gone";
    Frame();
    // The null test comes first because a std::string cannot be built from a null pointer. The
    // right answer, with no ending, expects 0 of both calls.
    EXPECT_EQ(TimesOf("GameOver").size(), c.ending && std::string(c.ending) == "GameOver" ? 1u : 0u);
    EXPECT_EQ(TimesOf("Replay").size(), c.ending && std::string(c.ending) == "Replay" ? 1u : 0u);
    if (c.ending) {
      EXPECT_TIME(TimesOf(c.ending)[0], verdict + 1.2);
    }
  }
}

TEST_F(ItemBarTest, TheNextOfferGrowsTheItemsBackFromTheirHiddenScale) {
  ReachSituation(3, 2);
  EXPECT_EQ(Offered(), (std::vector<std::string>{"Bad2", "Good2"}));
  // Good1 was tapped in situation 1 and keeps the small scale it was hidden with, as situation 2
  // does not offer it.
  EXPECT_EQ(Scale("Good1"), engine::Vector3(0.8f, 0.8f, 0));
  EXPECT_FALSE(ItemNamed("Good1")->isSelected);
  EXPECT_TRUE(ItemNamed("Good2")->btnItem->interactable) << "the story turned the buttons on again";
}

}  // namespace
