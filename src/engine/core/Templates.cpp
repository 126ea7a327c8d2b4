/*
 * Maps names to builder functions and runs one on request, with an Engine batch held open around
 * it. The builder makes a parentless tree, which is then moved under the wanted parent.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

std::map<std::string, Templates::Builder>& Builders() {
  static std::map<std::string, Templates::Builder> builders;
  return builders;
}

}  // namespace

void Templates::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool Templates::IsRegistered(const std::string& name) { return Builders().count(name) > 0; }

void Templates::ClearRegistrations() { Builders().clear(); }

GameObject* Templates::Instantiate(const std::string& name, Transform* parent, bool worldPositionStays) {
  auto builder = Builders().find(name);
  if (builder == Builders().end()) {
    Debug::LogError("No object template named '" + name + "'.");
    return nullptr;
  }
  Engine& engine = Engine::Instance();
  engine.OpenBatch();
  GameObject* root = builder->second(nullptr);
  // Done inside the batch, so the tree already hangs under its parent when its components wake.
  if (root && parent) root->transform()->SetParent(parent, worldPositionStays);
  engine.CloseBatch();
  return root;
}

}  // namespace engine
