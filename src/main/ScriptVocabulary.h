#pragma once

#include <functional>
#include <map>
#include <string>

#include "main/ScriptArgs.h"
#include "main/ScriptStep.h"

namespace game {

// The commands and conditions a script may use, by name. Each module of the program registers
// its own (the UI registers tap, the game registers its level conditions), so the parser never
// changes for a new word. Registering a name again replaces the earlier entry.
class ScriptVocabulary {
 public:
  // A parser gets the words after the name and either binds them into a step or condition or
  // says what is wrong with them; a command such as `expect` parses its condition through the
  // vocabulary it is given.
  using CommandParser = std::function<Parsed<Step>(const ScriptArgs& args, const ScriptVocabulary& vocabulary)>;
  using ConditionParser = std::function<Parsed<Condition>(const ScriptArgs& args)>;

  void AddCommand(const std::string& name, CommandParser parser) { commands_[name] = std::move(parser); }
  void AddCondition(const std::string& name, ConditionParser parser) { conditions_[name] = std::move(parser); }

  // `words` is a whole command: its name, then its arguments.
  Parsed<Step> ParseCommand(const ScriptArgs& words) const;
  Parsed<Condition> ParseCondition(const ScriptArgs& words) const;

 private:
  std::map<std::string, CommandParser> commands_;
  std::map<std::string, ConditionParser> conditions_;
};

}  // namespace game
