/*
 * Runs short script texts against a small screen and checks what the words for tapping, dropping
 * and expecting do to it. Run parses a text, plays it to its end and returns the result;
 * ExpectFailure does the same for a line that must fail and looks for the reason in the message.
 * The press counters and the slot's list show what the widgets received, while the engine's frame
 * count shows how many frames a script used.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/Text.h"
#include "main/FrameLoop.h"
#include "main/LogHistory.h"
#include "main/Program.h"
#include "main/Script.h"
#include "main/RunResult.h"
#include "main/ScriptRunner.h"
#include "main/ScriptSession.h"
#include "main/StandInSettings.h"
#include "main/StateSnapshot.h"
#include "main/UiScriptWords.h"

using namespace engine;

namespace {

// The answer slot: counts what is dropped on it.
struct Slot : Component, IDropHandler {
  std::vector<std::string> dropped;
  void OnDrop(PointerEventData& data) override { dropped.push_back(data.pointerDrag ? data.pointerDrag->name() : "none"); }
};

// A screen with a play button, a map button under a cover, a locked button, a caption and a
// drop slot, driven by scripts through the program's own vocabulary.
class UiScriptWordsTest : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    game::Program::RegisterScriptWords(vocabulary);
    game::UiScriptWords::ListIn(snapshot);
    GameObject* canvas = MakeCanvas();
    MakeButton("ButtonPlay", canvas, {0, 0}, {200, 100}, &plays);
    MakeButton("ButtonMap", canvas, {0, 400}, {200, 100}, &maps);
    // Made after ButtonMap at the same centre and larger than it, 300 x 300 against 200 x 100, so
    // it lies wholly over the button.
    MakeBox("Cover", canvas, {0, 400}, {300, 300});
    MakeButton("ButtonLocked", canvas, {0, -400}, {200, 100}, &locked)->interactable = false;
    GameObject* caption = MakeBox("TextCurrentLevel", canvas, {0, 700}, {400, 100});
    auto* label = GameObject::Create<RectTransform>("Label", caption->transform())->AddComponent<Text>();
    label->text = "Level 4";
    slot = MakeBox("ItemSlot", canvas, {300, -700}, {200, 200})->AddComponent<Slot>();
    // Shares the slot's centre and is made later, so it lies on top of the slot; the drop test
    // depends on that overlap.
    MakeBox("Dress2", canvas, {300, -700}, {100, 100});
  }

  game::RunResult Run(const std::string& text) {
    std::string error;
    const auto script = game::Script::Parse(text, vocabulary, error);
    EXPECT_TRUE(script) << error;
    // EXPECT_TRUE records a failure but does not leave the function, so this return keeps an empty
    // script from being dereferenced below.
    if (!script) return {true, false, 0, error};
    game::ScriptSession session{frames, history, ads, snapshot};
    game::ScriptRunner runner(*script, session);
    // The work happens in the condition: each call advances the script until it returns false.
    while (runner.Frame()) {
    }
    return runner.result();
  }
  void ExpectFailure(const std::string& line, const std::string& why) {
    const auto outcome = Run(line);
    EXPECT_FALSE(outcome.ok) << line;
    EXPECT_NE(outcome.message.find(why), std::string::npos) << outcome.message;
  }

  game::ScriptVocabulary vocabulary;
  game::LogHistory history;
  game::StandInSettings ads;
  game::StateSnapshot snapshot;
  game::FrameLoop frames{[] { Player::Frame(kStep); }};
  int plays = 0, maps = 0, locked = 0;
  Slot* slot = nullptr;
};

TEST_F(UiScriptWordsTest, TapPressesTheButtonThroughTheEventSystemInOneFrame) {
  EXPECT_TRUE(Run("expect tappable ButtonPlay\ntap ButtonPlay").ok);
  EXPECT_EQ(plays, 1);
  // Two script lines but one frame: the expectation takes none, the tap takes one.
  EXPECT_EQ(Time::frameCount, 1);
}

TEST_F(UiScriptWordsTest, TapRefusesWhatAFingerCouldNotPress) {
  ExpectFailure("tap ButtonMap", "'Cover' covers 'ButtonMap'");
  ExpectFailure("tap ButtonLocked", "'ButtonLocked' is not interactable");
  ExpectFailure("tap Cover", "'Cover' has no button");
  ExpectFailure("tap ButtonNowhere", "no active object 'ButtonNowhere'");
  GameObject::Find("ButtonPlay")->SetActive(false);
  ExpectFailure("tap ButtonPlay", "no active object 'ButtonPlay'");
  ExpectFailure("expect tappable ButtonMap", "'Cover' covers 'ButtonMap'");
  EXPECT_EQ(plays + maps + locked, 0);
  EXPECT_EQ(Time::frameCount, 0) << "a refused tap plays no frame";

  // With the cover hidden, the button refused above can be tapped, so the cover was the only
  // obstacle.
  GameObject::Find("Cover")->SetActive(false);
  EXPECT_TRUE(Run("expect tappable ButtonMap\ntap ButtonMap").ok);
  EXPECT_EQ(maps, 1);
}

TEST_F(UiScriptWordsTest, DropLetsTheObjectGoOnTheDropTarget) {
  EXPECT_TRUE(Run("drop Dress2").ok) << "the dragged object lies over the slot, yet the slot takes it";
  // Dress2 is overlooked only while it is itself the dragged object; for another object it is in
  // the way.
  ExpectFailure("drop TextCurrentLevel", "'Dress2' covers the drop target 'ItemSlot'");
  // Placed into the slot, the dress passes drops on it up to the slot.
  GameObject::Find("Dress2")->transform()->SetParent(slot->transform(), false);
  EXPECT_TRUE(Run("drop TextCurrentLevel").ok);
  EXPECT_EQ(slot->dropped, (std::vector<std::string>{"Dress2", "TextCurrentLevel"}));
  ExpectFailure("drop Nothing", "no active object 'Nothing'");
  MakeBox("Popup", GameObject::Find("Canvas"), {0, 0}, {1080, 1920});
  ExpectFailure("drop TextCurrentLevel", "'Popup' covers the drop target 'ItemSlot'");
  slot->gameObject()->SetActive(false);
  // Popup still lies over the place, but with the slot inactive the missing target is the reason
  // given.
  ExpectFailure("drop TextCurrentLevel", "no drop target is active");
  EXPECT_EQ(slot->dropped.size(), 2u);
}

TEST_F(UiScriptWordsTest, TextReadsTheLabelOnTheObjectOrBelowIt) {
  // The first line finds the text on a child, the second on the named object itself. A text with a
  // space may stand bare or in quotes, and the quotes are not compared.
  EXPECT_TRUE(Run("expect text TextCurrentLevel Level 4\nexpect text Label \"Level 4\"").ok);
  ExpectFailure("expect text TextCurrentLevel Level 5", "'TextCurrentLevel' reads \"Level 4\"");
  ExpectFailure("expect text ButtonPlay 1", "'ButtonPlay' has no text label");
}

TEST_F(UiScriptWordsTest, TheSnapshotListsActiveButtonsAndLabels) {
  GameObject::Find("ButtonLocked")->SetActive(false);
  const nlohmann::json active = snapshot.Take()["active"];
  // ButtonMap is listed although Cover lies over it, since being active is enough. The caption
  // appears as Label, the object that holds the Text, not as its parent.
  EXPECT_EQ(active, nlohmann::json({"ButtonPlay", "ButtonMap", "Label"}));
}

}  // namespace
