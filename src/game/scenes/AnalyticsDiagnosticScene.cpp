/*
 * Registers a scene under its name with a build function, which sets up a camera, a canvas and one
 * button wired to the diagnostic component.
 */
#include "game/scenes/AnalyticsDiagnosticScene.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/ads/Test.h"
#include "game/scenes/AdsObjects.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/UiParts.h"

namespace game {

void AnalyticsDiagnosticScene::Register() { engine::SceneManager::RegisterScene(kName, &AnalyticsDiagnosticScene::Build); }

void AnalyticsDiagnosticScene::Build() {
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  // The builder has already added this component to the object it returns, so the lookup finds it
  // and the listener below has a target.
  Test* test = AdsObjects::BuildAnalyticsTest()->GetComponent<Test>();
  engine::Button* click = MenuParts::PillButton("ButtonClickTest", canvas, UiParts::kCentre, {0, 0}, "ButtonGreen", "Send");
  click->onClick.AddListener(test, &Test::TestLogFireBase);
}

}  // namespace game
