/*
 * Searches a scene's owned trees by name, root by root and parent before children.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

namespace {

GameObject* FindBelow(GameObject* object, const std::string& name) {
  // An inactive object hides its whole subtree, while one being destroyed is passed over but its
  // children are still searched.
  if (!object->activeInHierarchy()) return nullptr;
  if (object->name() == name && !object->isBeingDestroyed()) return object;
  for (size_t i = 0; i < object->childCount(); ++i)
    if (GameObject* found = FindBelow(object->child(i), name)) return found;
  return nullptr;
}

}  // namespace

GameObject* Scene::Find(const std::string& objectName) const {
  for (const auto& root : roots_)
    if (GameObject* found = FindBelow(root.get(), objectName)) return found;
  return nullptr;
}

}  // namespace engine
