// Reading skeleton files: the demo reads whole, and every kind of authoring mistake is refused
// with one error line that names the file and the item, so a content author can find it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "SkeletonFixture.h"
#include "engine/skeleton/SkeletonJson.h"

using namespace engine;

namespace {

class SkeletonDataTest : public testing_support::SkeletonFixture<> {};

// Checks the demo against facts its author wrote down, so a change to the demo skeleton means
// changing the numbers here too. The ASSERT lines guard the indexing and dereferencing that follow
// them: a missing bone or animation ends the test there instead of crashing it.
TEST_F(SkeletonDataTest, TheDemoReadsWhole) {
  EXPECT_EQ(demo->name, "demo");
  ASSERT_EQ(demo->bones.size(), 10u);
  EXPECT_EQ(demo->bones[3].name, "head");
  // A bone holds its parent as an index into the same bones list, so the parent's name is reached
  // by going through the list a second time.
  EXPECT_EQ(demo->bones[demo->bones[3].parent].name, "torso");
  ASSERT_NE(demo->FindBone("camera"), nullptr);
  ASSERT_NE(demo->FindBone("ket"), nullptr);
  EXPECT_FLOAT_EQ(demo->FindBone("ket")->setup.x, 2);
  EXPECT_FLOAT_EQ(demo->FindBone("ket")->setup.scaleX, 1) << "unwritten scales are 1";

  ASSERT_EQ(demo->slots.size(), 9u);
  EXPECT_EQ(demo->slots.back().name, "armR") << "slots keep their draw order";
  // Slots keep attachment names as ids; AttachmentName turns an id into text, and AttachmentNameId
  // below goes the other way.
  EXPECT_EQ(demo->AttachmentName(demo->FindSlot("eyes")->attachmentName), "open");

  for (const char* skin : {"default", "vay1", "vay2", "vay_ngu"}) EXPECT_NE(demo->FindSkin(skin), nullptr) << skin;
  // A skin is searched by slot index and name id together, so the same attachment name may stand
  // under different slots.
  const Attachment* hat = demo->defaultSkin()->Find(demo->FindSlot("hat")->index, demo->AttachmentNameId("hat"));
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->type, AttachmentType::Sprite);
  ASSERT_NE(hat->sprite, nullptr);
  EXPECT_FLOAT_EQ(hat->sprite->width(), 60);

  const Animation* intro = demo->FindAnimation("intro");
  const Animation* idle = demo->FindAnimation("idle");
  ASSERT_TRUE(intro && idle);
  EXPECT_FLOAT_EQ(intro->duration, 0.5f) << "the last key's time when no duration is written";
  EXPECT_FLOAT_EQ(idle->duration, 1.0f);
  // The order of the arguments matters: the first animation is the one being left, the second the
  // one being entered.
  EXPECT_FLOAT_EQ(demo->MixDuration(*intro, *idle), 0.1f);
  EXPECT_FLOAT_EQ(demo->MixDuration(*idle, *intro), 0) << "pairs go one way; the default covers the rest";
  EXPECT_TRUE(log.empty());
}

TEST_F(SkeletonDataTest, LoadsAreSharedFromTheCache) {
  // The comparison is between pointers, not contents: a second load has to hand back the very
  // object the fixture already holds.
  EXPECT_EQ(Resources::Load<SkeletonData>("skeletons/demo"), demo);
}

// Each case is a small skeleton with one mistake; the error line must name the item at fault.
struct BadSkeleton {
  // Also becomes the test's name, with everything but letters and digits turned into underscores.
  // Two texts that differ only in punctuation would therefore clash, and googletest wants each
  // name once.
  const char* mistake;
  // Written to disk as it stands, so it need not be valid JSON; the first case is cut off before
  // its closing brace.
  std::string text;
  // Plain substrings, looked for one by one and in no particular order. Names carry escaped quotes
  // where the message has to show them quoted.
  std::vector<const char*> named;  // every one of these must appear in the error line
};

// This and the next two constants are single members without the outer braces, so that Valid can
// join them with commas.
const char* const kBones = R"("bones": [ { "name": "root" }, { "name": "arm", "parent": "root" } ])";
const char* const kSlot = R"("slots": [ { "name": "hand", "bone": "arm", "attachment": "fist" } ])";
// The keys "hand" and "fist" have to match the slot above. If one of them is renamed alone, the
// slot's setup attachment is in no skin, which is itself one of the mistakes below.
const char* const kSkin = R"("skins": { "default": { "hand": { "fist": { "type": "ellipse", "x": 0, "y": 0,
                               "width": 1, "height": 1, "color": "#ffffff" } } } })";

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadSkeleton. It makes a failing case show its mistake in words.
void PrintTo(const BadSkeleton& bad, std::ostream* out) { *out << bad.mistake; }

// A valid skeleton with one bone chain, one slot and its attachment, plus `rest`.
std::string Valid(const std::string& rest) {
  // `rest` comes without a leading comma. When it is empty no comma is added either, since a
  // trailing one would make the JSON malformed.
  return std::string("{ ") + kBones + ", " + kSlot + ", " + kSkin + (rest.empty() ? "" : ", " + rest) + " }";
}

