/*
 * Takes components from registration through Awake, OnEnable, Start and the updates to
 * destruction. components_ holds plain pointers in creation order, and flags on the component
 * record how far it has got, so a repeated call does not wake or start it twice. Hooks may build,
 * hide or destroy things, so the loops that call them go by a fixed count or by references.
 * Destroyed objects are torn down first and parked in graveyard_; ReleaseDestroyed frees them and
 * must run outside the update loops, which read the plain pointers.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Scheduler.h"

namespace engine {

Engine& Engine::Instance() {
  static Engine engine;
  return engine;
}

bool Engine::Usable(const Component* component) {
  return !component->destroyed_ && component->gameObject_->activeInHierarchy() &&
         !component->gameObject_->isBeingDestroyed();
}

void Engine::OpenBatch() { batches_.emplace_back(); }

// The batch is popped and its flags cleared before hooks run: things built in an Awake then join
// an outer batch or wake on their own, and Enable, which refuses batched components, lets these
// through. The Awake pass goes through the batch before the OnEnable pass begins.
void Engine::CloseBatch() {
  std::vector<Component*> batch = std::move(batches_.back());
  batches_.pop_back();
  std::vector<Ref<Component>> members(batch.begin(), batch.end());
  for (Component* component : batch) component->inBatch_ = false;
  // Each Awake may destroy or build more; go by references.
  for (auto& member : members)
    if (member && member->gameObject_->activeInHierarchy()) Wake(member.get());
  for (auto& member : members)
    if (member && member->gameObject_->activeInHierarchy()) Enable(member.get());
}

void Engine::Register(Component* component) {
  component->order_ = nextOrder_++;
  components_.push_back(component);
  if (!batches_.empty()) {
    component->inBatch_ = true;
    batches_.back().push_back(component);
    return;
  }
  if (component->gameObject_->activeInHierarchy()) {
    Wake(component);
    if (component->IsAlive() && component->gameObject_->activeInHierarchy()) Enable(component);
  }
}

void Engine::Wake(Component* component) {
  if (component->awoken_ || component->destroyed_) return;
  // Set before the hook, so an Awake that changes activation does not wake it again.
  component->awoken_ = true;
  component->Awake();
}

void Engine::Enable(Component* component) {
  if (component->enabledState_ || component->destroyed_ || component->inBatch_) return;
  component->enabledState_ = true;
  if (!component->startQueued_ && !component->started_) {
    component->startQueued_ = true;
    startQueue_.emplace_back(component);
  }
  component->OnEnable();
}

void Engine::Disable(Component* component) {
  if (!component->enabledState_) return;
  component->enabledState_ = false;
  Scheduler::Instance().StopAll(component);
  component->OnDisable();
}

// Batched components are left to CloseBatch. The list is taken first because hooks can change the
// objects, and the active state is read again for each component, so what an earlier hook changed
// counts.
void Engine::ApplyActivation(const std::vector<GameObject*>& changed) {
  std::vector<Ref<Component>> affected;
  for (GameObject* object : changed)
    for (const auto& component : object->components_)
      if (!component->inBatch_) affected.emplace_back(component.get());
  for (auto& ref : affected) {
    Component* component = ref.get();
    if (!component) continue;
    if (component->gameObject_->activeInHierarchy()) {
      Wake(component);
      if (ref && component->gameObject_->activeInHierarchy()) Enable(component);
    } else {
      Disable(component);
    }
  }
}

void Engine::RunStarts() {
  startsDue_.clear();
  // Components queued by a Start land in the emptied startQueue_ and wait for the next call.
  std::swap(startsDue_, startQueue_);
  const auto created = [](const Ref<Component>& a, const Ref<Component>& b) {
    return (a ? a->order_ : 0) < (b ? b->order_ : 0);
  };
  // Components waiting to be shown come back in order every frame: most frames there is
  // nothing to sort (and no buffer to take for it).
  if (!std::is_sorted(startsDue_.begin(), startsDue_.end(), created))
    std::stable_sort(startsDue_.begin(), startsDue_.end(), created);
  for (auto& ref : startsDue_) {
    Component* component = ref.get();
    if (!component || component->started_) continue;
    // startQueued_ stays set, so Enable does not queue it a second time.
    if (!component->enabledState_) {
      startQueue_.push_back(ref);  // shown again later: it starts then
      continue;
    }
    component->started_ = true;
    component->startQueued_ = false;
    component->Start();
  }
  startsDue_.clear();
}

void Engine::RunUpdates() {
  // Components added during the loop are left for the next pass, and an index stays good when the
  // vector grows.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component && component->started_ && component->enabledState_ && !component->destroyed_) component->Update();
  }
}

void Engine::RunLateUpdates() {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component && component->started_ && component->enabledState_ && !component->destroyed_)
      component->LateUpdate();
  }
}

void Engine::BroadcastApplicationPause(bool paused) {
  std::vector<Ref<Component>> live;
  for (Component* component : components_)
    if (component && component->awoken_ && !component->destroyed_) live.emplace_back(component);
  for (auto& ref : live)
    if (ref) ref->OnApplicationPause(paused);
}

void Engine::BroadcastApplicationQuit() {
  std::vector<Ref<Component>> live;
  for (Component* component : components_)
    if (component && component->awoken_ && !component->destroyed_) live.emplace_back(component);
  for (auto& ref : live)
    if (ref) ref->OnApplicationQuit();
}

void Engine::Destroy(GameObject* object) {
  // The same object may be queued twice; DestroyImmediate skips it the second time.
  if (object && !object->isBeingDestroyed()) pendingDestroy_.emplace_back(object);
}

// Children go first. Marking waits for a second pass, so an OnDestroy still finds the object's
// other components unmarked; destroying_ is set at the start, so destroying the object again from
// a hook does nothing.
void Engine::TearDown(GameObject* object) {
  object->destroying_ = true;
  for (auto& child : object->children_) TearDown(child.get());
  for (auto& component : object->components_) {
    Component* c = component.get();
    if (c->destroyed_) continue;
    Disable(c);
    if (c->awoken_) c->OnDestroy();
  }
  for (auto& component : object->components_) {
    Component* c = component.get();
    if (c->destroyed_) continue;
    c->destroyed_ = true;
    Scheduler::Instance().StopAll(c);
    c->MarkDestroyed();
    hasHoles_ = true;
  }
  object->MarkDestroyed();
}

void Engine::DestroyImmediate(GameObject* object) {
  if (!object || object->isBeingDestroyed()) return;
  TearDown(object);
  // Kept until ReleaseDestroyed, because components_ and running loops still point at its
  // components.
  graveyard_.push_back(object->DetachFromOwner());
}

void Engine::RunDeferredDestroys() {
  // OnDestroy may ask for more destruction; keep going until nothing is pending.
  while (!pendingDestroy_.empty()) {
    std::vector<Ref<GameObject>> batch;
    std::swap(batch, pendingDestroy_);
    for (auto& ref : batch)
      if (ref) DestroyImmediate(ref.get());
  }
}

void Engine::ReleaseDestroyed() {
  if (hasHoles_) {
    // Reads destroyed_ through the pointers, so it must come before the graveyard frees the
    // components.
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    hasHoles_ = false;
  }
  Scheduler::Instance().Collect();
  graveyard_.clear();
}

void Engine::Reset() {
  SceneManager::Reset();
  // Pending destroys run while the scheduler and the lists are intact, since their hooks may use
  // them.
  RunDeferredDestroys();
  Scheduler::Instance().Clear();
  ReleaseDestroyed();
  components_.clear();
  batches_.clear();
  startQueue_.clear();
  pendingDestroy_.clear();
  nextOrder_ = 1;
}

}  // namespace engine
