#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// A multicast delegate. Handlers run in subscription order; a handler may unsubscribe itself or
// others while the event is being raised, and one added during raising runs from the next
// raising on. A subscription bound to a component is dropped once that component is destroyed.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Handle = int;

  Handle Subscribe(Handler handler) { return Add(std::move(handler), std::nullopt); }
  Handle Subscribe(Component* owner, Handler handler) { return Add(std::move(handler), Ref<Component>(owner)); }
  template <class C>
  Handle Subscribe(C* owner, void (C::*method)(Args...)) {
    return Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Unsubscribe(Handle handle) {
    for (auto& entry : entries_)
      if (entry.handle == handle) entry.removed = true;
    if (raising_ == 0) Compact();
  }
  void Clear() {
    for (auto& entry : entries_) entry.removed = true;
    if (raising_ == 0) Compact();
  }
  bool Empty() const {
    for (const auto& entry : entries_)
      if (Live(entry)) return false;
    return true;
  }

  void Invoke(Args... args) {
    ++raising_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      if (!Live(entries_[i])) continue;
      // Copy: the handler may subscribe and grow the vector under us.
      Handler handler = entries_[i].handler;
      handler(args...);
    }
    if (--raising_ == 0) Compact();
  }

 private:
  struct Entry {
    Handle handle;
    Handler handler;
    std::optional<Ref<Component>> owner;
    bool removed = false;
  };

  static bool Live(const Entry& entry) { return !entry.removed && (!entry.owner || *entry.owner); }

  Handle Add(Handler handler, std::optional<Ref<Component>> owner) {
    entries_.push_back({nextHandle_, std::move(handler), std::move(owner)});
    return nextHandle_++;
  }
  void Compact() { std::erase_if(entries_, [](const Entry& e) { return !Live(e); }); }

  std::vector<Entry> entries_;
  Handle nextHandle_ = 1;
  int raising_ = 0;
};

}  // namespace engine