// The keyed-attachment case and the group cases build on Valid because they need a slot that
// exists; the others spell out their own skeleton. Key and pair numbers in the expected text count
// from 0, so the key at 0.2 s after one at 0.5 s is "rotate key 1". The numeric cases differ in
// kind: 1e39 is past the largest float, about 3.4e38, though it parses as a double, while 5e6 fits
// a float and is refused only by the -1e6 to 1e6 limit.
const BadSkeleton kBadSkeletons[] = {
    {"malformed JSON", R"({ "bones": [ { "name": "root" } )", {"byte"}},
    {"no bones", R"({ "slots": [] })", {"\"bones\""}},
    {"root with a parent", R"({ "bones": [ { "name": "root", "parent": "root" } ] })", {"bone \"root\"", "root"}},
    {"parent not earlier",
     R"({ "bones": [ { "name": "root" }, { "name": "arm", "parent": "hand" }, { "name": "hand", "parent": "root" } ] })",
     {"bone \"arm\"", "\"hand\""}},
    {"duplicate bone", R"({ "bones": [ { "name": "root" }, { "name": "root", "parent": "root" } ] })",
     {"bone \"root\"", "earlier"}},
    {"number of the wrong type", R"({ "bones": [ { "name": "root", "x": "1" } ] })", {"bone \"root\"", "\"x\""}},
    {"misspelt field", R"({ "bones": [ { "name": "root", "rotaton": 5 } ] })", {"bone \"root\"", "\"rotaton\""}},
    {"slot on a missing bone", R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "hand", "bone": "arm" } ] })",
     {"slot \"hand\"", "\"arm\""}},
    {"setup attachment in no skin", R"({ "bones": [ { "name": "root" } ],
       "slots": [ { "name": "hand", "bone": "root", "attachment": "fist" } ] })",
     {"slot \"hand\"", "\"fist\""}},
    {"skin for a missing slot", R"({ "bones": [ { "name": "root" } ], "skins": { "vay1": { "foot": {} } } })",
     {"skin \"vay1\"", "slot \"foot\""}},
    {"shape without a size", R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "hand", "bone": "root" } ],
       "skins": { "vay2": { "hand": { "fist": { "type": "rectangle", "x": 0, "y": 0, "width": 0, "height": 1,
                                                  "color": "#ffffff" } } } } })",
     {"skin \"vay2\"", "slot \"hand\"", "attachment \"fist\"", "width"}},
    {"unknown shape type", R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "hand", "bone": "root" } ],
       "skins": { "default": { "hand": { "fist": { "type": "star", "color": "#ffffff" } } } } })",
     {"attachment \"fist\"", "type"}},
    {"sprite that does not load", R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "hand", "bone": "root" } ],
       "skins": { "default": { "hand": { "glove": { "type": "sprite", "sprite": "Sprites/Missing/Glove" } } } } })",
     {"attachment \"glove\"", "Sprites/Missing/Glove"}},
    {"animation of a missing bone",
     R"({ "bones": [ { "name": "root" } ], "animations": { "idle": { "bones": { "tail": { "rotate": [ { "time": 0 } ] } } } } })",
     {"animation \"idle\"", "bone \"tail\""}},
    {"key times going back", R"({ "bones": [ { "name": "root" } ], "animations": { "win1": { "bones": { "root": {
       "rotate": [ { "time": 0.5, "angle": 1 }, { "time": 0.2, "angle": 2 } ] } } } } })",
     {"animation \"win1\"", "bone \"root\"", "rotate key 1"}},
    {"unknown curve", R"({ "bones": [ { "name": "root" } ], "animations": { "win1": { "bones": { "root": {
       "translate": [ { "time": 0, "curve": "bezier" } ] } } } } })",
     {"animation \"win1\"", "translate key 0", "curve"}},
    {"keyed attachment in no skin", Valid(R"("animations": { "blink": { "slots": { "hand": { "attachment": [
       { "time": 0, "name": "open" } ] } } } })"),
     {"animation \"blink\"", "slot \"hand\"", "attachment key 0", "\"open\""}},
    {"duration before the last key", R"({ "bones": [ { "name": "root" } ], "animations": { "outro": { "duration": 0.5,
       "bones": { "root": { "scale": [ { "time": 0 }, { "time": 1 } ] } } } } })",
     {"animation \"outro\"", "duration"}},
    {"number beyond a float", R"({ "bones": [ { "name": "root", "x": 1e39 } ] })", {"bone \"root\"", "\"x\"", "-1e6 to 1e6"}},
    {"absurd scale", R"({ "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "scaleX": 5e6 } ] })",
     {"bone \"arm\"", "\"scaleX\"", "-1e6 to 1e6"}},
    {"key time beyond a float", R"({ "bones": [ { "name": "root" } ], "animations": { "win1": { "bones": { "root": {
       "rotate": [ { "time": 1e300, "angle": 1 } ] } } } } })",
     {"animation \"win1\"", "rotate key 0", "\"time\""}},
    {"negative duration", R"({ "bones": [ { "name": "root" } ], "animations": { "idle": { "duration": -1 } } })",
     {"animation \"idle\"", "\"duration\" must not be below 0"}},
    {"group of a missing slot", Valid(R"("groups": { "girl": [ "hand", "foot" ] })"), {"group \"girl\"", "\"foot\""}},
    {"group that is no list", Valid(R"("groups": { "girl": "hand" })"), {"group \"girl\"", "array of slot names"}},
    {"slot twice in a group", Valid(R"("groups": { "focus1": [ "hand", "hand" ] })"), {"group \"focus1\"", "twice"}},
    {"mix of a missing animation", R"({ "bones": [ { "name": "root" } ], "animations": { "idle": {} },
       "mix": { "pairs": [ { "from": "idle", "to": "lose9", "duration": 0.2 } ] } })",
     {"mix pair 0", "\"lose9\""}},
};

