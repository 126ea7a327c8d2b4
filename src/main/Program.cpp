/*
 * Runs the game from the command line, either playing it or checking its content. Main parses the
 * options and builds a Program, whose constructor registers script words, templates and scenes
 * before anything is loaded. Start prepares the folders, log, window, graphics and first scene in
 * that order, and Frame then steps the script runner until it ends and Finish writes the requested
 * reports. Even a plain run is driven by a script, built in when none is given. Failures pass
 * through Complain into one shared result, which decides the exit status of a run.
 */
#include "main/Program.h"

#include <SDL.h>

#include <iostream>
#include <limits>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/Player.h"
#include "engine/app/Window.h"
#include "engine/app/WindowPlatform.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/PictureCache.h"
#include "game/check/FramingCheck.h"
#include "game/data/ContentCheck.h"
#include "game/play/LevelManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LoadingScene.h"
#include "main/GameplayScriptWords.h"
#include "main/PictureFolder.h"
#include "main/ProgramPaths.h"
#include "main/ReleaseCheck.h"
#include "main/ScreenshotCommand.h"
#include "main/ScriptBuiltins.h"
#include "main/SizeCommand.h"
#include "main/SoundScriptWords.h"
#include "main/StandInSetup.h"
#include "main/UiScriptWords.h"
#include "sdk/analytics/Analytics.h"

