#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "main/ScriptStep.h"
#include "main/ScriptVocabulary.h"

namespace game {

// A parsed script: one step per command line, each with its line number and its text for the
// failure message. Every line is checked before the run starts, so a typo on the last line
// does not surface after minutes of play.
class Script {
 public:
  struct Line {
    int number;
    std::string source;  // the command as written, without its comment
    Step step;
  };

  // On a bad line returns nothing and `error` says "script line N: what is wrong".
  static std::optional<Script> Parse(const std::string& text, const ScriptVocabulary& vocabulary, std::string& error);
  // Reads the file ("-": standard input) and parses it; an unreadable file is an error too.
  static std::optional<Script> Load(const std::string& file, const ScriptVocabulary& vocabulary, std::string& error);
  // A script made in code rather than written: its lines are numbered from 1, their source empty.
  static Script Of(std::vector<Step> steps);

  const std::vector<Line>& lines() const { return lines_; }
  // What its `log` conditions look for.
  const std::vector<std::string>& logTexts() const { return logTexts_; }

 private:
  std::vector<Line> lines_;
  std::vector<std::string> logTexts_;
};

}  // namespace game
