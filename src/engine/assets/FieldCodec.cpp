#include "engine/assets/FieldCodec.h"

namespace engine {

std::string DescribeJson(const nlohmann::json& value) {
  if (value.is_object()) return "an object";
  if (value.is_array()) return "a list";
  // Long strings are cut so that an error line stays one readable line.
  constexpr size_t kShown = 40;
  std::string text = value.dump();
  if (text.size() > kShown) text = text.substr(0, kShown) + "...";
  return text;
}

std::string DescribeKind(const nlohmann::json& value) {
  if (value.is_number()) return "a number";
  if (value.is_string()) return "a string";
  return DescribeJson(value);
}

}  // namespace engine
