/*
 * Keeps waiting events in memory and mirrors them in a file. Loading fills the queue, Push adds at
 * the back, Oldest copies a batch from the front without removing it, and Acknowledge removes from
 * the front. Adding within the limit appends one line, while removing rewrites the whole file.
 */
#include "sdk/analytics/EventQueue.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace sdk {

namespace {

// A queued event is an object with its id; anything else in the file is not ours to send.
bool IsEvent(const std::string& line) {
  // With exceptions off, a broken line parses to a discarded value, which is not an object.
  const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
  return event.is_object() && event.contains("id") && event["id"].is_string() && event.contains("name");
}

}  // namespace

EventQueue::EventQueue(const std::filesystem::path& dataDir) : file_(dataDir / kFileName) { Load(); }

void EventQueue::Load() {
  std::ifstream in(file_);
  size_t unreadable = 0;
  for (std::string line; std::getline(in, line);) {
    if (IsEvent(line))
      lines_.push_back(line);
    else
      ++unreadable;
  }
  // A missing file ends here too, with an empty queue and nothing written.
  if (unreadable == 0 && lines_.size() <= kMaxEvents) return;
  if (unreadable > 0)
    engine::Debug::LogError(std::string(kFileName) + ": " + std::to_string(unreadable) +
                            (unreadable == 1 ? " line is not an event; it is left out" : " lines are not events; they are left out"));
  while (lines_.size() > kMaxEvents) lines_.pop_front();
  Rewrite();
}

void EventQueue::Push(const std::string& line) {
  lines_.push_back(line);
  if (lines_.size() <= kMaxEvents) {
    Append(line);
    return;
  }
  if (!dropping_)
    engine::Debug::LogWarning("analytics: the queue holds at most " + std::to_string(kMaxEvents) +
                              " events while the collector has none of them; the oldest are dropped");
  dropping_ = true;
  // An append cannot take away the file's first line, so a full queue is rewritten on each push.
  lines_.pop_front();
  Rewrite();
}

std::string EventQueue::Oldest(size_t maxCount, size_t maxBytes, size_t& count) const {
  std::string batch;
  count = 0;
  for (const std::string& line : lines_) {
    // The 1 is the newline. With maxBytes 100 and 59-character lines, the second would make 120,
    // so one goes. The count > 0 test lets an oversized first event through, which would otherwise
    // block the queue.
    if (count == maxCount || (count > 0 && batch.size() + line.size() + 1 > maxBytes)) break;
    batch += line;
    batch += '\n';
    ++count;
  }
  return batch;
}

void EventQueue::Acknowledge(size_t count) {
  if (count == 0) return;
  lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines_.size())));
  dropping_ = false;
  Rewrite();
}

void EventQueue::Append(const std::string& line) {
  std::ofstream out(file_, std::ios::app);
  out << line << '\n';
  // Output is buffered, so a failed write may show only after the flush.
  out.flush();
  if (!out) Unwritable();
}

// Through a new file renamed over the old one: a run killed halfway leaves one or the other,
// whole.
void EventQueue::Rewrite() {
  std::filesystem::path fresh = file_;
  fresh += ".new";
  {
    // This block closes the new file before the rename, and a failed write leaves the old file in
    // place.
    std::ofstream out(fresh, std::ios::trunc);
    for (const std::string& line : lines_) out << line << '\n';
    out.flush();
    if (!out) return Unwritable();
  }
  std::error_code failure;
  std::filesystem::rename(fresh, file_, failure);
  if (failure) Unwritable();
}

void EventQueue::Unwritable() {
  // Only the warning is limited to once; later changes still try the file.
  if (unwritable_) return;
  unwritable_ = true;
  engine::Debug::LogWarning(std::string("analytics: cannot write ") + kFileName +
                            "; waiting events are kept for this run only");
}

}  // namespace sdk
