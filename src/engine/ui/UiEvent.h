#pragma once

#include "engine/core/Event.h"

namespace engine {

// The event of a widget (a button's click, a toggle's change). Listeners bound to a component
// are dropped when that component is destroyed:
//   btnPlay->onClick.AddListener(this, &GameplayController::GameResume);
template <class... Args>
class UiEvent : public Event<Args...> {
 public:
  using typename Event<Args...>::Handle;
  using typename Event<Args...>::Handler;

  template <class C>
  Handle AddListener(C* owner, void (C::*method)(Args...)) {
    return this->Subscribe(owner, method);
  }
  Handle AddListener(Component* owner, Handler handler) { return this->Subscribe(owner, std::move(handler)); }
  Handle AddListener(Handler handler) { return this->Subscribe(std::move(handler)); }
  void RemoveListener(Handle handle) { this->Unsubscribe(handle); }
  void RemoveAllListeners() { this->Clear(); }
};

}  // namespace engine