// Points Resources at a temporary directory, so that each broken skeleton goes through the same
// load path as a real file.
class SkeletonBadDataTest : public testing_support::SkeletonFixture<>, public testing::WithParamInterface<BadSkeleton> {
 protected:
  void SetUp() override {
    SkeletonFixture::SetUp();
    // The process id keeps test processes that run side by side out of each other's directory.
    // Within one process the cases share the name, which works because each one deletes the
    // directory when it ends.
    root = std::filesystem::temp_directory_path() / ("storypick-skeletons-" + std::to_string(::getpid()));
    // Creates the parent as well. An ofstream does not make directories, so without this the
    // broken file would never be written and the load would fail for the wrong reason.
    std::filesystem::create_directories(root / "Skeletons");
    Resources::SetRoot(root);
  }
  void TearDown() override {
    // Clears the directory before the base tears down, the reverse of the order in SetUp.
    std::filesystem::remove_all(root);
    SkeletonFixture::TearDown();
  }
  std::filesystem::path root;
};

TEST_P(SkeletonBadDataTest, IsRefusedWithOneLineNamingTheFileAndTheItem) {
  const BadSkeleton& bad = GetParam();
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the load opens the file.
  std::ofstream(root / "Skeletons" / "Broken.json") << bad.text;
  // Drops lines logged during set-up, so that the count below covers this load alone.
  log.clear();

  EXPECT_EQ(Resources::Load<SkeletonData>("Skeletons/Broken"), nullptr);

  // Exactly one line is wanted: a reader that went on after the first mistake and reported what
  // followed from it would fail here. The ASSERT also guards log[0] below.
  ASSERT_EQ(log.size(), 1u) << bad.mistake;
  EXPECT_EQ(levels[0], LogLevel::Error);
  // The load is asked for without an extension, but the line has to give the file's name as it is
  // on disk.
  EXPECT_NE(log[0].find("Skeletons/Broken.json"), std::string::npos) << log[0];
  for (const char* name : bad.named) EXPECT_NE(log[0].find(name), std::string::npos) << bad.mistake << ": " << log[0];
  EXPECT_EQ(Resources::Load<SkeletonData>("Skeletons/Broken"), nullptr) << "nothing half-read is kept";
}

INSTANTIATE_TEST_SUITE_P(Mistakes, SkeletonBadDataTest, testing::ValuesIn(kBadSkeletons),
                         [](const testing::TestParamInfo<BadSkeleton>& info) {
                           std::string name;
                           // Test names may hold only letters, digits and underscores, so "parent
                           // not earlier" becomes "parent_not_earlier". The cast is needed because
                           // isalnum is undefined for negative char values.
                           for (char c : std::string(info.param.mistake)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// The base the mistakes above are made in reads cleanly, so each case fails for its own mistake.
TEST_F(SkeletonDataTest, TheBaseOfTheMistakesIsValid) {
  std::string error;
  // Calls the reader directly on parsed JSON, without files or the cache. Mistakes then come back
  // in `error`, which is printed if the read fails.
  EXPECT_NE(SkeletonJson::Read(nlohmann::json::parse(Valid("")), "Valid", error), nullptr) << error;
}

TEST_F(SkeletonDataTest, SlotGroupsNameSlotsByIndex) {
  std::string error;
  const auto data = SkeletonJson::Read(nlohmann::json::parse(Valid(R"("groups": { "girl": [ "hand" ], "focus1": [] })")),
                                       "Grouped", error);
  ASSERT_NE(data, nullptr) << error;
  ASSERT_NE(data->FindSlotGroup("girl"), nullptr);
  EXPECT_EQ(*data->FindSlotGroup("girl"), std::vector<int>{data->FindSlot("hand")->index});
  ASSERT_NE(data->FindSlotGroup("focus1"), nullptr);
  EXPECT_TRUE(data->FindSlotGroup("focus1")->empty());
  // The pointer tells two cases apart: a group written with no slots is found and empty, as focus1
  // is above, while a group that was never written is null.
  EXPECT_EQ(data->FindSlotGroup("boy"), nullptr);
}

}  // namespace
