#include "main/LogHistory.h"

#include "engine/core/Debug.h"

namespace game {

LogHistory::LogHistory()
    : sink_(engine::Debug::AddSink([this](engine::LogLevel, double, const std::string& text) { lines_.push_back(text); })) {}

LogHistory::~LogHistory() { engine::Debug::RemoveSink(sink_); }

bool LogHistory::Contains(const std::string& text) const {
  for (const auto& line : lines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace game
