#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "sdk/analytics/DependencyStatus.h"
#include "sdk/analytics/Task.h"

namespace sdk {

// The analytics SDK: a dependency check and named events. Events are recorded one JSON object a
// line, with the UTC time and the name, in analytics.jsonl in the data folder.
class Analytics {
 public:
  // The SDK's own name for the end of a level.
  static constexpr const char* EventLevelEnd = "level_end";
  static constexpr const char* kFileName = "analytics.jsonl";

  // Returns at once; the task completes a frame later with the status of the settings
  // (analytics.status, Available unless set).
  static std::shared_ptr<const Task<DependencyStatus>> CheckAndFixDependenciesAsync();
  // Records the event; reports nothing back. Without a data folder events go nowhere.
  static void LogEvent(const std::string& name);

  static void SetDataDir(const std::filesystem::path& dataDir);
  static void Reset();

 private:
  static std::filesystem::path& dataDir();
};

}  // namespace sdk
