#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct ScriptSession;
struct StepResult;

// A script line, parsed once before the run and run when its turn comes.
using Step = std::function<StepResult(ScriptSession&)>;

// What a script command did. A command that needs frames to pass (a wait, a tap) returns
// AfterFrame with the rest of itself: the runner plays one frame and calls the rest then, so a
// command never plays frames of its own and the frames can come from outside (the browser's).
struct StepResult {
  enum class Kind { Next, Failed, EndRun, AfterFrame };
  Kind kind = Kind::Next;
  std::string why;  // for Failed: what went wrong, shown after the line
  Step then;        // for AfterFrame: the rest of the command, called after the frame

  static StepResult Next() { return {}; }
  static StepResult Fail(std::string why) { return {Kind::Failed, std::move(why), nullptr}; }
  static StepResult EndRun() { return {Kind::EndRun, "", nullptr}; }
  static StepResult AfterFrame(Step then) { return {Kind::AfterFrame, "", std::move(then)}; }
  // The command is done once one frame has been played.
  static StepResult NextAfterFrame() {
    return AfterFrame([](ScriptSession&) { return Next(); });
  }
};

// Whether a script condition holds now, and if not, why not ("no such line").
struct Check {
  bool holds = false;
  std::string why;

  static Check Holds() { return {true, ""}; }
  static Check Fails(std::string why) { return {false, std::move(why)}; }
};

// A script condition, parsed once like a line and asked whenever its command needs it.
using Condition = std::function<Check(ScriptSession&)>;

// The outcome of parsing a command or condition: the thing itself, or one line saying what is
// wrong with the words.
template <class T>
struct Parsed {
  std::optional<T> value;
  std::string error;
  // The texts the `log` conditions in it look for, so that the run can track just these from its
  // start rather than keep every line.
  std::vector<std::string> logTexts;

  static Parsed Ok(T thing, std::vector<std::string> logTexts = {}) { return {std::move(thing), "", std::move(logTexts)}; }
  static Parsed Error(std::string why) { return {std::nullopt, std::move(why), {}}; }
  explicit operator bool() const { return value.has_value(); }
};

}  // namespace game
