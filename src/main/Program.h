#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/FrameLoop.h"
#include "main/LogHistory.h"
#include "main/Options.h"
#include "main/ProgramLog.h"
#include "main/Script.h"
#include "main/ScriptVocabulary.h"
#include "main/StateSnapshot.h"

namespace engine {
class Window;
}

namespace game {

// The exit status of a run.
enum class ExitStatus { Ok = 0, Failed = 1, SetupError = 2 };

// One run of the game: reads the command line, prepares the data folder, the log, the saved
// preferences and the assets, plays (windowed, headless for N seconds, or driven by a script)
// and writes what the run was asked to leave behind.
class Program {
 public:
  static int Main(int argc, char** argv);
  // Every command and condition a script may use: each module adds its own here.
  static void RegisterScriptWords(ScriptVocabulary& vocabulary);

  explicit Program(Options options);
  ~Program();
  ExitStatus Run();
  // A run whose frames come from outside (the browser's): Prepare readies it (false after one
  // error line on standard error), then PlayFrame plays one frame each time, false once the game
  // has quit.
  bool Prepare();
  bool PlayFrame();
  // --check-content: the content check of every level, its lines on standard output.
  ExitStatus CheckContent();

  ScriptVocabulary& vocabulary() { return vocabulary_; }
  StateSnapshot& snapshot() { return snapshot_; }

 private:
  // Each returns false after writing one error line on standard error.
  bool LoadScript();
  bool OpenDataDir();
  bool OpenWindow();
  void StartHeadlessGraphics();
  ExitStatus Play();
  ExitStatus Finish(ExitStatus status);
  bool WriteState(const std::filesystem::path& file);
  bool WriteScreenshot(const std::filesystem::path& file);
  std::function<void()> FrameStep();

  Options options_;
  ScriptVocabulary vocabulary_;
  StateSnapshot snapshot_;
  LogHistory history_;
  std::optional<Script> script_;
  std::unique_ptr<ProgramLog> log_;
  std::unique_ptr<engine::Window> window_;
  std::optional<FrameLoop> outsideFrames_;
};

}  // namespace game
