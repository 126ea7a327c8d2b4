#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/FrameLoop.h"
#include "main/FrameStats.h"
#include "main/LogHistory.h"
#include "main/Options.h"
#include "main/ProgramLog.h"
#include "main/RunResult.h"
#include "main/Script.h"
#include "main/ScriptRunner.h"
#include "main/ScriptSession.h"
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
// and writes what the run was asked to leave behind. The run is driven from outside, a frame at
// a time: natively by Run's loop, in the browser by the page's frames.
class Program {
 public:
  static int Main(int argc, char** argv);
  // Every command and condition a script may use: each module adds its own here.
  static void RegisterScriptWords(ScriptVocabulary& vocabulary);

  explicit Program(Options options);
  ~Program();
  // Start, then Frame until the run ends (headless as fast as it goes, windowed at the window's
  // pace); the exit status.
  ExitStatus Run();
  // Prepares the run; false, after one error line, when there is nothing to play.
  bool Start();
  // Plays one frame of the run; false, playing none, once the run has ended and left what it
  // was asked to (state, screenshot); result() is final then.
  bool Frame();
  const RunResult& result() const { return result_; }
  // --check-content: the content check of every level, its lines on standard output.
  ExitStatus CheckContent();
  // --check-release: the content check, then the settings a publisher fills in before a
  // release (ReleaseCheck), all lines on standard output.
  ExitStatus CheckRelease();

  ScriptVocabulary& vocabulary() { return vocabulary_; }
  StateSnapshot& snapshot() { return snapshot_; }

 private:
  // Each returns false after writing one error line on standard error.
  bool FindAssets();
  bool Prepare();
  bool LoadScript();
  bool OpenDataDir();
  bool OpenWindow();
  void StartHeadlessGraphics();
  // The content check's lines on standard output; their count.
  int ContentProblems();
  // The count line of a check, and its exit status.
  static ExitStatus Verdict(int problems);
  // What a run without a script plays.
  Script BuiltInScript() const;
  void PlayFrame();
  // Takes the script's result, then writes the state and screenshot asked for.
  void Finish();
  void WriteState(const std::filesystem::path& file);
  void WriteScreenshot(const std::filesystem::path& file);
  void WriteFrameStats(const std::filesystem::path& file);
  // The error line on standard error; the first one is the run's failure.
  void Complain(const std::string& line);

  Options options_;
  ScriptVocabulary vocabulary_;
  StateSnapshot snapshot_;
  LogHistory history_;
  FrameStats frameStats_{!options_.headless};
  // Frames are timed only when --frame-stats asks: a long session would otherwise keep a time
  // for every frame it played.
  FrameLoop frames_{[this] { options_.frameStats ? frameStats_.Measure([this] { PlayFrame(); }) : PlayFrame(); }};
  ScriptSession session_{frames_, history_, options_.ads, snapshot_};
  std::optional<Script> script_;
  std::unique_ptr<ScriptRunner> runner_;
  RunResult result_;
  std::unique_ptr<ProgramLog> log_;
  std::unique_ptr<engine::Window> window_;
};

}  // namespace game
