/*
 * Gathers the run's clock, scene, screen size, preferences and listed objects into one JSON
 * object, then adds the fields that modules registered. Sources, kinds and fields are stored as
 * functions and called anew by each Take, so whatever they capture must live as long as the
 * snapshot is used. Write puts the result into a file as a single line.
 */
#include "main/StateSnapshot.h"

#include <cerrno>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <fstream>
#include <variant>

#include "engine/app/Application.h"
#include "engine/core/DecimalText.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace game {

namespace {

// Milliseconds, as the log shows them: 60 frames of 1/60 s read 1.0, not 1.0000000000000007.
double ToMilliseconds(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

// A float as its shortest text reads it (0.1, not 0.10000000149011612).
double Widen(float value) { return std::strtod(engine::DecimalText::Shortest(value).c_str(), nullptr); }

// One overload for each type a preference can hold; floats go through Widen so that JSON's double
// does not show digits the float never had.
struct PrefJson {
  nlohmann::json operator()(int value) const { return value; }
  nlohmann::json operator()(float value) const { return Widen(value); }
  nlohmann::json operator()(const std::string& value) const { return value; }
};

nlohmann::json Prefs() {
  nlohmann::json prefs = nlohmann::json::object();
  for (const auto& [key, value] : engine::PlayerPrefs::Entries()) prefs[key] = std::visit(PrefJson{}, value);
  return prefs;
}

}  // namespace

void StateSnapshot::SetLevelSource(NumberSource level, NumberSource situation) {
  level_ = std::move(level);
  situation_ = std::move(situation);
}

void StateSnapshot::AddListedKind(ListedKind kind) { listedKinds_.push_back(std::move(kind)); }

void StateSnapshot::AddField(std::string key, Field field) { fields_.emplace_back(std::move(key), std::move(field)); }

nlohmann::json StateSnapshot::Take() const {
  nlohmann::json state;
  state["time"] = ToMilliseconds(engine::Time::realtimeSinceStartup);
  state["scene"] = engine::SceneManager::GetActiveScene().name;
  // With no source set, or no number from it, the key is left out rather than written as null.
  if (auto number = level()) state["level"] = *number;
  if (auto number = situation()) state["situation"] = *number;
  state["screen"] = {{"width", engine::Screen::width}, {"height", engine::Screen::height}};
  state["prefs"] = Prefs();
  state["active"] = ActiveNames();
  // These come last, so a field named like a built-in key, such as "scene", replaces it.
  for (const auto& [key, field] : fields_)
    if (auto value = field()) state[key] = std::move(*value);
  return state;
}

nlohmann::json StateSnapshot::ActiveNames() const {
  nlohmann::json names = nlohmann::json::array();
  // Without registered kinds nothing could match, so the walk over the scenes is skipped.
  if (listedKinds_.empty()) return names;
  // Objects in the persistent scene are listed after those of the active one.
  for (engine::Scene* scene : {&engine::SceneManager::GetActiveScene(), &engine::SceneManager::PersistentScene()})
    for (size_t i = 0; i < scene->rootCount(); ++i) ListActive(*scene->root(i), names);
  return names;
}

void StateSnapshot::ListActive(const engine::GameObject& object, nlohmann::json& names) const {
  // Returning here skips the whole subtree, as the children of an inactive object are not active
  // in the hierarchy either.
  if (!object.activeInHierarchy() || object.isBeingDestroyed()) return;
  for (const auto& kind : listedKinds_)
    if (kind(object)) {
      names.push_back(object.name());
      // An object that fits several kinds is listed once; two objects with the same name still
      // give two entries.
      break;
    }
  // Parents come before their children, in child order, which keeps the list's order steady for
  // the same scene.
  for (size_t i = 0; i < object.childCount(); ++i) ListActive(*object.child(i), names);
}

bool StateSnapshot::Write(const std::filesystem::path& file, std::string& error) const {
  // An existing file is overwritten. A failed open is not checked here: it leaves the stream in a
  // failed state, which the test after closing catches.
  std::ofstream out(file);
  // A saved string need not be UTF-8 (a preference file the game did not write): its bad bytes
  // are written as U+FFFD instead of failing the snapshot.
  out << Take().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  // Closing flushes the buffer, so a write that fails only then, as on a full disk, is still
  // reported.
  out.close();
  if (!out) {
    error = "cannot write state " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace game
