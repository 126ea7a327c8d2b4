// The component in the frame: configured from a resource, advanced in the update phase, drawn
// in slot order with its shapes and sprites.
#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RenderFixture.h"

using namespace engine;
using testing_support::Describe;
using testing_support::Near;
using testing_support::Picture;

namespace {

class SkeletonAnimationTest : public testing_support::SkeletonFixture<> {};

// Watches what the skeleton's completion handler saw of the frame, from a component made later
// (so it updates after the skeleton) and from its LateUpdate.
class Observer : public Component {
 public:
  long updatedFrame = -1;
  long lateFrame = -1;
  void Update() override { updatedFrame = Time::frameCount; }
  void LateUpdate() override { lateFrame = Time::frameCount; }
};

TEST_F(SkeletonAnimationTest, ConfiguredFromAResourceWithSkinAndAnimation) {
  GameObject* object = GameObject::Create("Situation");
  // A scene builder sets the fields before the object wakes; a batch gives it that chance.
  Engine::Instance().OpenBatch();
  auto* character = object->AddComponent<SkeletonAnimation>();
  character->skeletonDataAsset = "skeletons/demo";
  character->initialSkinName = "vay1";
  character->animationName = "idle";
  Engine::Instance().CloseBatch();

  ASSERT_NE(character->Skeleton(), nullptr);
  EXPECT_EQ(character->skeletonData(), demo.get()) << "the data is the shared, cached record";
  EXPECT_EQ(character->Skeleton()->skin()->name(), "vay1");
  EXPECT_EQ(character->Skeleton()->FindSlot("dress")->attachment->name, "dress");
  auto idle = character->AnimationState()->GetCurrent(0);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->animation().name, "idle");
  EXPECT_TRUE(idle->loop());
  Frames(30);
  EXPECT_NEAR(idle->trackTime(), 0.5, 1e-9) << "advanced by the frame's scaled time";
}

TEST_F(SkeletonAnimationTest, ScaledTimeDrivesTheAnimation) {
  SkeletonAnimation* character = MakeCharacter();
  int completions = 0;
  character->AnimationState()->SetAnimation(0, "win1", false)->Complete.Subscribe([&](TrackEntry*) { ++completions; });
  Time::timeScale = 0.5;
  Frames(59);
  EXPECT_EQ(completions, 0);
  Frame();
  EXPECT_EQ(completions, 1) << "0.5 s of animation at half speed takes 60 frames";
}

TEST_F(SkeletonAnimationTest, CompletionHandlersRunInTheUpdatePhaseWithThePoseUpToDate) {
  SkeletonAnimation* character = MakeCharacter();
  auto* observer = GameObject::Create("Observer")->AddComponent<Observer>();
  Frame();  // the observer starts
  long handledFrame = -1;
  bool observerUpdatedBefore = true;
  bool lateUpdatedBefore = true;
  auto intro = character->AnimationState()->SetAnimation(0, "intro1", false);
  intro->Complete.Subscribe([&](TrackEntry*) {
    handledFrame = Time::frameCount;
    observerUpdatedBefore = observer->updatedFrame == Time::frameCount;
    lateUpdatedBefore = observer->lateFrame == Time::frameCount;
  });
  Frames(30);
  EXPECT_EQ(handledFrame, Time::frameCount);
  EXPECT_FALSE(observerUpdatedBefore) << "the skeleton, made first, updates first";
  EXPECT_FALSE(lateUpdatedBefore) << "before LateUpdate, where the camera reads the bones";
  EXPECT_NEAR(character->Skeleton()->FindBone("armR")->local.rotation, 90, 1e-4);
  EXPECT_NEAR(character->Skeleton()->FindBone("camera")->worldX, 2, 1e-5) << "world transforms are current";
}

