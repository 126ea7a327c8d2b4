/*
 * Keeps a tree of owned objects and the active state that flows down it. A parent, or the scene
 * for roots, holds each object through a unique_ptr, while parent_ and scene_ point back without
 * owning. Creation links the object into its list first and only then hands its Transform to the
 * Engine. Activity changes are computed for the whole subtree, then passed to the Engine as one
 * list.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
  transform_ = transform.get();
  transform->gameObject_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::move(transform)));
  GameObject* raw = object.get();
  if (parent) {
    GameObject* owner = parent->gameObject();
    raw->parent_ = owner;
    raw->scene_ = owner->scene_;
    // New objects start with activeSelf_ true, so the parent's state alone decides theirs.
    raw->activeInHierarchy_ = owner->activeInHierarchy_;
    owner->children_.push_back(std::move(object));
  } else {
    Scene& scene = SceneManager::TargetScene();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(object));
  }
  Engine::Instance().Register(raw->transform_);
  return raw;
}

GameObject* GameObject::Find(const std::string& name) { return SceneManager::Find(name); }

GameObject* GameObject::FindChild(const std::string& name) const {
  for (const auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroying_) return;
  activeSelf_ = active;
  RefreshAndApply();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  Engine::Instance().Register(raw);
}

void GameObject::SetScene(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetScene(scene);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
  // Moving the pointer out first leaves an empty slot, so the erase doesn't delete the object. The
  // caller must keep the result, or the object dies with it.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::RefreshHierarchy(bool parentActive, std::vector<GameObject*>& changed) {
  const bool now = parentActive && activeSelf_;
  // Descendants depend only on this result and their own flags, so an unchanged node ends the
  // walk. A child with activeSelf_ false is not listed when its parent is switched off.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  changed.push_back(this);
  for (auto& child : children_) child->RefreshHierarchy(now, changed);
}

void GameObject::RefreshAndApply() {
  std::vector<GameObject*> changed;
  RefreshHierarchy(parent_ ? parent_->activeInHierarchy_ : true, changed);
  Engine::Instance().ApplyActivation(changed);
}

}  // namespace engine
