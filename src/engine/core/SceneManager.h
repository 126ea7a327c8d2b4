#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

// Scenes are builders registered by name. A load requested during a frame completes at the end
// of that frame: the old scene's objects are destroyed (survivors stay), the new scene is built,
// its Awakes run and it becomes the active scene.
class SceneManager {
 public:
  using Builder = std::function<void()>;

  static void RegisterScene(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Builds the first scene of a run straight away.
  static bool LoadScene(const std::string& name);
  static Scene& GetActiveScene();
  static void DontDestroyOnLoad(GameObject* object);
  static GameObject* Find(const std::string& name);
  // The scene new root objects go into: the one being built, else the active one.
  static Scene& TargetScene();
  static Scene& PersistentScene();
  static void CompletePendingLoads();  // frame step 11
  // Raised once a scene is built and active, its Awakes run: services that get ready for what
  // the loaded scenes hold (the pictures they will draw) listen here.
  static Event<const Scene&>& sceneLoaded() { return state().loaded; }
  static bool HasPendingLoad();
  // Unloads everything, persistent objects included (tests, end of a run). Keeps registrations.
  static void Reset();
  static void ClearRegistrations();

 private:
  struct State {
    std::map<std::string, Builder> builders;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    Scene* building = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> pending;
    Event<const Scene&> loaded;
  };
  static State& state();
  static bool Build(const std::string& name);
  static void Unload(Scene& scene);
};

}  // namespace engine
