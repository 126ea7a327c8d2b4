/*
 * Finds the entry for the first word and hands the remaining words to its parser, whose result or
 * error is returned unchanged. An empty line or an unknown name becomes an error value.
 */
#include "main/ScriptVocabulary.h"

namespace game {

Parsed<Step> ScriptVocabulary::ParseCommand(const ScriptArgs& words) const {
  // Checked before text(0) is read, which needs a first word.
  if (words.empty()) return Parsed<Step>::Error("a command is missing");
  const auto command = commands_.find(words.text(0));
  if (command == commands_.end()) return Parsed<Step>::Error("unknown command '" + words.text(0) + "'");
  return command->second(words.From(1), *this);
}

Parsed<Condition> ScriptVocabulary::ParseCondition(const ScriptArgs& words) const {
  if (words.empty()) return Parsed<Condition>::Error("a condition is missing");
  const auto condition = conditions_.find(words.text(0));
  if (condition == conditions_.end()) return Parsed<Condition>::Error("unknown condition '" + words.text(0) + "'");
  return condition->second(words.From(1));
}

}  // namespace game
