#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The game's log. Texts are passed on unchanged; each sink decides how to decorate them.
class Debug {
 public:
  using Sink = std::function<void(LogLevel, double time, const std::string& text)>;

  static void Log(const std::string& text) { Write(LogLevel::Info, text); }
  static void LogWarning(const std::string& text) { Write(LogLevel::Warning, text); }
  static void LogError(const std::string& text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, const std::string& text);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  static void ClearSinks();

  // "[12.350] text", "[12.350] warning: text", "[12.350] error: text".
  static std::string Format(LogLevel level, double time, const std::string& text);

 private:
  struct Entry {
    int id;
    Sink sink;
  };
  static std::vector<Entry>& Sinks();
};

}  // namespace engine
