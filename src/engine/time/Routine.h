#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/time/Coroutine.h"

namespace engine {

class AsyncOperation;

// What a suspended routine is waiting for. A routine always waits at least until the next frame.
struct Wait {
  enum class Kind { None, Seconds, Realtime, NextFrame, Until, Operation, Child };
  Kind kind = Kind::None;
  double due = 0;
  long frame = 0;
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> operation;

  Wait() = default;
  explicit Wait(Kind kind_, double due_ = 0) : kind(kind_), due(due_) {}

  bool IsOver() const;
};

// A timed routine: a C++20 coroutine that returns Routine and suspends with
// `co_await WaitForSeconds(s)`, `co_await NextFrame()`, `co_await WaitUntil(f)`,
// `co_await operation` or `co_await OtherRoutine()`. Started with Component::StartCoroutine.
//
// A routine awaiting another and the other's end both hand over at once, within the same resume.
// The hand-over does not jump from one coroutine into the next (that needs tail calls, which
// older browsers lack): the routine suspends, naming the next one, and Resume runs it.
class Routine {
 public:
  struct promise_type;
  using Handle = CoroutineHandle<promise_type>;

  struct promise_type {
    Wait wait;
    Handle continuation;          // the routine awaiting this one, if any
    promise_type* root = this;    // the outermost routine of the chain
    promise_type* leaf = this;    // on the root: the innermost routine now waiting
    Handle next;                  // on the root: the routine to run at once, once this one suspends
    bool done = false;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    SuspendAlways initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(Handle self) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Release();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Release(); }

  // Resumes the chain under `root` where it waits, and runs every hand-over that follows, until a
  // routine of it waits or the whole chain has ended.
  static void Resume(Handle root);

  bool Done() const { return !handle_ || handle_.promise().done; }
  Handle handle() const { return handle_; }
  Handle Detach() { return std::exchange(handle_, {}); }

  // Awaiting a routine starts it at once; the awaiting routine goes on when it has finished
  // (at once, if it finishes without waiting).
  bool await_ready() const noexcept { return !handle_ || handle_.promise().done; }
  void await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  void Release() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The basic waits. Each suspends the routine that awaits it until the next frame at the soonest.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle self);
  void await_resume() const noexcept {}
};

WaitAwaiter WaitForSeconds(double seconds);          // scaled game time
WaitAwaiter WaitForSecondsRealtime(double seconds);  // realtimeSinceStartup
WaitAwaiter NextFrame();
// Name the predicate before awaiting (`auto ready = [&] {...}; co_await WaitUntil(ready);`): GCC 12
// frees a lambda written inside the co_await expression too early.
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation);
inline WaitAwaiter operator co_await(std::shared_ptr<AsyncOperation> operation) { return WaitFor(std::move(operation)); }

}  // namespace engine
