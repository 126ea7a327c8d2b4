/*
 * Checks where the gameplay camera stands from frame to frame. Its position has two sources: the
 * camera bone plus an offset while the follow switches are on, and timed slides to a target X.
 * Tests that play a level load it first, then set switches, offsets or the situation by hand, run
 * the engine clock and read the result back. That order matters, because loading puts the level's
 * own settings in place. The last test needs only a bare camera and checks the screen edge
 * helpers.
 */
#include <cmath>

#include "GameplayTestScene.h"
#include "game/play/BoundScreen.h"

using namespace gameplay_test;

namespace {

// One frame at 60 frames a second. Running to a time less one step stops on the frame before it,
// so the next Frame() lands on the time itself.
constexpr double kStep = 1.0 / 60.0;

class CameraFollowTest : public GameplayTest {
 protected:
  static engine::Bone& Bone() { return *Story().boneCamera; }
  static engine::Camera& View() { return *Camera()._camera; }
  static void AllFollow(bool on) { Camera().isCameraFollow = Camera().cameraFollowX = Camera().cameraFollowY = on; }
};

TEST_F(CameraFollowTest, StartsWithTheRecordsSettingsAndFollowsTheBoneEveryFrame) {
  Load(4);
  const game::LevelData& record = *Level().levelData;
  EXPECT_FLOAT_EQ(View().orthographicSize, record.sizeCamera);
  EXPECT_FLOAT_EQ(Camera().offSetX, record.offSetX);
  EXPECT_FLOAT_EQ(Camera().movePosFinish, record.movePosFinish);
  EXPECT_FLOAT_EQ(Camera().speedSituation2, record.speedSituation2);
  EXPECT_EQ(Camera().followCameraOutro, record.followCameraOutro);
  EXPECT_TRUE(Camera().isCameraFollow && Camera().cameraFollowX && Camera().cameraFollowY);
  EXPECT_EQ(Camera().transform(), View().transform()) << "the slides move the camera itself";
  float lastX = CameraPosition().x;
  bool moved = false;
  // Runs until the game itself switches following off. The position is checked before each new
  // frame, so the state left by the load is covered too, and moved makes sure the bone was not
  // simply standing still.
  while (Camera().isCameraFollow) {
    EXPECT_FLOAT_EQ(CameraPosition().x, Bone().worldX + Camera().offSetX);
    EXPECT_FLOAT_EQ(CameraPosition().y, Bone().worldY + Camera().offSetY);
    moved = moved || CameraPosition().x != lastX;
    lastX = CameraPosition().x;
    Frame();
  }
  EXPECT_TRUE(moved) << "the pre-play intro moves the camera bone";
  EXPECT_FLOAT_EQ(CameraPosition().z, -10) << "z is never written";
}

TEST_F(CameraFollowTest, OnlyTheMasterSwitchLetsTheCameraFollow) {
  Load(4);
  Camera().isCameraFollow = false;
  Camera().cameraFollowX = true;
  const engine::Vector3 held = CameraPosition();
  for (int i = 0; i < 20; ++i) {
    Frame();
    ASSERT_EQ(CameraPosition(), held);
  }
  Camera().CameraFollowPos(0, held.x + 3, 0.5f);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(CameraPosition().x, held.x + 3) << "slides still move it";
  Camera().cameraFollowX = false;
  Camera().isCameraFollow = true;
  Camera().cameraFollowY = false;
  const engine::Vector3 still = CameraPosition();
  RunSeconds(0.5);
  EXPECT_EQ(CameraPosition(), still) << "no axis switched on, nothing follows";
}

TEST_F(CameraFollowTest, ASlideWaitsItsDelayThenMovesLinearlyForItsDuration) {
  Load(4);
  RunSeconds(1);  // following is off by now
  const float start = CameraPosition().x;
  const double requested = engine::Time::time;
  Camera().CameraFollowPos(2, start + 4, 2);
  // With the slide requested at T and a 2 s delay, this stops on the last frame of the delay; the
  // next frame makes the first step.
  RunTo(requested + 2 - kStep);
  EXPECT_EQ(CameraPosition().x, start) << "nothing moves during the delay";
  Frame();
  EXPECT_GT(CameraPosition().x, start);
  // The frames from T + 2 s up to one before T + 3 s make 60 steps, or 1 s of the 2 s slide, so
  // half of the 4 units is covered.
  RunTo(requested + 3 - kStep);  // the tween's first step is the frame its delay ends
  EXPECT_NEAR(CameraPosition().x, start + 2, 1e-4) << "halfway at half time: linear";
  RunTo(requested + 4 - kStep);
  EXPECT_FLOAT_EQ(CameraPosition().x, start + 4);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(CameraPosition().x, start + 4);
}

TEST_F(CameraFollowTest, FollowingWinsOverASlideOnTheSameAxis) {
  Load(4);
  RunSeconds(1);
  // The slide lasts 1 s and the check comes after 0.5 s, so it is still running when following is
  // switched on, and the check shows which of the two decides X.
  Camera().CameraFollowPos(0, 50, 1);
  Camera().CameraFollowOn();
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(CameraPosition().x, Bone().worldX + Camera().offSetX);
}

TEST_F(CameraFollowTest, WithoutABoneTheCameraHoldsTheLastReadPosition) {
  Load(4);
  Frames(5);
  const float boneX = Bone().worldX;
  Story().boneCamera = nullptr;
  // The new offset shows what is held: the bone's last position, not the camera's. The offset is
  // still added each frame, giving boneX + 2. boneX had to be read earlier because Bone()
  // dereferences the pointer that is now null.
  Camera().offSetX = 2;
  Frame();
  EXPECT_FLOAT_EQ(CameraPosition().x, boneX + 2);
}

TEST_F(CameraFollowTest, WithNothingReadYetTheCameraSitsAtTheOffsets) {
  engine::SceneManager::RegisterScene("Bare", [] {
    engine::GameObject* object = engine::GameObject::Create("Camera");
    auto* follow = object->AddComponent<game::CameraFollow>();
    follow->_camera = object->AddComponent<engine::Camera>();
  });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Bare"));
  Camera().offSetX = 1.5f;
  Camera().offSetY = -0.5f;
  Frame();
  EXPECT_FLOAT_EQ(CameraPosition().x, 1.5f);
  EXPECT_FLOAT_EQ(CameraPosition().y, -0.5f);
}

TEST_F(CameraFollowTest, AReloadInALaterSituationTakesTheLevelsOverrides) {
  struct Case {
    int level, situation;
    std::optional<float> x, y;  // none: the record's
    bool followY = true;
  };
  // Level 2 in situation 2 replaces both offsets, level 7 in situation 2 only X, and level 2 in
  // situation 1 neither, so that row expects the record's values. Level 3 in situation 2 is the
  // one row that leaves Y following off.
  const Case cases[] = {
      {2, 2, -1.8f, 1.39f},  {2, 3, -1.8f, 0.17f},         {3, 2, {}, {}, false}, {6, 2, 0.53f, -0.6f},
      {6, 3, 0.1f, -0.2f},   {7, 2, 0.7f, {}},             {8, 2, -0.42f, {}},    {9, 2, {}, -0.75f},
      {10, 2, 0.85f, {}},    {10, 3, 2.11f, {}},           {2, 1, {}, {}},        {3, 1, {}, {}},
      {5, 3, {}, {}},        {7, 3, {}, {}},               {9, 1, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " situation " + std::to_string(c.situation));
    Load(c.level);
    // Everything is switched off first, so a switch found on afterwards was turned on by
    // LoadCameraSetting and not left over from the load.
    AllFollow(false);
    Level().situationNumber = c.situation;
    Camera().LoadCameraSetting();
    EXPECT_FLOAT_EQ(Camera().offSetX, c.x.value_or(Level().levelData->offSetX));
    EXPECT_FLOAT_EQ(Camera().offSetY, c.y.value_or(Level().levelData->offSetY));
    EXPECT_TRUE(Camera().isCameraFollow && Camera().cameraFollowX);
    EXPECT_EQ(Camera().cameraFollowY, c.followY);
  }
}

TEST_F(CameraFollowTest, LevelSixGlidesItsOffsetFourUnitsLeftInTwoSeconds) {
  Load(6);
  RunSeconds(1);  // past the pre-play's own switch-off
  // The pre-play has switched following off by now, and the glide needs it on. From 0 to -4 in 2 s
  // is 2 units a second.
  AllFollow(true);
  Camera().offSetX = 0;
  Camera().isCameraMove = true;
  const double armed = engine::Time::time;
  const double stopped = RunUntil([] { return !Camera().isCameraMove; });
  EXPECT_TIME(stopped, armed + 2);
  EXPECT_NEAR(Camera().offSetX, -4, 1e-4);
  Frame();
  EXPECT_NEAR(CameraPosition().x, Bone().worldX - 4, 1e-4) << "the camera sits 4 units left of the bone";
  RunSeconds(0.5);
  EXPECT_NEAR(Camera().offSetX, -4, 1e-4) << "the glide stopped";
}

TEST_F(CameraFollowTest, TheGlideRunsOnlyOnLevelSixInSituationOneWhileFollowing) {
  struct Case {
    int level, situation;
    bool follow;
  };
  // Each row breaks one condition and keeps the other two: the situation, then following, then the
  // level.
  for (const Case& c : {Case{6, 2, true}, Case{6, 1, false}, Case{5, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.situation));
    Load(c.level);
    Level().situationNumber = c.situation;
    AllFollow(c.follow);
    Camera().offSetX = 0;
    Camera().isCameraMove = true;
    // At the 2 units a second of level 6, half a second would take the offset to about -1, so an
    // offset still at 0 shows that no glide ran.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Camera().offSetX, 0);
    EXPECT_TRUE(Camera().isCameraMove);
  }
}

TEST_F(CameraFollowTest, ThePresetsSetEachLevelsOffsetsAndSwitches) {
  struct Case {
    int level, situation;
    std::optional<float> size;  // none: unchanged
    float x, y;
    bool followX;               // right after the preset
    bool xLater, yLater;        // 0.1 s later
  };
  // Some presets change a switch again after 0.1 s. Level 4 in situation 3 starts with X on and
  // drops it later while Y stays on; in situation 2 X is off from the start and Y goes off later.
  const Case cases[] = {
      {1, 1, {}, 0, -0.07f, true, true, true},       {2, 1, {}, 0.4f, -0.15f, true, true, true},
      {3, 1, {}, -1.16f, -0.23f, true, true, true},  {4, 2, {}, -2.1f, 0.17f, false, false, false},
      {4, 3, {}, -2.1f, 0.17f, true, false, true},   {4, 1, {}, 0.5f, 0.17f, true, true, true},
      {5, 1, {}, 0.8f, 0, true, true, false},        {6, 2, {}, 0.28f, -0.5f, true, true, false},
      {6, 3, {}, 0.28f, -0.2f, true, true, false},   {6, 1, {}, 0.28f, -1.15f, true, true, false},
      {7, 1, {}, 1.0f, -0.2f, true, true, true},     {8, 1, 11, 0, 1, true, true, false},
      {9, 2, 11, -0.7f, -0.75f, true, true, false},  {9, 1, 11, -0.7f, -0.18f, true, true, false},
      {10, 1, 11.5f, 0.5f, -0.2f, true, true, true}, {12, 1, {}, 1.2f, -0.6f, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " situation " + std::to_string(c.situation));
    Load(c.level);
    AllFollow(false);
    Level().situationNumber = c.situation;
    const float size = View().orthographicSize;
    Camera().OffSetCamera();
    EXPECT_FLOAT_EQ(View().orthographicSize, c.size.value_or(size));
    EXPECT_FLOAT_EQ(Camera().offSetX, c.x);
    EXPECT_FLOAT_EQ(Camera().offSetY, c.y);
    EXPECT_TRUE(Camera().isCameraFollow && Camera().cameraFollowY);
    EXPECT_EQ(Camera().cameraFollowX, c.followX);
    const double preset = engine::Time::time;
    // Stops one frame short of 0.1 s, where the switches must still be as the preset left them;
    // the next frame makes the delayed change.
    RunTo(preset + 0.1 - kStep);
    EXPECT_EQ(Camera().cameraFollowX, c.followX);
    EXPECT_TRUE(Camera().cameraFollowY);
    Frame();
    EXPECT_EQ(Camera().cameraFollowX, c.xLater);
    EXPECT_EQ(Camera().cameraFollowY, c.yLater);
  }
}

TEST_F(CameraFollowTest, TheOffsetCanGlideEitherWayToADestination) {
  Load(4);
  Camera().offSetX = 0;
  Camera().isCameraMove = true;
  int frames = 0;
  // Each call moves the offset by one frame's share, 3 / 60 = 0.05, so it has to be repeated every
  // frame and reaches 1 after 20. The limit of 100 ends the loop if the switch does not go off.
  while (Camera().isCameraMove && frames < 100) {
    Camera().CameraMoveRightX(1, 3);
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 20) << "3 units a second reach 1 in a third of a second";
  EXPECT_GE(Camera().offSetX, 1);
  Camera().CameraMoveLeftX(-5, 3);
  EXPECT_GE(Camera().offSetX, 1) << "disarmed, it stays";
}

TEST_F(CameraFollowTest, TheScreenEdgesComeFromTheTopRightCorner) {
  engine::SceneManager::RegisterScene("Bare", [] { engine::GameObject::Create("Camera")->AddComponent<engine::Camera>(); });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Bare"));
  engine::Camera& camera = *engine::Camera::main();
  // A 1080 x 1920 screen shows 9/16 as wide as high: this size puts the right edge at x 5.
  camera.orthographicSize = 5 * 16.0f / 9;
  // The size is about 8.89, so half the width is 8.89 * 9 / 16 = 5. The margin of 1 brings the
  // left and right results in to -4 and 4, and takes the other two out to about -9.89 and 9.89.
  EXPECT_NEAR(game::BoundScreen::LeftScreen(camera, 1), -4, 1e-4);
  EXPECT_NEAR(game::BoundScreen::RightScreen(camera, 1), 4, 1e-4);
  EXPECT_NEAR(game::BoundScreen::TopScreen(camera, 1), -camera.orthographicSize - 1, 1e-4);
  EXPECT_NEAR(game::BoundScreen::BottomScreen(camera, 1), camera.orthographicSize + 1, 1e-4);
  // With the camera at x 10 the right edge is at 15. The result is -15 plus the margin of 1, so
  // -14.
  camera.transform()->localPosition = {10, 0, -10};
  EXPECT_NEAR(game::BoundScreen::LeftScreen(camera, 1), 1 - 15, 1e-4) << "the right edge mirrored, not the left edge";
}

}  // namespace
