#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/analytics/DependencyStatus.h"
#include "sdk/analytics/Task.h"

namespace sdk {

class EventUploader;

// The analytics SDK: a dependency check and named events with parameters. Every event is
// recorded one JSON object a line, {"name", "params", "time"} with the UTC time, in
// analytics.jsonl in the data folder. When the settings name a collector
// (analytics.endpoint), each event also waits in a queue on disk, with an id of its own, until
// the collector has it (EventUploader).
class Analytics {
 public:
  // The SDK's own name for the end of a level.
  static constexpr const char* EventLevelEnd = "level_end";
  static constexpr const char* kFileName = "analytics.jsonl";
  // How long the end of a run waits for its last batch to reach the collector.
  static constexpr double kSettleSeconds = 2;

  // Returns at once; the task completes a frame later with the status of the settings
  // (analytics.status, Available unless set).
  static std::shared_ptr<const Task<DependencyStatus>> CheckAndFixDependenciesAsync();
  // Records the event; reports nothing back. `params` is an object of names and values.
  // Without a data folder events go nowhere.
  static void LogEvent(const std::string& name, const nlohmann::json& params = nlohmann::json::object());
  // The app goes to the background or quits: waiting events go to the collector now.
  static void Flush();
  // The run is over: the last events get a moment to reach the collector.
  static void Settle();
  // Whether a batch is on its way to the collector.
  static bool Sending();

  // Where events are written, and queued for the collector, from now on.
  static void SetDataDir(const std::filesystem::path& dataDir);
  // How far into the event file this run's events begin (what earlier runs wrote comes first).
  static std::uintmax_t RunStart();
  static std::filesystem::path EventFile();
  static void Reset();

 private:
  struct State;
  static State& state();
  static void Update();
};

}  // namespace sdk
