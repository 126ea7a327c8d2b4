/*
 * Splits a script line into words and reads them back as text or numbers. Split records each
 * word's text and its place in the line; the line and the word list are shared, so From and
 * WithoutLast make cheap views that only move the bounds. Text and Source go back to the line
 * itself, which keeps the spacing as written.
 */
#include "main/ScriptArgs.h"

#include <charconv>

#include "engine/core/DecimalText.h"

namespace game {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads the quoted word starting at line[at] == '"'; returns the index after its closing quote.
std::optional<size_t> ReadQuoted(const std::string& line, size_t at, std::string& text) {
  for (size_t i = at + 1; i < line.size(); ++i) {
    if (line[i] == '"') return i + 1;
    // A backslash before any other character stays as it is: "a\b" keeps its backslash.
    if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
    text += line[i];
  }
  return std::nullopt;
}

}  // namespace

std::optional<ScriptArgs> ScriptArgs::Split(const std::string& line, std::string& error) {
  auto words = std::make_shared<std::vector<Word>>();
  size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    // Looked at only where a word may start, so `a#b` is one word while `a #b` is `a` and a
    // comment.
    if (line[i] == '#') break;
    Word word;
    word.begin = i;
    if (line[i] == '"') {
      const auto after = ReadQuoted(line, i, word.text);
      if (!after) {
        error = "a quote is not closed";
        return std::nullopt;
      }
      if (*after < line.size() && !IsBlank(line[*after]) && line[*after] != '#') {
        error = "a closing quote must end its word";
        return std::nullopt;
      }
      word.quoted = true;
      i = *after;
    } else {
      while (i < line.size() && !IsBlank(line[i])) word.text += line[i++];
    }
    word.end = i;
    words->push_back(std::move(word));
  }
  // Cut at the comment but not at the front, so the words' begin and end still fit the kept line.
  auto kept = std::make_shared<const std::string>(line.substr(0, i));
  const size_t count = words->size();
  return ScriptArgs(std::move(kept), std::move(words), 0, count);
}

std::string ScriptArgs::Text() const {
  if (empty()) return "";
  if (size() == 1 && word(0).quoted) return word(0).text;
  return line_->substr(word(0).begin, word(size() - 1).end - word(0).begin);
}

std::string ScriptArgs::Source() const {
  const auto begin = line_->find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  return line_->substr(begin, line_->find_last_not_of(" \t\r") - begin + 1);
}

std::optional<double> ScriptArgs::Number(size_t index) const {
  if (index >= size() || word(index).quoted) return std::nullopt;
  const std::string& digits = text(index);
  // A leading plus is dropped first, so `+24` reads as 24.
  return engine::DecimalText::ReadDouble(std::string_view(digits).substr(digits.starts_with('+') ? 1 : 0));
}

std::optional<int> ScriptArgs::Integer(size_t index) const {
  if (index >= size() || word(index).quoted) return std::nullopt;
  const std::string& digits = text(index);
  int value = 0;
  const auto [stop, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole word must be used up: `5x` stops at the x and gives nothing, as does a number too
  // large for an int.
  if (failure != std::errc() || stop != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return value;
}

}  // namespace game
