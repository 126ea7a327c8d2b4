/*
 * Hashes a buffer in falling step sizes: 32-byte blocks into four lanes, then whole words, then
 * single bytes, with Avalanche mixing the result. For 45 bytes that is one block, one word and
 * five bytes.
 */
#include "engine/render/ContentHash.h"

#include <cstring>

namespace engine {

namespace {

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t kPrime3 = 0x165667B19E3779F9ull;

// bits must stay within 1 to 63: at 0 the right shift would be by 64, which is undefined.
uint64_t RotateLeft(uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

uint64_t Round(uint64_t lane, uint64_t word) { return RotateLeft(lane + word * kPrime2, 31) * kPrime1; }

uint64_t Word(const unsigned char* at) {
  uint64_t word;
  // Copied because the buffer may not be aligned for a uint64_t; the value follows the machine's
  // byte order.
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Spreads every input bit over the whole result.
uint64_t Avalanche(uint64_t hash) {
  hash ^= hash >> 33;
  hash *= kPrime2;
  hash ^= hash >> 29;
  hash *= kPrime3;
  return hash ^ (hash >> 32);
}

}  // namespace

uint64_t ContentHash::Of(const void* bytes, size_t size, uint64_t seed) {
  const auto* at = static_cast<const unsigned char*>(bytes);
  const unsigned char* const end = at + size;
  uint64_t lanes[4] = {seed + kPrime1 + kPrime2, seed + kPrime2, seed, seed - kPrime1};
  for (; end - at >= 32; at += 32)
    for (int lane = 0; lane < 4; ++lane) lanes[lane] = Round(lanes[lane], Word(at + 8 * lane));
  // Different rotations make the sum depend on which lane held which value.
  uint64_t hash = RotateLeft(lanes[0], 1) + RotateLeft(lanes[1], 7) + RotateLeft(lanes[2], 12) + RotateLeft(lanes[3], 18);
  hash += size * kPrime3;
  for (; end - at >= 8; at += 8) hash = RotateLeft(hash ^ Round(0, Word(at)), 27) * kPrime1 + kPrime3;
  for (; at < end; ++at) hash = RotateLeft(hash ^ (*at * kPrime3), 11) * kPrime1;
  return Avalanche(hash);
}

}  // namespace engine
