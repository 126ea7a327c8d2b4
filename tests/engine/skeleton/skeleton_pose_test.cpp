// Posing: world transforms parent first, keys between and on their times, and the skin rules
// the character's dress choice depends on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SkeletonFixture.h"
#include "engine/skeleton/SkeletonJson.h"

using namespace engine;

namespace {

class SkeletonPoseTest : public testing_support::SkeletonFixture<> {
 protected:
  // Parses a skeleton written inside a test. It uses EXPECT because googletest's ASSERT macros
  // return without a value and so cannot stand in a function that returns one; after a failed read
  // the caller receives null.
  static std::shared_ptr<const SkeletonData> Read(const char* text) {
    std::string error;
    auto data = SkeletonJson::Read(nlohmann::json::parse(text), "inline", error);
    EXPECT_NE(data, nullptr) << error;
    return data;
  }

  // The attachment a slot shows, as "<skin>/<name>" of the skin that holds that very attachment.
  std::string Showing(Skeleton& skeleton, const char* slotName) {
    // The slot has to exist, as the result is used unchecked.
    const Slot* slot = skeleton.FindSlot(slotName);
    if (!slot->attachment) return "none";
    // Attachments are compared by address because skins reuse names: vay1 and vay2 both have a
    // "dress". The search goes through the demo's skins, so this helper only suits skeletons built
    // from demo. A "?" means the slot shows something that no skin holds under the slot's current
    // name.
    for (const auto& skin : demo->skins)
      if (skin->Find(slot->data().index, slot->attachmentName) == slot->attachment)
        return skin->name() + "/" + slot->attachment->name;
    return "?";
  }
};

TEST_F(SkeletonPoseTest, AChildSitsInItsRotatedScaledParentsSpace) {
  auto data = Read(R"({ "bones": [
      { "name": "root", "x": 1, "y": 2, "rotation": 90, "scaleX": 2, "scaleY": 3 },
      { "name": "arm", "parent": "root", "x": 1, "y": 1, "rotation": 45 },
      { "name": "hand", "parent": "arm", "x": 1 } ] })");
  Skeleton skeleton(data);
  // World values are worked out here from the local ones; until the next call they do not follow
  // changes to `local`.
  skeleton.UpdateWorldTransform();

  // (1, 1) scaled by (2, 3) is (2, 3); turned 90° it is (-3, 2); from (1, 2) that is (-2, 4).
  Bone* arm = skeleton.FindBone("arm");
  EXPECT_NEAR(arm->worldX, -2, 1e-5);
  EXPECT_NEAR(arm->worldY, 4, 1e-5);
  // The arm's x axis (cos 45°, sin 45°) through the parent: scaled (2c, 3s), turned (-3s, 2c).
  const float s = std::sqrt(0.5f);
  // With s = 0.7071 the axis is (-2.121, 1.414), an angle of about 146.3°. It is not 90° + 45° =
  // 135°, because the parent's unequal scales bend the direction. The same vector's length, about
  // 2.55, is the expected scale below.
  EXPECT_NEAR(arm->WorldRotation(), std::atan2(2 * s, -3 * s) * 180 / 3.14159265f, 1e-3);
  EXPECT_NEAR(arm->WorldScaleX(), std::hypot(3 * s, 2 * s), 1e-5);
  Bone* hand = skeleton.FindBone("hand");
  // The hand lies 1 unit along the arm's x axis, so that axis is simply added to the arm's
  // position: (-2, 4) becomes about (-4.12, 5.41).
  EXPECT_NEAR(hand->worldX, -2 - 3 * s, 1e-5);
  EXPECT_NEAR(hand->worldY, 4 + 2 * s, 1e-5);

  // Moving the parent moves the child on the next world update.
  skeleton.FindBone("root")->local.x = 11;
  skeleton.UpdateWorldTransform();
  // The root moved from x = 1 to 11, so the arm goes from -2 to 8 and the hand shifts by the same
  // 10. The bone pointer taken earlier still reads the new value.
  EXPECT_NEAR(hand->worldX, 8 - 3 * s, 1e-5);
}

