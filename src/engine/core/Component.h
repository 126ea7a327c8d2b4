#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;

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

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
