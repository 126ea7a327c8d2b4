#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Reads a whole JSON file. Asset loaders with their own JSON format use it too, so that every
// malformed file is reported alike: the byte where parsing stopped, the field being read there,
// the line and column and what was expected, never the text itself (see JsonSyntaxError).
class JsonFile {
 public:
  static bool Read(const std::filesystem::path& file, nlohmann::json& out, std::string& error);
  // The same for text already in memory.
  static bool Parse(const std::string& text, nlohmann::json& out, std::string& error);
};

}  // namespace engine
