/*
 * Registers the first instance to wake and keeps its object across scene loads. The frame rate is
 * set in Start, which a duplicate runs as well, with the same value.
 */
#include "game/shell/GameManager.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"

namespace game {

void GameManager::Awake() {
  // A later duplicate is neither registered nor removed.
  if (instance) return;
  instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void GameManager::Start() { engine::Application::targetFrameRate = 60; }

bool GameManager::CheckInternet() {
  if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) return true;
  engine::Debug::Log("Error. Check internet connection!");
  return false;
}

}  // namespace game
