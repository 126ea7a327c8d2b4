/*
 * Sends queued events to the collector in batches, one at a time. Update takes any answer, then
 * sends when a batch is due; events stay queued until a successful answer acknowledges them.
 */
#include "sdk/analytics/EventUploader.h"

#include <chrono>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace sdk {

// Counting from construction makes the first unforced batch wait a full interval.
EventUploader::EventUploader(const std::filesystem::path& dataDir)
    : queue_(dataDir), lastBatch_(engine::Time::realtimeSinceStartup) {}

void EventUploader::Push(const std::string& line) { queue_.Push(line); }

void EventUploader::Update(double now, const std::string& endpoint) {
  // Polling first takes acknowledged events out before the queue is tested for being empty.
  if (const auto answer = client_.Poll()) Answered(*answer);
  if (client_.busy() || queue_.empty() || endpoint.empty()) return;
  if (flushWanted_ || now - lastBatch_ >= kBatchSeconds - engine::kClockTolerance) Send(now, endpoint);
}

void EventUploader::Send(double now, const std::string& endpoint) {
  const std::string batch = queue_.Oldest(kBatchEvents, kBatchBytes, inFlight_);
  flushWanted_ = false;
  // Set even when the post is refused, so the next unforced try waits a full interval.
  lastBatch_ = now;
  if (!client_.Post(endpoint, kContentType, batch)) inFlight_ = 0;
}

void EventUploader::Answered(const engine::HttpAnswer& answer) {
  const size_t sent = inFlight_;
  inFlight_ = 0;
  if (answer.ok()) {
    queue_.Acknowledge(sent);
    if (outage_) engine::Debug::Log("analytics: the collector takes events again");
    outage_ = false;
    return;
  }
  // Warns once per outage; the next success logs the recovery and clears the flag.
  if (!outage_) {
    const std::string why = answer.status ? "HTTP " + std::to_string(answer.status) : answer.failure;
    engine::Debug::LogWarning("analytics: the collector did not take events (" + why + "); they wait on the device");
  }
  outage_ = true;
}

void EventUploader::Settle(double seconds, const std::string& endpoint) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  Flush();
  for (;;) {
    Update(engine::Time::realtimeSinceStartup, endpoint);
    // Recomputed each pass, so all waits together share the one time limit.
    const double left = std::chrono::duration<double>(end - Clock::now()).count();
    // A failed batch is not tried again here: the next run sends it.
    if (!client_.busy() || left <= 0 || !client_.Wait(left)) return;
  }
}

}  // namespace sdk
