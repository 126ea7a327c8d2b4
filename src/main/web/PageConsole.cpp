/*
 * Copies log lines to the browser's console through a sink held from construction to destruction.
 */
#include "main/web/PageConsole.h"

#include <emscripten.h>

#include "engine/core/Debug.h"

namespace game {

namespace {

// 0 info, 1 warning, 2 error.
EM_JS(void, WriteToConsole, (int level, const char* line), {
  var text = UTF8ToString(line);
  if (level === 2)
    console.error(text);
  else if (level === 1)
    console.warn(text);
  else
    console.log(text);
});

// These numbers must match the branches in WriteToConsole; every level but Warning and Error goes
// to console.log.
int LevelNumber(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Warning: return 1;
    case engine::LogLevel::Error: return 2;
    default: return 0;
  }
}

}  // namespace

PageConsole::PageConsole()
    : sink_(engine::Debug::AddSink([](engine::LogLevel level, double time, const std::string& text) {
        // The formatted temporary lives until the call returns, and the script copies its text at
        // once.
        WriteToConsole(LevelNumber(level), engine::Debug::Format(level, time, text).c_str());
      })) {}

PageConsole::~PageConsole() { engine::Debug::RemoveSink(sink_); }

}  // namespace game
