/*
 * Swaps scenes by unloading the old one and running the builder registered for the new one. Async
 * requests only queue an operation; CompletePendingLoads later runs the same Build that LoadScene
 * calls at once. The state sits in one function-local static, where building is set while a
 * builder runs and steers new root objects into the unfinished scene. The persistent scene is held
 * apart from the active one, so Build doesn't unload it.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

SceneManager::State& SceneManager::state() {
  static State s;
  return s;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) { state().builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return state().builders.count(name) > 0; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto operation = std::make_shared<AsyncOperation>(name);
  state().pending.push_back(operation);
  return operation;
}

bool SceneManager::HasPendingLoad() { return !state().pending.empty(); }

Scene& SceneManager::GetActiveScene() {
  State& s = state();
  if (!s.active) s.active = std::make_unique<Scene>("");
  return *s.active;
}

Scene& SceneManager::PersistentScene() {
  State& s = state();
  if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  return *s.persistent;
}

Scene& SceneManager::TargetScene() {
  State& s = state();
  return s.building ? *s.building : GetActiveScene();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->parent()) object = object->parent();
  // After the climb to the root, the whole tree moves, even when a child was passed in.
  Scene& persistent = PersistentScene();
  if (object->scene() == &persistent || object->isBeingDestroyed()) return;
  std::unique_ptr<GameObject> owned = object->DetachFromOwner();
  object->SetScene(&persistent);
  persistent.roots_.push_back(std::move(owned));
}

GameObject* SceneManager::Find(const std::string& name) {
  State& s = state();
  if (s.active)
    if (GameObject* found = s.active->Find(name)) return found;
  if (s.building)
    if (GameObject* found = s.building->Find(name)) return found;
  if (s.persistent) return s.persistent->Find(name);
  return nullptr;
}

void SceneManager::Unload(Scene& scene) {
  // Root 0 is read afresh each time, so the loop relies on DestroyImmediate shrinking the list.
  Engine& engine = Engine::Instance();
  while (scene.rootCount() > 0) engine.DestroyImmediate(scene.root(0));
}

bool SceneManager::Build(const std::string& name) {
  State& s = state();
  auto builder = s.builders.find(name);
  // An unknown name fails before anything is unloaded, so the current scene stays.
  if (builder == s.builders.end()) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered.");
    return false;
  }
  Engine& engine = Engine::Instance();
  if (s.active) Unload(*s.active);
  engine.RunDeferredDestroys();
  engine.ReleaseDestroyed();
  auto scene = std::make_unique<Scene>(name);
  s.building = scene.get();
  engine.OpenBatch();
  builder->second();
  s.active = std::move(scene);
  // Cleared before the batch closes: roots created by an Awake then go to the active scene, which
  // by now is this one.
  s.building = nullptr;
  engine.CloseBatch();
  s.loaded.Invoke(*s.active);
  return true;
}

bool SceneManager::LoadScene(const std::string& name) { return Build(name); }

void SceneManager::CompletePendingLoads() {
  State& s = state();
  while (!s.pending.empty()) {
    std::vector<std::shared_ptr<AsyncOperation>> batch;
    // The swap lets a build queue further loads without disturbing the inner loop; the outer loop
    // picks them up. With registered scenes A and B queued, A is built, then unloaded when B is
    // built.
    std::swap(batch, s.pending);
    for (auto& operation : batch) {
      operation->succeeded = Build(operation->sceneName);
      // Set on failure too; succeeded tells the two apart.
      operation->isDone = true;
    }
  }
}

void SceneManager::Reset() {
  State& s = state();
  s.pending.clear();
  if (s.active) Unload(*s.active);
  if (s.persistent) Unload(*s.persistent);
  Engine::Instance().ReleaseDestroyed();
  s.active.reset();
  s.persistent.reset();
}

void SceneManager::ClearRegistrations() { state().builders.clear(); }

}  // namespace engine
