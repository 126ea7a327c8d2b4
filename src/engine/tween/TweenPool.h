#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

// The tween slots, in chunks of fixed size: finding a slot is a shift and a mask, and adding
// slots never moves the existing ones, so a completion callback may start new tweens while the
// tween step still holds references to others.
class TweenPool {
 public:
  TweenNode& operator[](uint32_t index) { return chunks_[index >> kChunkBits][index & kChunkMask]; }
  const TweenNode& operator[](uint32_t index) const { return chunks_[index >> kChunkBits][index & kChunkMask]; }
  uint32_t size() const { return size_; }

  // A new slot at the end; returns its index.
  uint32_t Add() {
    if (size_ == chunks_.size() * kChunkSize) chunks_.push_back(std::make_unique<TweenNode[]>(kChunkSize));
    return size_++;
  }

 private:
  static constexpr uint32_t kChunkBits = 8;
  static constexpr uint32_t kChunkSize = 1u << kChunkBits;
  static constexpr uint32_t kChunkMask = kChunkSize - 1;

  std::vector<std::unique_ptr<TweenNode[]>> chunks_;
  uint32_t size_ = 0;
};

}  // namespace engine
