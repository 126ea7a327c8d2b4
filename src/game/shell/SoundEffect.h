#pragma once

#include <array>
#include <cstddef>

namespace game {

// The game's short sounds, one family with the music (tools/audio/make_sounds.py writes them).
enum class SoundEffect { Tap, Appear, Right, Wrong, Complete, Popup, Tick, Locked };

// The sound files under Audio/, in the order of the enumeration.
inline constexpr std::array<const char*, 8> kSoundEffectFiles = {"Tap",      "Appear", "Right", "Wrong",
                                                                 "Complete", "Popup",  "Tick",  "Locked"};

constexpr size_t IndexOf(SoundEffect effect) { return static_cast<size_t>(effect); }

}  // namespace game