TEST_F(SkeletonPoseTest, KeysBlendLinearlyOrHoldWhenStepped) {
  auto data = Read(R"({ "bones": [ { "name": "root" }, { "name": "b", "parent": "root", "x": 1, "rotation": 10 } ],
      "animations": { "a": { "duration": 2, "bones": { "b": {
        "translate": [ { "time": 0.5, "x": 0 }, { "time": 1, "x": 2, "curve": "stepped" }, { "time": 1.5, "x": 4 } ],
        "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ],
        "scale": [ { "time": 0, "x": 1, "y": 1 }, { "time": 1, "x": 3, "y": 0.5 } ] } } } } })");
  Skeleton skeleton(data);
  AnimationState state(data);
  state.SetAnimation(0, "a", false);
  // Update takes a step, not a time, so the lambda passes the difference from the entry's current
  // track time. The times asked for below therefore have to rise. The pose is returned by value,
  // so a later call does not alter one already taken.
  auto at = [&](double time) {
    state.Update(time - state.GetCurrent(0)->trackTime());
    state.Apply(skeleton);
    return skeleton.FindBone("b")->local;
  };
  EXPECT_FLOAT_EQ(at(0.25).x, 1) << "before the first key: the first key's offset from setup";
  // Halfway between the keys at 0.5 s and 1 s the offset is 1, which is added to the setup's x of
  // 1.
  EXPECT_FLOAT_EQ(at(0.75).x, 2);
  EXPECT_FLOAT_EQ(at(1.25).x, 3) << "stepped: held until the next key";
  EXPECT_FLOAT_EQ(at(1.5).x, 5);
  EXPECT_FLOAT_EQ(at(1.9).x, 5) << "after the last key: held";
  // This is past the 2 s duration. The entry does not loop, so it stays current and holds its last
  // keys.
  const BonePose end = at(2.5);
  EXPECT_FLOAT_EQ(end.rotation, 100) << "rotation adds to the setup's 10°";
  EXPECT_FLOAT_EQ(end.scaleX, 3);
  EXPECT_FLOAT_EQ(end.scaleY, 0.5f);
}

// The camera follows bone "camera" and the finish animation starts at bone "ket", both read in
// the skeleton's own space, wherever the character stands in the scene.
TEST_F(SkeletonPoseTest, CameraAndKetBonesReadInSkeletonSpace) {
  SkeletonAnimation* character = MakeCharacter();
  // Places the object away from the origin. The ket bone still reads (2, 0.5) below, so worldX and
  // worldY do not include the object's own position.
  character->transform()->localPosition = {5, -3, 0};
  Bone* camera = character->Skeleton()->FindBone("camera");
  Bone* ket = character->Skeleton()->FindBone("ket");
  ASSERT_TRUE(camera && ket);
  EXPECT_FLOAT_EQ(ket->worldX, 2);
  EXPECT_FLOAT_EQ(ket->worldY, 0.5f);

  character->AnimationState()->SetAnimation(0, "intro", true);
  // 15 frames are 0.25 s, half of intro, so the camera bone has made half of its 1 unit move.
  Frames(15);
  EXPECT_NEAR(camera->worldX, 0.5f, 1e-5) << "intro moves the camera bone 1 unit over its 0.5 s";
  EXPECT_NEAR(camera->worldY, 1.5f, 1e-5);
  EXPECT_EQ(character->Skeleton()->FindBone("tail"), nullptr);
}

