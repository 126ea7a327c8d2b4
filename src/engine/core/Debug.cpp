/*
 * Passes each log text, stamped with one time, to the sinks in the order they were added.
 */
#include "engine/core/Debug.h"

#include <cstdio>

#include "engine/time/Time.h"

namespace engine {

// Built on first use, so a sink can be added even while other statics are being initialised.
std::vector<Debug::Entry>& Debug::Sinks() {
  static std::vector<Entry> sinks;
  return sinks;
}

void Debug::Write(LogLevel level, const std::string& text) {
  const double time = Time::realtimeSinceStartup;
  // A sink may add or remove sinks while it runs; go by a copy.
  const auto sinks = Sinks();
  for (const auto& entry : sinks) entry.sink(level, time, text);
}

int Debug::AddSink(Sink sink) {
  // Ids keep counting up even after ClearSinks, so an old id cannot remove a newer sink.
  static int nextId = 1;
  Sinks().push_back({nextId, std::move(sink)});
  return nextId++;
}

void Debug::RemoveSink(int id) { std::erase_if(Sinks(), [id](const Entry& e) { return e.id == id; }); }

void Debug::ClearSinks() { Sinks().clear(); }

std::string Debug::Format(LogLevel level, double time, const std::string& text) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%.3f] ", time);
  std::string line = stamp;
  if (level == LogLevel::Warning) line += "warning: ";
  if (level == LogLevel::Error) line += "error: ";
  return line + text;
}

}  // namespace engine
