#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

// The engine's bookkeeping of live components: creation batches, lifecycle hooks in the order of
// the frame, deferred destruction and the safe release of destroyed objects.
class Engine {
 public:
  static Engine& Instance();

  // A construction batch (a scene being built, a template being instantiated): components added
  // while it is open wake together when it closes, so all of them exist before any Awake runs.
  void OpenBatch();
  void CloseBatch();

  void Register(Component* component);
  // Runs the hooks of objects whose activeInHierarchy changed; `changed` is in hierarchy order.
  void ApplyActivation(const std::vector<GameObject*>& changed);

  void RunStarts();      // frame step 3
  void RunUpdates();     // frame step 5
  void RunLateUpdates(); // frame step 9
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationQuit();

  void Destroy(GameObject* object);           // at the end of the frame
  void DestroyImmediate(GameObject* object);  // now
  void RunDeferredDestroys();
  // Frees what was destroyed; called where no game code is on the stack.
  void ReleaseDestroyed();

  template <class T>
  T* FindObjectOfType() const {
    for (Component* component : components_)
      if (component && Usable(component))
        if (auto* match = ComponentCast<T>(component)) return match;
    return nullptr;
  }
  size_t ComponentCount() const { return components_.size(); }

  // Destroys everything and starts from nothing (tests, and the end of a run).
  void Reset();

 private:
  static bool Usable(const Component* component);
  void Wake(Component* component);
  void Enable(Component* component);
  void Disable(Component* component);
  void TearDown(GameObject* object);

  std::vector<Component*> components_;  // creation order; null where destroyed
  std::vector<std::vector<Component*>> batches_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> startsDue_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  long nextOrder_ = 1;
  bool hasHoles_ = false;
};

// The free functions game code uses.
inline void Destroy(GameObject* object) { Engine::Instance().Destroy(object); }
inline void DestroyImmediate(GameObject* object) { Engine::Instance().DestroyImmediate(object); }
template <class T>
T* FindObjectOfType() {
  return Engine::Instance().FindObjectOfType<T>();
}

}  // namespace engine
