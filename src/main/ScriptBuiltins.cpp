/*
 * Gives scripts their basic words: commands that wait, check, quit or change the network, adverts,
 * clock and preferences, and the conditions that `wait-until` and `expect` ask. A parser checks
 * its words while the script is being read and returns a closure that does the work when the step
 * runs. Waits return AfterFrame with a continuation of themselves, so a frame is played between
 * two looks. The texts of `log` conditions travel back with the parsed step, to be gathered by
 * Script::Parse.
 */
#include "main/ScriptBuiltins.h"

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "main/FrameLoop.h"
#include "main/LogHistory.h"
#include "main/PrefArgument.h"
#include "main/ScriptSession.h"
#include "main/StandInSettings.h"
#include "main/StateSnapshot.h"

namespace game {

namespace {

using Vocabulary = ScriptVocabulary;
// In seconds, for a `wait-until` that names no timeout of its own.
constexpr double kDefaultTimeout = 30;

// %g drops needless zeros: 30 gives "30 s" and 2.5 gives "2.5 s".
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", seconds);
  return text;
}

Parsed<Step> StepError(const std::string& form) { return Parsed<Step>::Error("expected " + form); }
Parsed<Condition> ConditionError(const std::string& form) { return Parsed<Condition>::Error("expected " + form); }

// A command without arguments.
Vocabulary::CommandParser Bare(const std::string& name, Step step) {
  return [name, step](const ScriptArgs& args, const Vocabulary&) {
    return args.empty() ? Parsed<Step>::Ok(step) : StepError(name + " alone");
  };
}

// --- commands ---

// Frames until the run's clock reaches `end` or the run ends.
StepResult WaitTill(double end, ScriptSession& session) {
  // A run that ends during the wait is no failure here, unlike in WaitUntil.
  if (session.frames.ended() || FrameLoop::Reached(end)) return StepResult::Next();
  // `end` is a fixed moment handed from frame to frame, so frames of uneven length do not add up
  // to an error.
  return StepResult::AfterFrame([end](ScriptSession& next) { return WaitTill(end, next); });
}

Parsed<Step> ParseWait(const ScriptArgs& args, const Vocabulary&) {
  const auto seconds = args.Number(0);
  // Number gives nothing for a missing word, so it may be asked before the size is tested.
  if (args.size() != 1 || !seconds || *seconds < 0) return StepError("wait SECONDS");
  return Parsed<Step>::Ok(ScriptBuiltins::Wait(*seconds));
}

// Frames until the condition holds (asked before every frame), the run's clock reaches `end`
// or the run ends.
StepResult WaitUntil(const Condition& condition, double end, double timeout, ScriptSession& session) {
  // The condition comes before the two ways to fail, so one that comes true on the very last frame
  // still passes.
  const Check check = condition(session);
  if (check.holds) return StepResult::Next();
  if (session.frames.ended()) return StepResult::Fail("the run ended before it held");
  // `check.why` is from this latest look, so the message tells how things stood when time ran out.
  if (FrameLoop::Reached(end)) return StepResult::Fail("not so after " + Seconds(timeout) + ": " + check.why);
  return StepResult::AfterFrame(
      [condition, end, timeout](ScriptSession& next) { return WaitUntil(condition, end, timeout, next); });
}

Step WaitUntil(Condition condition, double timeout) {
  return [condition, timeout](ScriptSession& session) {
    // The clock is read when the step starts, not when the script is parsed; otherwise the time
    // taken by earlier steps would eat into the timeout.
    return WaitUntil(condition, engine::Time::realtimeSinceStartup + timeout, timeout, session);
  };
}

// The last word is the timeout when it is a number and the words before it make a condition,
// so `wait-until pref Coins 5` waits for Coins to be 5 and `wait-until pref Coins 5 10` waits 10 s.
Parsed<Step> ParseWaitUntil(const ScriptArgs& args, const Vocabulary& vocabulary) {
  // A quoted number is never a timeout: `wait-until log loaded 3` looks for "loaded" for 3 s,
  // while `wait-until log "loaded 3"` looks for "loaded 3" with the default timeout.
  const auto timeout = args.size() >= 2 ? args.Number(args.size() - 1) : std::nullopt;
  if (timeout && *timeout >= 0)
    if (auto condition = vocabulary.ParseCondition(args.WithoutLast()))
      return Parsed<Step>::Ok(WaitUntil(std::move(*condition.value), *timeout), std::move(condition.logTexts));
  // Reached also when the shorter reading made no condition, as with `level 5`, where `level`
  // alone is refused and 5 is the level. An error therefore speaks of all the words.
  auto condition = vocabulary.ParseCondition(args);
  if (!condition) return Parsed<Step>::Error(condition.error);
  return Parsed<Step>::Ok(WaitUntil(std::move(*condition.value), kDefaultTimeout), std::move(condition.logTexts));
}

Parsed<Step> ParseExpect(const ScriptArgs& args, const Vocabulary& vocabulary) {
  auto condition = vocabulary.ParseCondition(args);
  if (!condition) return Parsed<Step>::Error(condition.error);
  return Parsed<Step>::Ok(
      [check = std::move(*condition.value)](ScriptSession& session) {
        // Asked once, with no frame played first: what needs time to come true belongs in
        // `wait-until`.
        const Check result = check(session);
        return result.holds ? StepResult::Next() : StepResult::Fail(result.why);
      },
      std::move(condition.logTexts));
}

Parsed<Step> ParseNetwork(const ScriptArgs& args, const Vocabulary&) {
  if (args.size() != 1 || (args.text(0) != "on" && args.text(0) != "off")) return StepError("network on|off");
  const auto reachability = args.text(0) == "on" ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                 : engine::NetworkReachability::NotReachable;
  return Parsed<Step>::Ok([reachability](ScriptSession&) {
    engine::Application::OverrideReachability(reachability);
    return StepResult::Next();
  });
}

Parsed<Step> ParseAds(const ScriptArgs& args, const Vocabulary&) {
  const std::string spec = args.Text();
  // The settings are tried on a scratch object, so a bad key or value is refused before the run
  // starts and the session's own settings stay untouched until the step runs.
  StandInSettings trial;
  std::string why;
  if (args.empty() || !trial.Apply(spec, why)) return StepError("ads key=value,... (" + (why.empty() ? "no settings" : why) + ")");
  return Parsed<Step>::Ok([spec](ScriptSession& session) {
    // The same text was already accepted by the trial, so the reason is not looked at.
    std::string ignored;
    session.ads.Apply(spec, ignored);
    return StepResult::Next();
  });
}

Parsed<Step> ParseClock(const ScriptArgs& args, const Vocabulary&) {
  const auto hours = args.Number(0);
  // Negative hours are refused, so a script cannot ask for a step back in time.
  if (args.size() != 1 || !hours || *hours < 0) return StepError("clock +HOURS");
  return Parsed<Step>::Ok([h = *hours](ScriptSession&) {
    engine::Clock::AdvanceHours(h);
    return StepResult::Next();
  });
}

Parsed<Step> ParsePrefSet(const ScriptArgs& args, const Vocabulary&) {
  std::string why;
  // Read gets the whole word rather than its text, because the quotes tell the string "5" from the
  // number 5.
  const auto value = args.size() == 2 ? PrefArgument::Read(args.word(1), why) : std::nullopt;
  // `why` stays empty when the word count is wrong, and the usage form is shown; otherwise Read's
  // own reason is.
  if (!value) return why.empty() ? StepError("pref-set KEY INT|DECIMAL|\"STRING\"") : Parsed<Step>::Error(why);
  return Parsed<Step>::Ok([key = args.text(0), value = *value](ScriptSession&) {
    PrefArgument::Store(key, value);
    return StepResult::Next();
  });
}

Parsed<Step> ParsePrefDelete(const ScriptArgs& args, const Vocabulary&) {
  if (args.size() != 1) return StepError("pref-delete KEY");
  return Parsed<Step>::Ok([key = args.text(0)](ScriptSession&) {
    engine::PlayerPrefs::DeleteKey(key);
    return StepResult::Next();
  });
}

Parsed<Step> ParseState(const ScriptArgs& args, const Vocabulary&) {
  if (args.size() != 1) return StepError("state FILE");
  return Parsed<Step>::Ok([file = args.text(0)](ScriptSession& session) {
    std::string error;
    // A file that cannot be written fails the script line.
    return session.snapshot.Write(file, error) ? StepResult::Next() : StepResult::Fail(error);
  });
}

// --- conditions ---

Parsed<Condition> ParseLog(const ScriptArgs& args) {
  if (args.empty()) return ConditionError("log TEXT");
  // Text keeps the spacing between unquoted words, so `log a  b` looks for both blanks. The same
  // text is returned beside the condition, for ParseExpect and ParseWaitUntil to pass on with
  // their step.
  const std::string text = args.Text();
  return Parsed<Condition>::Ok(
      [text](ScriptSession& session) { return session.log.Contains(text) ? Check::Holds() : Check::Fails("no such line"); },
      {text});
}

Parsed<Condition> ParseScene(const ScriptArgs& args) {
  if (args.size() != 1) return ConditionError("scene NAME");
  return Parsed<Condition>::Ok([name = args.text(0)](ScriptSession&) {
    const std::string& current = engine::SceneManager::GetActiveScene().name;
    return current == name ? Check::Holds() : Check::Fails("the scene is '" + current + "'");
  });
}

Vocabulary::ConditionParser Activity(bool wantActive) {
  return [wantActive](const ScriptArgs& args) {
    if (args.size() != 1) return ConditionError(wantActive ? "active NAME" : "inactive NAME");
    return Parsed<Condition>::Ok([wantActive, name = args.text(0)](ScriptSession&) {
      // Finding nothing counts as inactive, so `inactive NAME` also holds when no object has that
      // name; a misspelt name passes there but fails under `active`.
      const bool active = engine::GameObject::Find(name) != nullptr;
      if (active == wantActive) return Check::Holds();
      return Check::Fails(active ? "'" + name + "' is active" : "no active object '" + name + "'");
    });
  };
}

Parsed<Condition> ParsePref(const ScriptArgs& args) {
  std::string why;
  // The value is read once, at parse time; the preference itself is looked up each time the
  // condition is asked.
  const auto value = args.size() == 2 ? PrefArgument::Read(args.word(1), why) : std::nullopt;
  if (!value) return why.empty() ? ConditionError("pref KEY INT|DECIMAL|\"STRING\"") : Parsed<Condition>::Error(why);
  return Parsed<Condition>::Ok([key = args.text(0), value = *value](ScriptSession&) {
    if (PrefArgument::Matches(key, value)) return Check::Holds();
    return Check::Fails(PrefArgument::Describe(key));
  });
}

Parsed<Condition> ParseNoPref(const ScriptArgs& args) {
  if (args.size() != 1) return ConditionError("nopref KEY");
  return Parsed<Condition>::Ok([key = args.text(0)](ScriptSession&) {
    return engine::PlayerPrefs::HasKey(key) ? Check::Fails(PrefArgument::Describe(key)) : Check::Holds();
  });
}

// `level N` and `situation N` read the numbers the game reports to the snapshot.
Vocabulary::ConditionParser Playing(const std::string& what, std::optional<int> (StateSnapshot::*source)() const) {
  return [what, source](const ScriptArgs& args) {
    const auto wanted = args.Integer(0);
    if (args.size() != 1 || !wanted) return ConditionError(what + " NUMBER");
    return Parsed<Condition>::Ok([what, source, n = *wanted](ScriptSession& session) {
      const auto current = (session.snapshot.*source)();
      // An empty optional equals no number, so while nothing is being played the condition fails,
      // even for 0.
      if (current == n) return Check::Holds();
      return Check::Fails(current ? "the " + what + " is " + std::to_string(*current) : "no " + what + " is being played");
    });
  };
}

}  // namespace

