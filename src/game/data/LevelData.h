#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Record.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/data/Sex.h"

namespace game {

// One level's authored content: who plays, how many items and situations, the right answers,
// the situation's object template and the camera settings of each part of the story.
struct LevelData : engine::Record {
  Sex sex = Sex::None;
  int numberItem = 0;
  int numberOfSituation = 0;
  // Only the sprites' names count: an item is right when its record has one of these names.
  std::vector<std::shared_ptr<const engine::Sprite>> listAnswerCorrect;
  engine::ObjectTemplate situationPrefab;
  // The skeleton the situation template tells the story with ("Skeletons/Level1").
  std::shared_ptr<const engine::SkeletonData> situationDataAsset;

  // ---------Camera Setting-----------
  float offSetX = 0;
  float offSetY = 0;
  float sizeCamera = 0;
  // Situation 1
  float movePos1 = 0;
  float timeDelayCameraMove1 = 0;
  float speedSituation1 = 0;  // a duration in seconds, not a speed
  bool followCameraIntro1 = false;
  bool followCameraSituation1 = false;
  // Situation 2
  float movePos2 = 0;
  float timeDelayCameraMove2 = 0;
  float speedSituation2 = 0;
  bool followCameraIntro2 = false;
  bool followCameraSituation2 = false;
  // Situation 3
  float movePos3 = 0;
  float timeDelayCameraMove3 = 0;
  float speedSituation3 = 0;
  bool followCameraIntro3 = false;
  bool followCameraSituation3 = false;
  // Outro
  float movePosFinish = 0;
  float timeDelayCameraMoveFinish = 0;
  float speedOutroFinish = 0;
  bool followCameraOutro = false;

  // What each number may be: the item count and the camera's waits 0 or more (the item bar
  // checks the count against the records its folder holds), situations 1 to 3 (the camera
  // settings cover three), the camera's size and the durations of its moves more than 0;
  // offsets and positions any finite number.
  static constexpr engine::NumberRange kNotNegative = engine::NumberRange::AtLeast(0);
  static constexpr engine::NumberRange kSituations = engine::NumberRange::Between(1, 3);
  static constexpr engine::NumberRange kPositive = engine::NumberRange::Above(0);

  static constexpr auto fields = std::tuple{
      engine::Field("sex", &LevelData::sex),
      engine::Field("numberItem", &LevelData::numberItem, kNotNegative),
      engine::Field("numberOfSituation", &LevelData::numberOfSituation, kSituations),
      engine::Field("listAnswerCorrect", &LevelData::listAnswerCorrect),
      engine::Field("situationPrefab", &LevelData::situationPrefab),
      engine::Field("situationDataAsset", &LevelData::situationDataAsset),
      engine::Field("offSetX", &LevelData::offSetX),
      engine::Field("offSetY", &LevelData::offSetY),
      engine::Field("sizeCamera", &LevelData::sizeCamera, kPositive),
      engine::Field("movePos1", &LevelData::movePos1),
      engine::Field("timeDelayCameraMove1", &LevelData::timeDelayCameraMove1, kNotNegative),
      engine::Field("speedSituation1", &LevelData::speedSituation1, kPositive),
      engine::Field("followCameraIntro1", &LevelData::followCameraIntro1),
      engine::Field("followCameraSituation1", &LevelData::followCameraSituation1),
      engine::Field("movePos2", &LevelData::movePos2),
      engine::Field("timeDelayCameraMove2", &LevelData::timeDelayCameraMove2, kNotNegative),
      engine::Field("speedSituation2", &LevelData::speedSituation2, kPositive),
      engine::Field("followCameraIntro2", &LevelData::followCameraIntro2),
      engine::Field("followCameraSituation2", &LevelData::followCameraSituation2),
      engine::Field("movePos3", &LevelData::movePos3),
      engine::Field("timeDelayCameraMove3", &LevelData::timeDelayCameraMove3, kNotNegative),
      engine::Field("speedSituation3", &LevelData::speedSituation3, kPositive),
      engine::Field("followCameraIntro3", &LevelData::followCameraIntro3),
      engine::Field("followCameraSituation3", &LevelData::followCameraSituation3),
      engine::Field("movePosFinish", &LevelData::movePosFinish),
      engine::Field("timeDelayCameraMoveFinish", &LevelData::timeDelayCameraMoveFinish, kNotNegative),
      engine::Field("speedOutroFinish", &LevelData::speedOutroFinish, kPositive),
      engine::Field("followCameraOutro", &LevelData::followCameraOutro),
  };
};

}  // namespace game

template <>
struct engine::EnumNames<game::Sex> {
  static constexpr std::pair<game::Sex, std::string_view> names[] = {
      {game::Sex::None, "None"}, {game::Sex::Male, "Male"}, {game::Sex::Female, "Female"}, {game::Sex::Both, "Both"}};
};
