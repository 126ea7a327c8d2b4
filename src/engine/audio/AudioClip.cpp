/*
 * Loads a sound in two steps: LoadAsset looks only at the first 12 bytes, and Samples decodes the
 * file when it is first needed. The clip owns the decoded chunk and frees it, so a pointer from
 * Samples must not outlive the clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <array>
#include <cstring>
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

// The first bytes that say what a sound file is: "RIFF....WAVE" or "OggS".
bool LooksLikeSound(const std::array<char, 12>& head) {
  const bool wave = std::memcmp(head.data(), "RIFF", 4) == 0 && std::memcmp(head.data() + 8, "WAVE", 4) == 0;
  const bool ogg = std::memcmp(head.data(), "OggS", 4) == 0;
  return wave || ogg;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::filesystem::path& file, const std::string& name,
                                                std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, 12> head{};
  // A short read leaves the stream failed, which is how the next line tells a short file from a
  // wrong header.
  if (!in.read(head.data(), head.size()) || !LooksLikeSound(head)) {
    error = in ? "not a WAV or OGG sound" : "too short to be a sound";
    return nullptr;
  }
  return std::make_shared<AudioClip>(name, file);
}

AudioClip::AudioClip(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}

AudioClip::~AudioClip() {
  if (samples_) Mix_FreeChunk(samples_);
}

Mix_Chunk* AudioClip::Samples() const {
  // While AudioSystem::Open() is false this gives null without marking a failure, so a later call
  // tries again; a failed decode is remembered and logged once.
  if (samples_ || decodeFailed_ || !AudioSystem::Open()) return samples_;
  samples_ = Mix_LoadWAV(file_.string().c_str());
  if (!samples_) {
    decodeFailed_ = true;
    Debug::LogError(file_.string() + ": " + Mix_GetError());
  }
  return samples_;
}

}  // namespace engine
