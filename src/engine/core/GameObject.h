#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

// Defined with Component.
template <class T>
T* ComponentCast(Component* component);

// A named node of a scene: it owns its components (the first is always its Transform) and its
// child objects.
class GameObject : public Object {
 public:
  // Creates an active object in the scene being built (or the active scene), under `parent` if
  // one is given. UI objects pass their own transform type (RectTransform).
  template <class TTransform = Transform>
  static GameObject* Create(std::string name, Transform* parent = nullptr) {
    auto transform = std::make_unique<TTransform>();
    TTransform* raw = transform.get();
    GameObject* object = Create(std::move(name), parent, std::move(transform));
    (void)raw;
    return object;
  }
  // The first active object of that name in the loaded scenes, persistent objects included.
  static GameObject* Find(const std::string& name);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // The direct child of that name, active or not.
  GameObject* FindChild(const std::string& name) const;
  Scene* scene() const { return scene_; }
  bool isBeingDestroyed() const { return destroying_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_)
      if (auto* match = ComponentCast<T>(component.get())) return match;
    return nullptr;
  }
  // This object's component or the first in its children, depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_)
      if (auto* match = ComponentCast<T>(component.get())) out.push_back(match);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend class Engine;

  GameObject(std::string name, std::unique_ptr<Transform> transform);
  static GameObject* Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
  void Attach(std::unique_ptr<Component> component);
  void SetScene(Scene* scene);
  // Takes this object out of its parent's or scene's list and hands over ownership.
  std::unique_ptr<GameObject> DetachFromOwner();
  // Recomputes activeInHierarchy here and below, listing in hierarchy order what changed.
  void RefreshHierarchy(bool parentActive, std::vector<GameObject*>& changed);
  void RefreshAndApply();

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine

#include "engine/core/Transform.h"