TEST_F(SkeletonAnimationTest, AMissingSkeletonLeavesTheComponentEmpty) {
  GameObject* object = GameObject::Create("Situation");
  Engine::Instance().OpenBatch();
  auto* character = object->AddComponent<SkeletonAnimation>();
  character->skeletonDataAsset = "skeletons/nobody";
  Engine::Instance().CloseBatch();
  EXPECT_EQ(character->Skeleton(), nullptr);
  EXPECT_EQ(character->AnimationState(), nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("skeletons/nobody"), std::string::npos) << log[0];
  Frames(3);  // updates and draws nothing, without failing
}

// 200 x 300 target, orthographic size 1.5: 100 pixels to a unit, world (0, 0) at pixel (100, 150).
// The character stands with its root at world (0, -1.4), so skeleton y maps to pixel 290 - 100 y.
class SkeletonRenderTest : public testing_support::SkeletonFixture<testing_support::RenderFixture> {
 protected:
  void SetUp() override {
    SkeletonFixture::SetUp();
    MakeCamera(1.5f, Color::FromBytes(0, 0, 255));
    character = MakeCharacter();
    character->transform()->localPosition = {0, -1.4f, 0};
    character->Skeleton()->SetSkin("vay1");
  }
  SkeletonAnimation* character = nullptr;
};

TEST_F(SkeletonRenderTest, TheCharacterIsDrawnPosedInSlotOrder) {
  Picture setup = Screenshot();
  ASSERT_TRUE(setup.loaded());
  EXPECT_TRUE(Near(setup.At(100, 100), 240, 200, 160)) << "body above the dress " << Describe(setup.At(100, 100));
  EXPECT_TRUE(Near(setup.At(100, 150), 208, 32, 48)) << "vay1's dress over the body " << Describe(setup.At(100, 150));
  EXPECT_TRUE(Near(setup.At(100, 55), 32, 32, 32)) << "eyes over the head " << Describe(setup.At(100, 55));
  EXPECT_TRUE(Near(setup.At(100, 20), 128, 64, 255)) << "the hat sprite " << Describe(setup.At(100, 20));
  EXPECT_TRUE(Near(setup.At(80, 240), 51, 51, 68)) << "left leg " << Describe(setup.At(80, 240));
  EXPECT_TRUE(Near(setup.At(100, 240), 0, 0, 255)) << "between the legs " << Describe(setup.At(100, 240));
  EXPECT_TRUE(Near(setup.At(180, 100), 0, 0, 255)) << "the right arm hangs down " << Describe(setup.At(180, 100));

  character->AnimationState()->SetAnimation(0, "intro1", false);
  Frames(30);  // the right arm raised to 90°: it now points right at shoulder height
  Picture raised = Screenshot();
  EXPECT_TRUE(Near(raised.At(180, 100), 240, 200, 160)) << "the raised arm " << Describe(raised.At(180, 100));
  EXPECT_TRUE(Near(raised.At(142, 140), 0, 0, 255)) << "no longer hanging " << Describe(raised.At(142, 140));
}

// Pictures of attachments that no slot shows (a skin not worn yet, a prop of a later
// situation) wait on the disk; the one a slot shows is a texture before the first frame draws it.
TEST_F(SkeletonRenderTest, OnlyTheAttachmentsSlotsShowArePreparedAsTextures) {
  PictureCache::Open(folder / "cache");
  renderer->SetPrepares(true);
  Slot* hat = character->Skeleton()->FindSlot("hat");
  ASSERT_NE(hat, nullptr);
  const int hatName = hat->attachmentName;
  for (bool worn : {true, false}) {
    character->Skeleton()->SetAttachment(*hat, worn ? hatName : -1);
    renderer->StartSceneUse();
    character->ExpectPictures(*renderer, Camera::main());
    renderer->DropUnusedPictures();
    while (!renderer->preparer().empty()) renderer->PrepareQueued(1);
    EXPECT_EQ(renderer->spriteTextureCount(), worn ? 1 : 0) << "hat worn: " << worn;
  }
  PictureCache::Close();
}

}  // namespace
