#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A reference to an object template, as records and components hold it: the template's name.
struct ObjectTemplate {
  std::string name;
  bool empty() const { return name.empty(); }
};

// Object templates are builders registered by name. A builder creates its object tree under the
// given parent (null: the scene root) and returns the root.
class Templates {
 public:
  using Builder = std::function<GameObject*(Transform* parent)>;

  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  static void ClearRegistrations();
  // Builds the template; its Awakes run once the whole tree exists. Null (with an error line)
  // for a name that is not registered.
  static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr, bool worldPositionStays = false);
};

inline GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
  return Templates::Instantiate(objectTemplate.name, parent, worldPositionStays);
}

}  // namespace engine
