/*
 * Registers words whose parsers accept any arguments and put off the failure to the moment the
 * step or condition runs. Because a later entry for a name wins, Register has to come before the
 * real words of the same names are registered, or it would replace them.
 */
#include "main/ScriptPlaceholders.h"

namespace game {

namespace {

std::string Missing(const std::string& name, const std::string& module) {
  return name + " needs " + module + ", which this build does not have yet";
}

void AddCommand(ScriptVocabulary& vocabulary, const std::string& name, const std::string& module) {
  // The message is built once and captured by value, so the stored parser does not depend on the
  // caller's strings.
  vocabulary.AddCommand(name, [why = Missing(name, module)](const ScriptArgs&, const ScriptVocabulary&) {
    return Parsed<Step>::Ok([why](ScriptSession&) { return StepResult::Fail(why); });
  });
}

void AddCondition(ScriptVocabulary& vocabulary, const std::string& name, const std::string& module) {
  vocabulary.AddCondition(name, [why = Missing(name, module)](const ScriptArgs&) {
    return Parsed<Condition>::Ok([why](ScriptSession&) { return Check::Fails(why); });
  });
}

}  // namespace

void ScriptPlaceholders::Register(ScriptVocabulary& vocabulary) {
  AddCommand(vocabulary, "tap", "the UI");
  AddCommand(vocabulary, "drop", "the UI");
  AddCondition(vocabulary, "tappable", "the UI");
  AddCondition(vocabulary, "text", "the UI");
  AddCommand(vocabulary, "close-ad", "an advert SDK stand-in");
}

}  // namespace game
