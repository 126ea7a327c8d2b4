/*
 * Places the camera late in each frame at a skeleton bone's position plus an offset, one axis at a
 * time. The offset and the follow switches are shared state: the level record fills them,
 * per-situation overrides and per-level presets replace them, and the glides shift the X offset a
 * frame step at a time. Whatever wrote them last is what the next follow uses. The delayed slide
 * is separate, as it tweens this object's own transform.
 */
#include "game/play/CameraFollow.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/play/LevelManager.h"
#include "game/play/Situation.h"

namespace game {

namespace {

// Offsets that some stories need when their settings are reloaded in a later situation (after
// a rewarded continue), where the record's offsets, authored for the start, no longer fit.
struct SituationOverride {
  int level;
  int situation;
  // An empty offset keeps the record's value. Level 7, situation 2 sets X to 0.7 and leaves Y as
  // loaded.
  std::optional<float> offSetX;
  std::optional<float> offSetY;
  bool stopFollowY = false;
};

constexpr SituationOverride kOverrides[] = {
    {2, 2, -1.8f, 1.39f},       {2, 3, -1.8f, 0.17f}, {3, 2, std::nullopt, std::nullopt, true},
    {6, 2, 0.53f, -0.6f},       {6, 3, 0.1f, -0.2f},  {7, 2, 0.7f, std::nullopt},
    {8, 2, -0.42f, std::nullopt}, {9, 2, std::nullopt, -0.75f}, {10, 2, 0.85f, std::nullopt},
    {10, 3, 2.11f, std::nullopt},
};

// The level-6 glide moves the offset 2 units a second until it is 4 units left of the bone.
constexpr float kGlideSpeed = 2;
constexpr float kGlideEnd = -4;
// Frame steps add up in float; this keeps the glide from running one frame past its end.
constexpr float kGlideTolerance = 1e-4f;

// A preset that drops Y-following a moment after switching everything on.
constexpr double kPresetFollowDelay = 0.1;

}  // namespace

void CameraFollow::Awake() {
  if (!Instance) Instance = this;
}

void CameraFollow::Start() {
  situation = engine::FindObjectOfType<Situation>();
  // Taken once and kept, so later reloads read the same record. It has to be set before
  // LoadCameraSetting, which returns early without it.
  if (LevelManager::Instance) levelData = LevelManager::Instance->levelData;
  LoadCameraSetting();
  if (_camera) _camera->orthographicSize = sizeCamera;
}

void CameraFollow::LoadCameraSetting() {
  // The switches are reset ahead of the record check, so following works even with no record, and
  // ahead of the overrides, which may turn Y off again.
  isCameraFollow = cameraFollowX = cameraFollowY = true;
  if (!levelData) return;
  const LevelData& data = *levelData;
  offSetX = data.offSetX;
  offSetY = data.offSetY;
  sizeCamera = data.sizeCamera;
  movePos1 = data.movePos1;
  timeDelayCameraMove1 = data.timeDelayCameraMove1;
  speedSituation1 = data.speedSituation1;
  followCameraIntro1 = data.followCameraIntro1;
  followCameraSituation1 = data.followCameraSituation1;
  movePos2 = data.movePos2;
  timeDelayCameraMove2 = data.timeDelayCameraMove2;
  speedSituation2 = data.speedSituation2;
  followCameraIntro2 = data.followCameraIntro2;
  followCameraSituation2 = data.followCameraSituation2;
  movePos3 = data.movePos3;
  timeDelayCameraMove3 = data.timeDelayCameraMove3;
  speedSituation3 = data.speedSituation3;
  followCameraIntro3 = data.followCameraIntro3;
  followCameraSituation3 = data.followCameraSituation3;
  movePosFinish = data.movePosFinish;
  timeDelayCameraMoveFinish = data.timeDelayCameraMoveFinish;
  speedOutroFinish = data.speedOutroFinish;
  followCameraOutro = data.followCameraOutro;
  // Runs last, since the copies above would overwrite the override's offsets. A reload in level 2,
  // situation 3 ends with offsets -1.8 and 0.17.
  if (LevelManager::Instance)
    ApplyLevelOverrides(LevelManager::Instance->currentLevel, LevelManager::Instance->situationNumber);
}

void CameraFollow::ApplyLevelOverrides(int level, int situationNumber) {
  for (const SituationOverride& entry : kOverrides) {
    if (entry.level != level || entry.situation != situationNumber) continue;
    if (entry.offSetX) offSetX = *entry.offSetX;
    if (entry.offSetY) offSetY = *entry.offSetY;
    if (entry.stopFollowY) cameraFollowY = false;
  }
}

void CameraFollow::CameraFollowPos(float timeDelay, float posX, float speed) {
  StartCoroutine(Slide(timeDelay, posX, speed));
}

engine::Routine CameraFollow::Slide(float timeDelay, float posX, float speed) {
  co_await engine::WaitForSeconds(timeDelay);
  // Follow sets X every frame, so when this object carries the camera, the slide holds only while
  // X-following is off.
  engine::DOMoveX(transform(), posX, speed).SetEase(engine::Ease::Linear);
}

void CameraFollow::CameraFollowOff(float time) { StartCoroutine(FollowOffAfter(time)); }

engine::Routine CameraFollow::FollowOffAfter(float time) {
  co_await engine::WaitForSeconds(time);
  // Clears whatever the switches hold when the wait ends, including any turned on during it.
  isCameraFollow = cameraFollowX = cameraFollowY = false;
}

void CameraFollow::CameraFollowOn() { isCameraFollow = cameraFollowX = cameraFollowY = true; }

void CameraFollow::OffCameraFollowX() { cameraFollowX = false; }

void CameraFollow::OffCameraFollowY() { cameraFollowY = false; }

void CameraFollow::LateUpdate() {
  // With the master switch off, the level-6 glide stands still too, and resumes from the same
  // offset.
  if (!isCameraFollow) return;
  Follow();
  GlideLevel6();
}

// The bone's position is in the skeleton's own space: the situation object sits at the origin.
void CameraFollow::Follow() {
  // Without a bone, the last known position is kept, so the camera stays put unless the offset
  // changes.
  if (situation && situation->boneCamera) {
    playerPosX = situation->boneCamera->worldX;
    playerPosY = situation->boneCamera->worldY;
  }
  if (!_camera) return;
  engine::Transform* camera = _camera->transform();
  // Starting from the current position preserves Z and any axis that isn't followed. With the bone
  // at X 3 and an offset of -1.8, the camera goes to X 1.2.
  engine::Vector3 position = camera->position();
  if (cameraFollowX) position.x = playerPosX + offSetX;
  if (cameraFollowY) position.y = playerPosY + offSetY;
  camera->SetPosition(position);
}

// Level 6 pans away from its character during the first failure; the new offset shows in the
// next frame's follow.
void CameraFollow::GlideLevel6() {
  const LevelManager* level = LevelManager::Instance.get();
  if (!level || level->currentLevel != 6 || level->situationNumber != 1 || !isCameraMove) return;
  offSetX -= kGlideSpeed * static_cast<float>(engine::Time::deltaTime);
  // Reaching the end disarms the glide. An offset of -3.99995 already counts as arrived, where a
  // strict test against -4 would take one more step.
  if (offSetX <= kGlideEnd + kGlideTolerance) isCameraMove = false;
}

// Moves one frame's step per call, so it must be called every frame. The arming flag is shared
// with the level-6 glide and CameraMoveRightX, and whichever arrives first clears it for all.
void CameraFollow::CameraMoveLeftX(float destination, float speed) {
  if (!isCameraMove) return;
  offSetX -= static_cast<float>(engine::Time::deltaTime) * speed;
  if (offSetX <= destination) isCameraMove = false;
}

void CameraFollow::CameraMoveRightX(float destination, float speed) {
  if (!isCameraMove) return;
  offSetX += static_cast<float>(engine::Time::deltaTime) * speed;
  if (offSetX >= destination) isCameraMove = false;
}

void CameraFollow::OffSetCamera() {
  // Has to come before the presets, because it would undo the X switch that level 4 turns off
  // below.
  CameraFollowOn();
  const LevelManager* level = LevelManager::Instance.get();
  if (!level) return;
  const int situationNumber = level->situationNumber;
  auto preset = [this](float x, float y) {
    offSetX = x;
    offSetY = y;
  };
  auto size = [this](float orthographicSize) {
    // Changes the camera directly and leaves sizeCamera at the loaded value.
    if (_camera) _camera->orthographicSize = orthographicSize;
  };
  switch (level->currentLevel) {
    case 1: preset(0, -0.07f); break;
    case 2: preset(0.4f, -0.15f); break;
    case 3: preset(-1.16f, -0.23f); break;
    case 4:
      if (situationNumber == 2) {
        preset(-2.1f, 0.17f);
        cameraFollowX = false;
        // The short delay lets Follow bring the camera to the new Y offset before that axis
        // freezes. Dropped at once, Y would stay at its old height.
        Invoke(&CameraFollow::OffCameraFollowY, kPresetFollowDelay);
      } else if (situationNumber == 3) {
        preset(-2.1f, 0.17f);
        // The reverse of situation 2: X settles at its new offset and then holds, while Y goes on
        // following.
        Invoke(&CameraFollow::OffCameraFollowX, kPresetFollowDelay);
      } else {
        preset(0.5f, 0.17f);
      }
      break;
    case 5:
      preset(0.8f, 0);
      Invoke(&CameraFollow::OffCameraFollowY, kPresetFollowDelay);
      break;
    case 6:
      // Y is -0.5 in situation 2, -0.2 in situation 3 and -1.15 otherwise.
      preset(0.28f, situationNumber == 2 ? -0.5f : situationNumber == 3 ? -0.2f : -1.15f);
      Invoke(&CameraFollow::OffCameraFollowY, kPresetFollowDelay);
      break;
    case 7: preset(1.0f, -0.2f); break;
    case 8:
      size(11);
      preset(0, 1);
      Invoke(&CameraFollow::OffCameraFollowY, kPresetFollowDelay);
      break;
    case 9:
      size(11);
      // Situation 2 uses the same Y, -0.75, as its row in kOverrides, so a reload there keeps the
      // height offset.
      preset(-0.7f, situationNumber == 2 ? -0.75f : -0.18f);
      Invoke(&CameraFollow::OffCameraFollowY, kPresetFollowDelay);
      break;
    case 10:
      size(11.5f);
      preset(0.5f, -0.2f);
      break;
    // Other levels keep their current offsets, with following switched on.
    default: break;
  }
}

}  // namespace game
