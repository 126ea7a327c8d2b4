/*
 * Turns script text into a list of steps, stopping at the first bad line. Load reads the whole
 * text and hands it to Parse, which splits each line with ScriptArgs and has the vocabulary make
 * the step; Of skips both for steps built in code.
 */
#include "main/Script.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace game {

namespace {

std::string LineError(int number, const std::string& why) { return "script line " + std::to_string(number) + ": " + why; }

std::optional<std::string> ReadAll(const std::string& file, std::string& error) {
  std::ostringstream text;
  if (file == "-") {
    text << std::cin.rdbuf();
    return text.str();
  }
  std::ifstream in(file, std::ios::binary);
  // Opening a folder as a stream can succeed on Linux, so it is tested apart from a failed open.
  if (!in || std::filesystem::is_directory(file)) {
    error = "cannot read script " + file + ": " + (in ? "it is a folder" : std::strerror(errno));
    return std::nullopt;
  }
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::optional<Script> Script::Parse(const std::string& text, const ScriptVocabulary& vocabulary, std::string& error) {
  Script script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::string why;
    const auto words = ScriptArgs::Split(line, why);
    if (!words) {
      error = LineError(number, why);
      return std::nullopt;
    }
    if (words->empty()) continue;
    auto step = vocabulary.ParseCommand(*words);
    if (!step) {
      error = LineError(number, words->Source() + ": " + step.error);
      return std::nullopt;
    }
    script.lines_.push_back({number, words->Source(), std::move(*step.value)});
    script.logTexts_.insert(script.logTexts_.end(), step.logTexts.begin(), step.logTexts.end());
  }
  return script;
}

std::optional<Script> Script::Load(const std::string& file, const ScriptVocabulary& vocabulary, std::string& error) {
  const auto text = ReadAll(file, error);
  if (!text) return std::nullopt;
  return Parse(*text, vocabulary, error);
}

Script Script::Of(std::vector<Step> steps) {
  Script script;
  // The number is taken before the push: the first step finds 0 lines and gets 1.
  for (auto& step : steps) script.lines_.push_back({int(script.lines_.size()) + 1, "", std::move(step)});
  return script;
}

}  // namespace game