Step ScriptBuiltins::Wait(double seconds) {
  // The end is worked out when the step runs, so the wait counts from its own start.
  return [seconds](ScriptSession& session) { return WaitTill(engine::Time::realtimeSinceStartup + seconds, session); };
}

Step ScriptBuiltins::Quit() {
  return [](ScriptSession& session) {
    // The frame loop is told to quit, and EndRun instead of Next keeps the script from simply
    // going on to its next line.
    session.frames.Quit();
    return StepResult::EndRun();
  };
}

// Must run before a script is parsed with this vocabulary, since Script::Parse looks its commands
// up there.
void ScriptBuiltins::Register(ScriptVocabulary& vocabulary) {
  vocabulary.AddCommand("wait", ParseWait);
  vocabulary.AddCommand("wait-until", ParseWaitUntil);
  vocabulary.AddCommand("expect", ParseExpect);
  vocabulary.AddCommand("pause", Bare("pause", [](ScriptSession&) {
    engine::Application::NotifyPause(true);
    return StepResult::Next();
  }));
  vocabulary.AddCommand("resume", Bare("resume", [](ScriptSession&) {
    engine::Application::NotifyPause(false);
    return StepResult::Next();
  }));
  vocabulary.AddCommand("network", ParseNetwork);
  vocabulary.AddCommand("ads", ParseAds);
  vocabulary.AddCommand("clock", ParseClock);
  vocabulary.AddCommand("pref-set", ParsePrefSet);
  vocabulary.AddCommand("pref-delete", ParsePrefDelete);
  vocabulary.AddCommand("state", ParseState);
  vocabulary.AddCommand("quit", Bare("quit", ScriptBuiltins::Quit()));

  vocabulary.AddCondition("log", ParseLog);
  vocabulary.AddCondition("scene", ParseScene);
  vocabulary.AddCondition("active", Activity(true));
  vocabulary.AddCondition("inactive", Activity(false));
  vocabulary.AddCondition("pref", ParsePref);
  vocabulary.AddCondition("nopref", ParseNoPref);
  vocabulary.AddCondition("level", Playing("level", &StateSnapshot::level));
  vocabulary.AddCondition("situation", Playing("situation", &StateSnapshot::situation));
}

}  // namespace game
