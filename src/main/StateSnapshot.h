#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace game {

// The state of a run as JSON, for scripts and tests to read:
//   { "time": 12.35, "scene": "Gameplay", "level": 3, "situation": 2,
//     "screen": { "width": 1080, "height": 1920 },
//     "prefs": { "CurrentLevel": 3, ... }, "active": ["ButtonMap", ...], ... }
// The game tells it what level and situation are being played, modules say which objects are
// worth listing (those with a button, a text label, a record name) and add fields of their own
// (where the cast stands on the screen): the snapshot itself knows no game or UI type.
class StateSnapshot {
 public:
  // Nothing while no level is being played.
  using NumberSource = std::function<std::optional<int>()>;
  using ListedKind = std::function<bool(const engine::GameObject& object)>;
  // A field a module fills; nothing leaves the field out of the snapshot.
  using Field = std::function<std::optional<nlohmann::json>()>;

  void SetLevelSource(NumberSource level, NumberSource situation);
  void AddListedKind(ListedKind kind);
  void AddField(std::string key, Field field);

  std::optional<int> level() const { return level_ ? level_() : std::nullopt; }
  std::optional<int> situation() const { return situation_ ? situation_() : std::nullopt; }

  nlohmann::json Take() const;
  // False with `error` set when the file cannot be written.
  bool Write(const std::filesystem::path& file, std::string& error) const;

 private:
  nlohmann::json ActiveNames() const;
  void ListActive(const engine::GameObject& object, nlohmann::json& names) const;

  NumberSource level_;
  NumberSource situation_;
  std::vector<ListedKind> listedKinds_;
  std::vector<std::pair<std::string, Field>> fields_;
};

}  // namespace game
