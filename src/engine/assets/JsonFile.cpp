#include "engine/assets/JsonFile.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

namespace {

// Follows a parse up to its error to tell which field it was in: the keys of the objects open
// at that point, joined with dots.
class FieldTracker : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::string Field() const {
    std::string path;
    for (const std::string& key : keys_)
      if (!key.empty()) path += (path.empty() ? "" : ".") + key;
    return path;
  }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    keys_.emplace_back();
    return true;
  }
  bool key(string_t& name) override {
    keys_.back() = name;
    return true;
  }
  bool end_object() override {
    keys_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    keys_.emplace_back();
    return true;
  }
  bool end_array() override {
    keys_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  std::vector<std::string> keys_;
};

// nlohmann's text reads "[json.exception.parse_error.101] parse error at line 3, column 5: ...";
// the part from "line" on is what a person needs.
std::string Detail(const nlohmann::json::parse_error& failure) {
  const std::string text = failure.what();
  const size_t at = text.find("at line ");
  return at == std::string::npos ? text : text.substr(at + 3);
}

}  // namespace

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

bool JsonFile::Parse(const std::string& text, nlohmann::json& out, std::string& error) {
  try {
    out = nlohmann::json::parse(text);
    return true;
  } catch (const nlohmann::json::parse_error& failure) {
    FieldTracker tracker;
    nlohmann::json::sax_parse(text, &tracker);
    const std::string field = tracker.Field();
    error = "malformed JSON at byte " + std::to_string(failure.byte);
    if (!field.empty()) error += " in field '" + field + "'";
    error += " (" + Detail(failure) + ")";
    return false;
  }
}

}  // namespace engine
