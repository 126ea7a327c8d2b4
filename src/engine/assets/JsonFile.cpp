#include "engine/assets/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/assets/JsonSyntaxError.h"

namespace engine {

bool JsonFile::Read(const std::filesystem::path& file, nlohmann::json& out, std::string& error) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    error = "cannot be read";
    return false;
  }
  std::ostringstream text;
  text << stream.rdbuf();
  return Parse(text.str(), out, error);
}

// Every failure of the library ends here: a syntax error, and also a number too large for a
// double (1e999), which it reports as out of range.
bool JsonFile::Parse(const std::string& text, nlohmann::json& out, std::string& error) {
  try {
    out = nlohmann::json::parse(text);
    return true;
  } catch (const nlohmann::json::exception&) {
    error = JsonSyntaxError::Describe(text);
    return false;
  }
}

}  // namespace engine
