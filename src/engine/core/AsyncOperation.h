#pragma once

#include <memory>
#include <string>

namespace engine {

// The progress of a scene load. A routine can `co_await` it.
class AsyncOperation {
 public:
  explicit AsyncOperation(std::string sceneName) : sceneName(std::move(sceneName)) {}
  std::string sceneName;
  bool isDone = false;
  bool succeeded = false;
};

}  // namespace engine
