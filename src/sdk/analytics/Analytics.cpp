#include "sdk/analytics/Analytics.h"

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/time/Clock.h"
#include "sdk/standin/PlatformWork.h"
#include "sdk/standin/SdkSettings.h"

namespace sdk {

namespace {

// "2026-12-23T02:15:54.123Z"
std::string IsoUtc(engine::Clock::TimePoint at) {
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count() % 1000;
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[40];
  const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
  return text;
}

}  // namespace

std::filesystem::path& Analytics::dataDir() {
  static std::filesystem::path dir;
  return dir;
}

std::shared_ptr<const Task<DependencyStatus>> Analytics::CheckAndFixDependenciesAsync() {
  auto task = std::make_shared<Task<DependencyStatus>>();
  PlatformWork::NextFrame([task] { task->Complete(SdkSettings::Current().analyticsStatus()); });
  return task;
}

void Analytics::LogEvent(const std::string& name) {
  if (dataDir().empty()) return;
  std::ofstream file(dataDir() / kFileName, std::ios::app);
  file << nlohmann::json{{"time", IsoUtc(engine::Clock::UtcNow())}, {"name", name}}.dump() << '\n';
}

void Analytics::SetDataDir(const std::filesystem::path& dir) { dataDir() = dir; }

void Analytics::Reset() { dataDir().clear(); }

}  // namespace sdk
