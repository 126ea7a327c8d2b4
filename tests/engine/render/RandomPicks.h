#pragma once

#include <SDL.h>

#include <random>

namespace testing_support {

// The random numbers the software drawing tests make their cases from, from one seeded engine,
// so a failing case comes back with its seed.
class RandomPicks {
 public:
  explicit RandomPicks(unsigned seed) : random_(seed) {}

  int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  float Real(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
  bool Chance(int percent) { return Whole(1, 100) <= percent; }
  Uint8 Byte() { return static_cast<Uint8>(Whole(0, 255)); }

 private:
  std::mt19937 random_;
};

}  // namespace testing_support
