#include "main/PlaceholderLoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace game {

void PlaceholderLoadingScene::Register() {
  if (engine::SceneManager::IsRegistered(kName)) return;
  engine::SceneManager::RegisterScene(kName, [] { engine::GameObject::Create("LoadingPlaceholder"); });
}

}  // namespace game
