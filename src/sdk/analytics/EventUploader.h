#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "sdk/analytics/EventQueue.h"

namespace sdk {

// Sends the queued events to the collector in batches of JSON lines: when kBatchSeconds have
// passed since the last batch (or the start of the run) and events are waiting, and at once
// when the game asks (it pauses or quits). One batch is in flight at a time; the events of a
// batch leave the queue only when the collector answers 2xx, so a batch that fails goes again,
// oldest first, with whatever came after it. Each event carries its own id, so a collector can
// drop one it has already taken (a batch whose answer was lost on the way).
//
// A delivery failure is logged once per outage, by its status or reason alone (never the
// address or the events), and the return of the collector once.
class EventUploader {
 public:
  static constexpr double kBatchSeconds = 30;
  // A batch's bounds: the browser keeps a request of up to 64 KB going after the page closes.
  static constexpr size_t kBatchEvents = 200;
  static constexpr size_t kBatchBytes = 60000;
  static constexpr const char* kContentType = "application/x-ndjson";

  explicit EventUploader(const std::filesystem::path& dataDir);

  void Push(const std::string& line);
  // Once a frame, with the run's clock and the collector's address (empty: nothing is sent).
  void Update(double now, const std::string& endpoint);
  // Sends what is waiting as soon as the batch in flight, if any, is over.
  void Flush() { flushWanted_ = true; }
  // At the end of the run: waits up to `seconds` of real time for the waiting events to go.
  void Settle(double seconds, const std::string& endpoint);

  bool sending() const { return client_.busy(); }

 private:
  void Send(double now, const std::string& endpoint);
  void Answered(const engine::HttpAnswer& answer);

  EventQueue queue_;
  engine::HttpClient client_;
  size_t inFlight_ = 0;  // events of the batch being sent
  double lastBatch_ = 0;
  bool flushWanted_ = false;
  bool outage_ = false;
};

}  // namespace sdk
