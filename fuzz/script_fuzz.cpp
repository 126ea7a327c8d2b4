// A script's text (--script FILE), parsed with every word the program registers.
#include "FuzzHarness.h"
#include "main/Program.h"
#include "main/Script.h"

namespace {

const game::ScriptVocabulary& Vocabulary() {
  static const game::ScriptVocabulary vocabulary = [] {
    game::ScriptVocabulary words;
    game::Program::RegisterScriptWords(words);
    return words;
  }();
  return vocabulary;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::FuzzHarness::Start();
  Vocabulary();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  game::Script::Parse(fuzz::FuzzHarness::Text(data, size), Vocabulary(), error);
  return 0;
}
