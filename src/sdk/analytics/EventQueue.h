#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>

namespace sdk {

// The events waiting for the collector, oldest first, one JSON object a line in a file of the
// data folder, so that a run that ends (or is killed) with events waiting sends them in the
// next one. Each event is on disk before it can be sent, and leaves the file only once the
// collector has acknowledged it. The queue holds at most kMaxEvents: beyond that the oldest go,
// with one warning line for each stretch of dropping.
class EventQueue {
 public:
  static constexpr size_t kMaxEvents = 2000;
  static constexpr const char* kFileName = "analytics-queue.jsonl";

  // Reads what an earlier run left in `dataDir`; a line that is not an event (a line cut short
  // by a killed process) is left out, with one error line for all of them.
  explicit EventQueue(const std::filesystem::path& dataDir);

  void Push(const std::string& line);
  // The oldest events, as many as fit in `maxCount` and `maxBytes` (at least one), each line
  // with its newline; `count` says how many.
  std::string Oldest(size_t maxCount, size_t maxBytes, size_t& count) const;
  // The collector has the `count` oldest events.
  void Acknowledge(size_t count);
  size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }

 private:
  void Load();
  void Append(const std::string& line);
  void Rewrite();
  void Unwritable();

  std::filesystem::path file_;
  std::deque<std::string> lines_;
  bool dropping_ = false;    // the queue is full and has dropped since it last had room
  bool unwritable_ = false;  // the file could not be written: said once, then kept in memory
};

}  // namespace sdk
