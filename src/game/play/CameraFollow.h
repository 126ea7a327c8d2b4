#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"
#include "game/data/LevelData.h"

namespace game {

class Situation;

// Drives the Gameplay camera while a level plays, in two independent ways: late in every frame
// it follows the skeleton's "camera" bone (by X, by Y, or both) plus an offset, and on request
// it slides its own object to an X after a delay. Put it on the camera's object, so that the
// slides move the camera.
class CameraFollow : public engine::Component {
 public:
  static inline engine::Ref<CameraFollow> Instance;

  engine::Ref<engine::Camera> _camera;

  float offSetX = 0;
  float offSetY = 0;
  float sizeCamera = 0;
  // Situation 1: each slide is a target X, a delay and a duration (the "speed" fields are
  // durations in seconds).
  float movePos1 = 0;
  float timeDelayCameraMove1 = 0;
  float speedSituation1 = 0;
  bool followCameraSituation1 = false;
  bool followCameraIntro1 = false;
  // Situation 2
  float movePos2 = 0;
  float timeDelayCameraMove2 = 0;
  float speedSituation2 = 0;
  bool followCameraSituation2 = false;
  bool followCameraIntro2 = false;
  // Situation 3
  float movePos3 = 0;
  float timeDelayCameraMove3 = 0;
  float speedSituation3 = 0;
  bool followCameraSituation3 = false;
  bool followCameraIntro3 = false;
  // Outro
  float movePosFinish = 0;
  float timeDelayCameraMoveFinish = 0;
  float speedOutroFinish = 0;
  bool followCameraOutro = false;

  bool isCameraFollow = false;  // master switch of the follow
  bool cameraFollowX = false;
  bool cameraFollowY = false;
  bool isCameraMove = false;  // the level-6 offset glide is armed

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // Back to the level record's settings, with every follow switch on.
  void LoadCameraSetting();
  // After `timeDelay` seconds, slides this object's X to `posX` linearly over `speed` seconds.
  void CameraFollowPos(float timeDelay, float posX, float speed);
  // After `time` seconds (the next frame at the soonest), stops following on both axes.
  void CameraFollowOff(float time);
  void CameraFollowOn();
  void OffCameraFollowX();
  void OffCameraFollowY();
  // The per-level camera preset, for authored events to bind.
  void OffSetCamera();
  // Glides the X offset towards `destination` at `speed` units a second while armed.
  void CameraMoveLeftX(float destination, float speed);
  void CameraMoveRightX(float destination, float speed);

 private:
  void ApplyLevelOverrides(int level, int situationNumber);
  void Follow();
  void GlideLevel6();
  engine::Routine Slide(float timeDelay, float posX, float speed);
  engine::Routine FollowOffAfter(float time);

  std::shared_ptr<const LevelData> levelData;
  float playerPosX = 0;
  float playerPosY = 0;
  engine::Ref<Situation> situation;
};

}  // namespace game
