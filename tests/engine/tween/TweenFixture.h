#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace tween_test {

// A fresh engine with no tween left over from another test, and an object to move.
class TweenFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::TweenManager::Instance().KillAll();
    object = engine::GameObject::Create("target");
    target = object->transform();
  }
  void TearDown() override {
    engine::TweenManager::Instance().KillAll();
    EngineFixture::TearDown();
  }

  engine::GameObject* object = nullptr;
  engine::Transform* target = nullptr;
};

}  // namespace tween_test