namespace game {

namespace {

// Goes to standard error, apart from the check reports on standard output.
void PrintError(const std::string& line) { std::cerr << "storypick: " << line << std::endl; }
// A check's report line.
void PrintLine(const std::string& line) { std::cout << line << std::endl; }

// Puts a path into the form of a quoted script word, with a backslash before each quote and
// backslash inside it. Without this a path with spaces would not stay one argument in
// WriteScreenshot.
std::string Quote(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The counters of the live level manager (none outside the Gameplay scene).
std::optional<int> PlayedLevel() {
  if (!LevelManager::Instance) return std::nullopt;
  return LevelManager::Instance->currentLevel;
}
std::optional<int> PlayedSituation() {
  if (!LevelManager::Instance) return std::nullopt;
  return LevelManager::Instance->situationNumber;
}

}  // namespace

// Help and version are answered before a Program exists, so they touch no folder or window. The
// release check is tested first because it already includes the content check, so giving both
// options runs the content check once.
int Program::Main(int argc, char** argv) {
  std::string error;
  const auto options = Options::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    PrintError(error);
    return int(ExitStatus::SetupError);
  }
  if (options->help) {
    std::cout << Options::Usage();
    return int(ExitStatus::Ok);
  }
  if (options->version) {
    std::cout << "storypick " << STORYPICK_VERSION << "\n";
    return int(ExitStatus::Ok);
  }
  Program program(*options);
  if (options->checkRelease) return int(program.CheckRelease());
  return int(options->checkContent ? program.CheckContent() : program.Run());
}

// Must be complete before LoadScript, which parses the script against this vocabulary. A word
// registered later would be unknown to it.
void Program::RegisterScriptWords(ScriptVocabulary& vocabulary) {
  ScriptBuiltins::Register(vocabulary);
  ScreenshotCommand::Register(vocabulary);
  SizeCommand::Register(vocabulary);
  UiScriptWords::Register(vocabulary);
  GameplayScriptWords::Register(vocabulary);
  SoundScriptWords::Register(vocabulary);
  StandInSetup::RegisterScriptWords(vocabulary);
}

Program::Program(Options options) : options_(std::move(options)) {
  RegisterScriptWords(vocabulary_);
  UiScriptWords::ListIn(snapshot_);
  GameplayScriptWords::ListIn(snapshot_);
  SoundScriptWords::ListIn(snapshot_);
  // The functions themselves are handed over, not their results, so the level is looked up when it
  // is asked for and follows whichever level manager is live then.
  snapshot_.SetLevelSource(PlayedLevel, PlayedSituation);
  RegisterTemplates();
  RegisterScenes();
}

// Also runs after a check or a failed start, so these calls must cope with parts that were never
// opened. Members such as the window are destroyed after this body, so the window is still there
// when the graphics stop.
Program::~Program() {
  engine::Engine::Instance().Reset();
  engine::Graphics::Stop();
  engine::AudioSystem::Close();
  engine::PlayerPrefs::Close();
  engine::PictureCache::Close();
}

ExitStatus Program::Run() {
  if (!Start()) return ExitStatus::SetupError;
  while (Frame()) {
  }
  // Read after Finish, so a report that could not be written also makes the run fail.
  return result_.ok ? ExitStatus::Ok : ExitStatus::Failed;
}

bool Program::Start() {
  if (!Prepare()) {
    // Marks the run as over, so that a later call to Frame returns false at once.
    result_.done = true;
    return false;
  }
  if (!script_) script_ = BuiltInScript();
  runner_ = std::make_unique<ScriptRunner>(*script_, session_);
  return true;
}

// Advances the run by one step and tells whether to go on, so a caller can own the loop instead of
// Run. It returns false before Start has made a runner. The step on which the runner ends also
// runs Finish.
bool Program::Frame() {
  if (!runner_ || result_.done) return false;
  if (runner_->Frame()) return true;
  Finish();
  return false;
}

// Needs only the asset folder: no script is loaded and no data folder, log or window is opened.
ExitStatus Program::CheckContent() {
  if (!FindAssets()) return ExitStatus::SetupError;
  return Verdict(ContentProblems());
}

ExitStatus Program::CheckRelease() {
  if (!FindAssets()) return ExitStatus::SetupError;
  const int contentProblems = ContentProblems();
  return Verdict(contentProblems + ReleaseCheck::Run(PrintLine));
}

// FindAssets must have succeeded first, since the asset root is taken from the options it fills
// in. Both checks print their own lines and return counts, which are added up. The framing check
// takes a list, here 1 to 10, while the content check takes just the number of levels.
int Program::ContentProblems() {
  constexpr int kLevels = 10;  // the game's levels; the last one is 10
  engine::Resources::SetRoot(options_.assets);
  engine::AudioSystem::headless = true;
  int problems = ContentCheck::Run(kLevels, PrintLine);
  std::vector<int> levels;
  for (int level = 1; level <= kLevels; ++level) levels.push_back(level);
  problems += FramingCheck::Run(levels, PrintLine);
  return problems;
}

// Ends the report with the total, such as "0 problems", "1 problem" or "2 problems". Only zero
// gives the Ok status.
ExitStatus Program::Verdict(int problems) {
  std::cout << problems << (problems == 1 ? " problem\n" : " problems\n");
  return problems == 0 ? ExitStatus::Ok : ExitStatus::Failed;
}

bool Program::FindAssets() {
  // The default is stored back into the options because later steps read the root from there.
  if (options_.assets.empty()) options_.assets = ProgramPaths::DefaultAssetRoot();
  std::error_code failure;
  if (std::filesystem::is_directory(options_.assets, failure)) return true;
  Complain("no asset folder at " + options_.assets.string());
  return false;
}

// Steps that fail have already complained, so the caller only needs the false. The chain below
// stops at its first failure, which means that a bad script is reported before any data folder is
// made or window opened.
bool Program::Prepare() {
  // The log first, so that it tells which renderer the window draws with; then the window, and
  // only then what the first frame needs besides. The preferences are read while the window
  // opens.
  if (!FindAssets() || !LoadScript() || !OpenDataDir()) return false;
  if (!options_.headless) engine::WindowPlatform::PrepareVideo();
  engine::PrefsReading prefs(options_.dataDir);
  if (!OpenWindow()) return false;
  // The reading begun before the window opened is handed over here. If the window fails, the
  // function has returned and the preferences are never opened.
  engine::PlayerPrefs::Open(std::move(prefs));
  engine::Resources::SetRoot(options_.assets);
  if (std::string error; !StandInSetup::Start(options_, error)) {
    Complain(error);
    return false;
  }
  ReleaseCheck::WarnOfPlaceholders();
  StartHeadlessGraphics();
  // Headless runs are for tests and CI: no sound device is opened.
  engine::AudioSystem::headless = options_.headless;
  if (options_.net)
    engine::Application::OverrideReachability(*options_.net ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                            : engine::NetworkReachability::NotReachable);
  engine::Application::isPlaying = true;
  // Loaded last, so that the scene is built with preferences, assets, graphics, sound mode and
  // reachability already settled.
  if (engine::SceneManager::LoadScene(LoadingScene::kName)) return true;
  Complain(std::string("the first scene, ") + LoadingScene::kName + ", could not be built");
  return false;
}

bool Program::LoadScript() {
  // No script is not a failure: script_ stays empty and Start puts the built-in one in its place.
  if (!options_.script) return true;
  std::string error;
  script_ = Script::Load(*options_.script, vocabulary_, error);
  if (!script_) Complain(error);
  return script_.has_value();
}

bool Program::OpenWindow() {
  // window_ stays null in a headless run, and BuiltInScript and PlayFrame rely on that to tell the
  // two modes apart.
  if (options_.headless) return true;
  std::string error;
  window_ = engine::Window::Open("StoryPick", error);
  if (!window_) {
    Complain("cannot open a window (" + error + "); use --headless to play without one");
    return false;
  }
  if (options_.size) SDL_SetWindowSize(window_->sdlWindow(), options_.size->width, options_.size->height);
  if (engine::Graphics::StartWindowed(window_->sdlWindow(), options_.renderer)) return true;
  Complain(std::string("cannot draw into the window (") + SDL_GetError() + "); use --headless to play without one");
  return false;
}

// Headless the game draws offscreen at the reference size (or --size), and only when a
// screenshot is asked.
void Program::StartHeadlessGraphics() {
  if (!options_.headless) return;
  if (options_.size) {
    engine::Screen::width = options_.size->width;
    engine::Screen::height = options_.size->height;
  }
  // Without --size this passes on the dimensions Screen already holds.
  engine::Graphics::StartHeadless(engine::Screen::width, engine::Screen::height);
}

bool Program::OpenDataDir() {
  if (options_.dataDir.empty()) options_.dataDir = ProgramPaths::DefaultDataDir();
  std::error_code failure;
  std::filesystem::create_directories(options_.dataDir, failure);
  // A folder that already exists is no error here. Failing to make one ends the start, whereas a
  // log that cannot be opened only brings a warning below.
  if (failure) {
    Complain("cannot make the data folder " + options_.dataDir.string() + ": " + failure.message());
    return false;
  }
  // A folder that can be read but not written is still played from: the log goes to standard
  // error and the preferences say that progress cannot be saved.
  std::string error;
  log_ = ProgramLog::Open(options_.dataDir, options_.headless, error);
  if (!error.empty()) engine::Debug::LogWarning(error + "; the log goes to standard error only");
  engine::PictureCache::Open(PictureFolder::In(options_.dataDir), PictureFolder::BoundBytes());
  return true;
}

// Without a script the window plays until it is closed, and a headless run plays --seconds,
// then quits.
Script Program::BuiltInScript() const {
  // An endless wait never finishes by itself, so something else has to end a windowed run.
  // Headless, the default gives a wait of 10 seconds followed by a quit.
  if (window_) return Script::Of({ScriptBuiltins::Wait(std::numeric_limits<double>::infinity())});
  return Script::Of({ScriptBuiltins::Wait(options_.seconds), ScriptBuiltins::Quit()});
}

// One window frame on real time, paced by the window; headless, the fixed step.
void Program::PlayFrame() {
  if (window_)
    window_->Frame();
  else if (engine::Player::framesHeld)
    engine::Player::HeldFrame(options_.fixedDt);
  else
    engine::Player::Frame(options_.fixedDt);
}

void Program::Finish() {
  sdk::Analytics::Settle();
  // Taken before the reports are written, because a failed write adds its complaint to result_.
  // Copying the runner's result afterwards would erase that.
  result_ = runner_->result();
  if (!result_.ok) std::cerr << result_.message << std::endl;
  if (options_.state) WriteState(*options_.state);
  if (options_.screenshot) WriteScreenshot(*options_.screenshot);
  if (options_.frameStats) WriteFrameStats(*options_.frameStats);
}

// Every line is printed, but only the first failure is kept as the message. A report that fails
// after a failed script therefore does not replace the script's reason.
void Program::Complain(const std::string& line) {
  PrintError(line);
  if (!result_.ok) return;
  result_.ok = false;
  result_.message = line;
}

void Program::WriteState(const std::filesystem::path& file) {
  std::string error;
  if (!snapshot_.Write(file, error)) Complain(error);
}

void Program::WriteFrameStats(const std::filesystem::path& file) {
  std::string error;
  if (!frameStats_.Write(file, error)) Complain(error);
}

// Through the script's own screenshot command, so the option and the command write alike.
void Program::WriteScreenshot(const std::filesystem::path& file) {
  std::string error;
  const auto words = ScriptArgs::Split("screenshot " + Quote(file.string()), error);
  const auto step = vocabulary_.ParseCommand(*words);
  // A command that does not parse is turned into a failed step, so both kinds of failure reach the
  // same complaint.
  const StepResult result = step ? (*step.value)(session_) : StepResult::Fail(step.error);
  if (result.kind == StepResult::Kind::Failed) Complain("--screenshot: " + result.why);
}

}  // namespace game
