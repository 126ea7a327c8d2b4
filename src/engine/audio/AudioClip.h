#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

// A sound loaded by resource path ("Audio/Music"), from an OGG or WAV file. The file is checked
// when the clip is loaded; it is decoded only once it plays with a sound device open, so a run
// without one (headless, or a machine with no audio) never decodes anything. A source plays it
// held whole (its samples, decoded once: short effects) or streamed from the file (the music).
class AudioClip {
 public:
  static constexpr std::string_view extensions[] = {".ogg", ".wav"};
  static std::shared_ptr<AudioClip> LoadAsset(const std::filesystem::path& file, const std::string& name,
                                              std::string& error);

  AudioClip(std::string name, std::filesystem::path file);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }
  // The decoded samples, or null while no device is open or if the file does not decode (with
  // one error line). Decoding is a cache of the file, so it happens behind a const clip.
  Mix_Chunk* Samples() const;

 private:
  std::string name_;
  std::filesystem::path file_;
  mutable Mix_Chunk* samples_ = nullptr;
  mutable bool decodeFailed_ = false;
};

}  // namespace engine
