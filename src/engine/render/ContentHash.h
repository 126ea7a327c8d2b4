#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// A 64-bit hash of bytes, quick on large buffers (eight bytes a step, four lanes at a time):
// what names a sprite's content in the picture cache and checks a cached picture's pixels.
// Not cryptographic; a stored picture is trusted only as far as its header and this sum agree.
class ContentHash {
 public:
  static uint64_t Of(const void* bytes, size_t size, uint64_t seed = 0);
};

}  // namespace engine
