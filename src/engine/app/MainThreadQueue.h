#pragma once

#include <functional>
#include <vector>

namespace engine {

// Work handed to the main thread (SDK callbacks, platform notices): delivered at the top of the
// next frame, never from inside the call that posted it.
class MainThreadQueue {
 public:
  static void Post(std::function<void()> work);
  static void Deliver();  // frame step 2
  static void Clear();
  static size_t Pending();
};

}  // namespace engine
