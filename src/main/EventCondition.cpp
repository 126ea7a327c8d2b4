/*
 * Looks in the analytics file for an event that a script asks about. Parse turns the words into a
 * name and a map of wanted parameters, and returns a condition that carries both. Each check opens
 * the file afresh and scans it line by line from where this run began, so events written since the
 * last check are found.
 */
#include "main/EventCondition.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/DecimalText.h"
#include "sdk/analytics/Analytics.h"

namespace game {

namespace {

using Params = std::map<std::string, std::string>;

// A number compares by value (12 is 12.0); anything else as the file writes it.
bool Equals(const nlohmann::json& value, const std::string& wanted) {
  if (value.is_number()) {
    // A wanted text that does not read as a number yields no value, and so no match.
    const auto number = engine::DecimalText::ReadDouble(wanted);
    return number && *number == value.get<double>();
  }
  return (value.is_string() ? value.get<std::string>() : value.dump()) == wanted;
}

bool Matches(const nlohmann::json& event, const std::string& name, const Params& wanted) {
  if (!event.is_object() || event.value("name", "") != name) return false;
  const auto params = event.find("params");
  for (const auto& [key, value] : wanted) {
    if (params == event.end() || !params->is_object() || !params->contains(key)) return false;
    if (!Equals((*params)[key], value)) return false;
  }
  return true;
}

Check Written(const std::string& name, const Params& wanted) {
  std::ifstream file(sdk::Analytics::EventFile());
  file.seekg(static_cast<std::streamoff>(sdk::Analytics::RunStart()));
  // Parsing is told not to throw: a malformed or half-written line becomes a discarded value,
  // which is no object, and Matches passes over it.
  for (std::string line; std::getline(file, line);)
    if (Matches(nlohmann::json::parse(line, nullptr, false), name, wanted)) return Check::Holds();
  return Check::Fails("no such event");
}

}  // namespace

Parsed<Condition> EventCondition::Parse(const ScriptArgs& args) {
  if (args.empty()) return Parsed<Condition>::Error("expected event NAME [KEY=VALUE...]");
  Params wanted;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& pair = args.text(i);
    const auto equals = pair.find('=');
    if (equals == std::string::npos || equals == 0)
      return Parsed<Condition>::Error("expected event NAME [KEY=VALUE...], not '" + pair + "'");
    // Only the first '=' splits, so `a=b=c` wants "b=c" for `a`. A repeated key keeps its last
    // value.
    wanted[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  return Parsed<Condition>::Ok([name = args.text(0), wanted](ScriptSession&) { return Written(name, wanted); });
}

}  // namespace game
