#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/time/Routine.h"

namespace game {

class CameraFollow;
class CorrectProgress;
class ItemManager;
class LevelManager;

// Tells a level's story on the skeleton beside it, all on track 0: the pre-play animation, then
// for each situation its intro, its idle while the player chooses, and its win or its failure;
// after the last win the outro. Play moves on from one track entry's completion to the next.
// On the way it moves the camera, tells the item bar when to offer and show its verdict, steps
// the progress bar and dresses the character.
class Situation : public engine::Component {
 public:
  std::string skin;  // the saved dress put on at the start, if any
  engine::Ref<engine::SkeletonAnimation> situationAnimation;
  engine::Ref<engine::SkeletonAnimation> skeletonRenderer;
  // Bones of the skeleton on this object (so they live as long as this component); null when
  // the skeleton has no such bone.
  engine::Bone* boneFinish = nullptr;  // "ket": where the level-complete animation starts
  engine::Bone* boneCamera = nullptr;  // "camera": what the camera follows
  engine::Ref<engine::ParticleSystem> rainFX;  // level 8's rain, set by the situation's template

  void Awake() override;
  void Start() override;

  void StartSituation();
  void AnimationCorrectHandle();
  void AnimationFailHandle();
  // After a rewarded continue: back to the idle of the situation that failed.
  void ResetStateAnimationSituation();
  // Replay: back to situation 1 and the pre-play animation.
  void ResetStateAnimationToFirstSituation();
  // Puts the dress on the character and saves it for later levels.
  void SetSkinFemale(const std::string& skinName);

 private:
  using Handler = void (Situation::*)(engine::TrackEntry*);
  using Handle = engine::Event<engine::TrackEntry*>::Handle;

  void LoadComponents();
  void FindBone();
  void StartPrePlay();
  void ApplySkinRules();
  void SetAnimationDefault();
  void AnimationCorrect();
  void CorrectNotLast(int level, int situationNumber);
  void CorrectLast(int level);
  void StatusAnimationComplete(bool haveIntro, bool showItemStatus);
  void AnimationFail();
  void FailCameraSteps(int level, int situationNumber);
  void ShowIntersAds();
  void CameraMoveHandle();

  void OnCompleteAnimationDefault(engine::TrackEntry* entry);
  void AnimationStart(engine::TrackEntry* entry);
  void AnimationComplete(engine::TrackEntry* entry);
  void ShowItemsChoice(engine::TrackEntry* entry);
  void AnimationWinEnd(engine::TrackEntry* entry);
  void CompleteLevel(engine::TrackEntry* entry);
  void AnimationFailEnd(engine::TrackEntry* entry);
  void OnCompleteAnimationReset(engine::TrackEntry* entry);

  engine::Routine Level2Situation1Correct();
  engine::Routine PlayRainFX(float time, bool loop);
  engine::Routine CameraFollowHandle(float time, bool status);
  engine::Routine CameraFollowXHandle(float time, bool status);
  engine::Routine CameraFollowYHandle(float time, bool status);

  // Set replaces what plays on track 0; Add queues after it. Each returns the handle of the
  // completion handler (0 when the animation is missing or no handler is given).
  Handle SetAnimation(const std::string& name, bool loop, Handler onComplete = nullptr);
  Handle AddAnimation(const std::string& name, bool loop, Handler onComplete = nullptr);
  Handle Subscribe(engine::TrackEntry* entry, Handler onComplete);
  engine::AnimationState* State() const;
  engine::Skeleton* Skeleton() const;
  int SituationNumber() const;
  int CurrentLevel() const;

  std::string nameScene;  // where the player came from
  engine::Ref<CorrectProgress> correctProgress;
  // The handlers that detach themselves from their entry after its first cycle.
  Handle defaultHandle = 0;
  Handle resetHandle = 0;
};

}  // namespace game
