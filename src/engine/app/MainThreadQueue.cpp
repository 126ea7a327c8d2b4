#include "engine/app/MainThreadQueue.h"

namespace engine {

namespace {
std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> queue;
  return queue;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) { Queue().push_back(std::move(work)); }

void MainThreadQueue::Deliver() {
  // Work posted while delivering waits for the next frame.
  std::vector<std::function<void()>> due;
  std::swap(due, Queue());
  for (auto& work : due) work();
}

void MainThreadQueue::Clear() { Queue().clear(); }

size_t MainThreadQueue::Pending() { return Queue().size(); }

}  // namespace engine