TEST_F(SkeletonPoseTest, SkinsSwapOnlyWhatTheOldSkinWasShowing) {
  Skeleton skeleton(demo);
  EXPECT_EQ(skeleton.skin(), nullptr);
  EXPECT_EQ(Showing(skeleton, "dress"), "none") << "no dress in the default skin";
  EXPECT_EQ(Showing(skeleton, "eyes"), "default/open");

  ASSERT_TRUE(skeleton.SetSkin("vay1"));
  EXPECT_EQ(Showing(skeleton, "dress"), "vay1/dress") << "first skin: setup attachments from it";
  EXPECT_EQ(Showing(skeleton, "eyes"), "default/open") << "vay1 has no eyes";

  // What counts is whether the old skin's own attachment is on show. The dress is vay1's and gets
  // swapped; the eyes come from the default skin and are left alone, although vay2 has eyes of its
  // own.
  ASSERT_TRUE(skeleton.SetSkin("vay2"));
  EXPECT_EQ(Showing(skeleton, "dress"), "vay2/dress") << "vay1's dress was showing";
  EXPECT_EQ(Showing(skeleton, "eyes"), "default/open") << "vay1's eyes were not showing, so vay2's do not appear";

  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(Showing(skeleton, "eyes"), "vay2/open") << "setup attachments look in the current skin first";

  // A name id of -1 empties the slot.
  skeleton.SetAttachment(*skeleton.FindSlot("dress"), -1);
  ASSERT_TRUE(skeleton.SetSkin("vay_ngu"));
  EXPECT_EQ(Showing(skeleton, "dress"), "none") << "nothing of vay2 was showing in the dress slot";
  EXPECT_EQ(Showing(skeleton, "eyes"), "vay2/open") << "vay_ngu has no eyes: the old ones stay";
  // Going back to setup looks up every slot afresh, so the eyes left over from vay2 give way to
  // the default skin's, and the emptied dress slot is filled again.
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(Showing(skeleton, "dress"), "vay_ngu/dress");
  EXPECT_EQ(Showing(skeleton, "eyes"), "default/open");
}

TEST_F(SkeletonPoseTest, AnUnknownSkinChangesNothing) {
  Skeleton skeleton(demo);
  skeleton.SetSkin("vay1");
  log.clear();
  EXPECT_FALSE(skeleton.SetSkin("vay3"));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("\"demo\""), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("\"vay3\""), std::string::npos) << log[0];
  EXPECT_EQ(skeleton.skin()->name(), "vay1");
  EXPECT_EQ(Showing(skeleton, "dress"), "vay1/dress");
}

TEST_F(SkeletonPoseTest, KeyedAttachmentsComeFromTheSkinThenTheDefaultSkin) {
  SkeletonAnimation* character = MakeCharacter();
  Skeleton& skeleton = *character->Skeleton();
  skeleton.SetSkin("vay2");
  skeleton.SetSlotsToSetupPose();
  character->AnimationState()->SetAnimation(0, "idle", true);
  Frames(48);  // idle at 0.8 s: eyes closed
  EXPECT_EQ(Showing(skeleton, "eyes"), "default/closed") << "vay2 has no closed eyes";
  Frames(6);  // 0.9 s: open again
  EXPECT_EQ(Showing(skeleton, "eyes"), "vay2/open");
}

TEST_F(SkeletonPoseTest, SetupPoseUndoesWhatAnAnimationDid) {
  SkeletonAnimation* character = MakeCharacter();
  Skeleton& skeleton = *character->Skeleton();
  character->AnimationState()->SetAnimation(0, "lose1", false);
  Frames(15);
  // After 0.25 s lose1 has reached its grey, 160/255 or about 0.63. This and the next checks make
  // sure there is something to undo; otherwise the comparisons with the setup pose would prove
  // nothing.
  ASSERT_LT(skeleton.FindSlot("body")->color.r, 0.7f);
  ASSERT_NE(skeleton.FindBone("head")->local.rotation, 0);
  character->AnimationState()->SetAnimation(0, "idle", true);
  Frames(50);  // eyes closed by idle
  ASSERT_EQ(Showing(skeleton, "eyes"), "default/closed");

  // The tracks have to go first: an entry still playing would write its pose over the setup pose
  // on the next frame. Clearing them does not reset the pose, which is why the next call is
  // needed.
  character->AnimationState()->ClearTracks();
  skeleton.SetToSetupPose();
  skeleton.UpdateWorldTransform();
  EXPECT_EQ(skeleton.FindSlot("body")->color, Color::White());
  EXPECT_EQ(Showing(skeleton, "eyes"), "default/open");
  EXPECT_FLOAT_EQ(skeleton.FindBone("head")->local.rotation, 0);
  Frames(10);
  EXPECT_FLOAT_EQ(skeleton.FindBone("head")->local.rotation, 0) << "empty tracks leave the pose alone";
}

}  // namespace
