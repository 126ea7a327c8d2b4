#pragma once

#include <memory>

namespace engine {

class Object;

// Shared between an object and every Ref to it; the object clears `target` when it is destroyed,
// so references read as null from then on.
struct LifeHandle {
  Object* target;
};

// Base of everything a Ref can point at: game objects and components.
class Object {
 public:
  Object() : handle_(std::make_shared<LifeHandle>(LifeHandle{this})) {}
  virtual ~Object() { handle_->target = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<LifeHandle>& lifeHandle() const { return handle_; }
  bool IsAlive() const { return handle_->target != nullptr; }

 protected:
  // Makes every Ref null while the memory lives on until it is safe to free.
  void MarkDestroyed() { handle_->target = nullptr; }

 private:
  std::shared_ptr<LifeHandle> handle_;
};

}  // namespace engine
