#pragma once

#include <optional>

namespace sdk {

// Work an SDK finishes later: the caller keeps the task and tests once per frame whether it has
// completed; then the result is there.
template <class T>
class Task {
 public:
  bool IsCompleted() const { return result_.has_value(); }
  // Only once completed.
  const T& Result() const { return *result_; }
  void Complete(T result) { result_ = std::move(result); }

 private:
  std::optional<T> result_;
};

}  // namespace sdk
