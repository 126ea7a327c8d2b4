/*
 * Reads properties with find, so asking for a missing one adds no entry.
 */
#include "engine/render/Material.h"

namespace engine {

int Material::GetInt(const std::string& property) const {
  auto found = ints_.find(property);
  return found == ints_.end() ? 0 : found->second;
}

}  // namespace engine
