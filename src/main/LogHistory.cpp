/*
 * Listens to the engine's debug log through a sink and answers whether a text has appeared in it.
 * Hear stores whole lines until Track is called. Track searches those lines and drops them, and
 * from then on Hear only raises one flag per tracked text.
 */
#include "main/LogHistory.h"

#include "engine/core/Debug.h"

namespace game {

LogHistory::LogHistory()
    : sink_(engine::Debug::AddSink([this](engine::LogLevel, double, const std::string& text) { Hear(text); })) {}

LogHistory::~LogHistory() { engine::Debug::RemoveSink(sink_); }

void LogHistory::Track(const std::vector<std::string>& texts) {
  for (const auto& text : texts) {
    bool& seen = seen_[text];
    // A text tracked before keeps its true, which the dropped lines could no longer prove.
    seen = seen || AnyKeptLineHas(text);
  }
  tracking_ = true;
  lines_.clear();
  lines_.shrink_to_fit();
}

bool LogHistory::Contains(const std::string& text) const {
  if (!tracking_) return AnyKeptLineHas(text);
  const auto tracked = seen_.find(text);
  return tracked != seen_.end() && tracked->second;
}

void LogHistory::Hear(const std::string& line) {
  if (!tracking_) {
    lines_.push_back(line);
    return;
  }
  for (auto& [text, seen] : seen_)
    if (!seen && line.find(text) != std::string::npos) seen = true;
}

bool LogHistory::AnyKeptLineHas(const std::string& text) const {
  for (const auto& line : lines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace game
