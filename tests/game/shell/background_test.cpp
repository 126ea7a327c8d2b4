#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/Background.h"
#include "support/EngineFixture.h"

using namespace game;

namespace {

class BackgroundTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::SceneManager::RegisterScene("Gameplay", [] {
      // A 1080 x 1920 screen shows 9/16 as wide as high: this size puts the right edge at x 5.
      engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->orthographicSize = 5 * 16.0f / 9;
    });
    ASSERT_TRUE(engine::SceneManager::LoadScene("Gameplay"));
    engine::GameObject* object = engine::GameObject::Create("Background");
    object->transform()->localPosition = {7, 2, 3};
    background_ = object->AddComponent<Background>();
  }
  Background* background_ = nullptr;
};

TEST_F(BackgroundTest, ALoadedPicturePlacesItselfByTheLevelsOffsetFromTheMirroredRightEdge) {
  EXPECT_EQ(background_->nameScene, "Gameplay");
  background_->spriteRenderer = background_->gameObject()->AddComponent<engine::SpriteRenderer>();
  background_->background = engine::Sprite::FromShapes("BG_Level3", 100, 100, {0.5f, 0.5f}, {});
  struct Case {
    int level;
    float x;
  };
  for (const Case& c : {Case{1, -5}, Case{3, 29}, Case{4, 29.5f}, Case{6, 30.7f}, Case{9, 27}}) {
    background_->LoadBackGround(c.level);
    const engine::Vector3 at = background_->transform()->position();
    EXPECT_NEAR(at.x, c.x, 1e-4) << "level " << c.level;
    EXPECT_FLOAT_EQ(at.y, 2) << "Y is kept";
    EXPECT_FLOAT_EQ(at.z, 0);
  }
  EXPECT_EQ(background_->spriteRenderer->sprite, background_->background);
}

TEST_F(BackgroundTest, WithoutAPictureOrARendererNothingMoves) {
  background_->LoadBackGround(3);
  EXPECT_FLOAT_EQ(background_->transform()->position().x, 7);
}

}  // namespace
