#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Camera;
class Canvas;
class Graphic;
class ILayoutController;
class Mask;
class Selectable;

// A behaviour attached to a game object. Every hook is optional; the engine calls them in the
// order of the frame (see Engine).
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  template <class T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  // What a frame asks of every component of every object (the canvas's kinds, the main
  // camera), answered by the classes that are so: a dynamic_cast compares type names up the
  // class tree, and on the map that took a fifth of an idle frame. Ask through ComponentCast.
  virtual Camera* AsCamera() { return nullptr; }
  virtual Canvas* AsCanvas() { return nullptr; }
  virtual Graphic* AsGraphic() { return nullptr; }
  virtual ILayoutController* AsLayoutController() { return nullptr; }
  virtual Mask* AsMask() { return nullptr; }
  virtual Selectable* AsSelectable() { return nullptr; }

  // Runs the routine at once up to its first wait; it stops when this object is deactivated or
  // destroyed. Refused (with an error line) while the object is inactive.
  void StartCoroutine(Routine routine);
  // Calls the method after `seconds` of scaled game time; only destruction cancels it.
  template <class C>
  void Invoke(void (C::*method)(), double seconds) {
    C* self = static_cast<C*>(this);
    Invoke([self, method] { (self->*method)(); }, seconds);
  }
  void Invoke(std::function<void()> call, double seconds);

  bool isAwake() const { return awoken_; }
  bool isEnabledState() const { return enabledState_; }
  bool hasStarted() const { return started_; }
  long creationOrder() const { return order_; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  long order_ = 0;
  bool inBatch_ = false;      // built but not yet woken: activation hooks wait for the batch
  bool awoken_ = false;
  bool enabledState_ = false; // OnEnable has run and OnDisable has not since
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
};

// The component as a T, or null: through its own answer for the kinds a frame asks about,
// through a dynamic_cast for any other.
template <class T>
T* ComponentCast(Component* component) {
  using Kind = std::remove_const_t<T>;
  if constexpr (std::is_same_v<Kind, Camera>) return component->AsCamera();
  else if constexpr (std::is_same_v<Kind, Canvas>) return component->AsCanvas();
  else if constexpr (std::is_same_v<Kind, Graphic>) return component->AsGraphic();
  else if constexpr (std::is_same_v<Kind, ILayoutController>) return component->AsLayoutController();
  else if constexpr (std::is_same_v<Kind, Mask>) return component->AsMask();
  else if constexpr (std::is_same_v<Kind, Selectable>) return component->AsSelectable();
  else return dynamic_cast<T*>(component);
}

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
