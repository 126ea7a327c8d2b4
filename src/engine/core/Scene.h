#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: it owns its root objects.
class Scene {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}
  ~Scene();

  const std::string name;

  size_t rootCount() const { return roots_.size(); }
  GameObject* root(size_t index) const { return roots_[index].get(); }
  // The first active object of that name, depth first in hierarchy order.
  GameObject* Find(const std::string& objectName) const;

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Transform;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
