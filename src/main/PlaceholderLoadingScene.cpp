/*
 * Registers a minimal first scene with one camera and a plain background.
 */
#include "main/PlaceholderLoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"

namespace game {

void PlaceholderLoadingScene::Register() {
  // Registering must come after the game's own scenes, or this check cannot see them.
  if (engine::SceneManager::IsRegistered(kName)) return;
  engine::SceneManager::RegisterScene(kName, [] {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::FromBytes(255, 214, 224);
  });
}

}  // namespace game
