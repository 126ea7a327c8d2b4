#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// What every fuzz target shares. The engine is started once per process, quietly: the log has
// no sink (writing every rejected input's error line would be most of the work), the game's
// object templates are registered as the program registers them, and the asset root is a
// scratch folder of the process's own that links the shipped sprites, skeletons and item
// records in, so an input that names one of them loads the real one.
class FuzzHarness {
 public:
  static void Start();
  static const std::filesystem::path& Root();

  // Writes the input to a file below the scratch asset root ("config/ads.json") and returns
  // its path. A path inside a linked folder, which would write into the shipped assets, stops
  // the process.
  static std::filesystem::path WriteAsset(const std::string& relativePath, const uint8_t* data, size_t size);

  static std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }
};

}  // namespace fuzz
