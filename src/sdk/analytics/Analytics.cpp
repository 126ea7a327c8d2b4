#include "sdk/analytics/Analytics.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>

#include "engine/core/FramePhases.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "sdk/analytics/EventUploader.h"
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

// 128 random bits in hex, from the system's source of randomness (the browser's crypto in the
// page): two events never share an id, across devices and runs alike.
std::string NewEventId() {
  std::random_device source;
  std::string id;
  for (int word = 0; word < 4; ++word) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(source()));
    id += hex;
  }
  return id;
}

std::string Endpoint() { return SdkSettings::Current().analyticsEndpoint(); }

}  // namespace

struct Analytics::State {
  std::filesystem::path dataDir;
  std::uintmax_t runStart = 0;
  std::unique_ptr<EventUploader> uploader;  // made once a collector is set
  int hook = 0;
};

Analytics::State& Analytics::state() {
  static State state;
  return state;
}

std::shared_ptr<const Task<DependencyStatus>> Analytics::CheckAndFixDependenciesAsync() {
  auto task = std::make_shared<Task<DependencyStatus>>();
  PlatformWork::NextFrame([task] { task->Complete(SdkSettings::Current().analyticsStatus()); });
  return task;
}

void Analytics::LogEvent(const std::string& name, const nlohmann::json& params) {
  State& s = state();
  if (s.dataDir.empty()) return;
  nlohmann::json event{{"time", IsoUtc(engine::Clock::UtcNow())}, {"name", name}, {"params", params}};
  std::ofstream(s.dataDir / kFileName, std::ios::app) << event.dump() << '\n';
  if (Endpoint().empty()) return;
  if (!s.uploader) s.uploader = std::make_unique<EventUploader>(s.dataDir);
  event["id"] = NewEventId();
  s.uploader->Push(event.dump());
}

void Analytics::Flush() {
  if (EventUploader* uploader = state().uploader.get()) uploader->Flush();
}

bool Analytics::Sending() {
  const EventUploader* uploader = state().uploader.get();
  return uploader && uploader->sending();
}

void Analytics::Settle() {
  if (EventUploader* uploader = state().uploader.get()) uploader->Settle(kSettleSeconds, Endpoint());
}

// Events an earlier run left waiting go out in this one, once there is a collector to send them to.
void Analytics::Update() {
  State& s = state();
  const std::string endpoint = Endpoint();
  if (endpoint.empty() || s.dataDir.empty()) return;
  if (!s.uploader) s.uploader = std::make_unique<EventUploader>(s.dataDir);
  s.uploader->Update(engine::Time::realtimeSinceStartup, endpoint);
}

void Analytics::SetDataDir(const std::filesystem::path& dir) {
  Reset();
  State& s = state();
  s.dataDir = dir;
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(dir / kFileName, missing);
  s.runStart = missing ? 0 : size;
  // In the platform step, which goes on while a full-screen advert holds the game's frames.
  s.hook = engine::FramePhases::Add(engine::FramePhase::Platform, [] { Update(); });
}

std::uintmax_t Analytics::RunStart() { return state().runStart; }

std::filesystem::path Analytics::EventFile() { return state().dataDir / kFileName; }

void Analytics::Reset() {
  State& s = state();
  if (s.hook) engine::FramePhases::Remove(s.hook);
  s = State{};
}

}  // namespace sdk
