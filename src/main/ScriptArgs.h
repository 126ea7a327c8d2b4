#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The words of a script line, or a run of them: split on blanks, a double-quoted word kept whole
// (with \" and \\ inside), and everything from an unquoted # on dropped as a comment.
class ScriptArgs {
 public:
  struct Word {
    std::string text;  // unquoted
    bool quoted = false;
    size_t begin = 0;  // where the word stands in the line, quotes included
    size_t end = 0;
  };

  // Null with `error` set for an unterminated quote.
  static std::optional<ScriptArgs> Split(const std::string& line, std::string& error);

  size_t size() const { return last_ - first_; }
  bool empty() const { return size() == 0; }
  const Word& word(size_t index) const { return (*words_)[first_ + index]; }
  const std::string& text(size_t index) const { return word(index).text; }
  // The words from `index` on.
  ScriptArgs From(size_t index) const { return ScriptArgs(line_, words_, first_ + index, last_); }
  ScriptArgs WithoutLast() const { return ScriptArgs(line_, words_, first_, last_ - 1); }
  // The words as written, from the first to the last, for a free text such as a log line: the
  // spacing between the words is kept; a single quoted word gives its unquoted text.
  std::string Text() const;
  // The line these words came from, without its comment, trimmed.
  std::string Source() const;

  // An unquoted number, or nothing.
  std::optional<double> Number(size_t index) const;
  // An unquoted whole number that fits an int, or nothing.
  std::optional<int> Integer(size_t index) const;

 private:
  ScriptArgs(std::shared_ptr<const std::string> line, std::shared_ptr<const std::vector<Word>> words, size_t first, size_t last)
      : line_(std::move(line)), words_(std::move(words)), first_(first), last_(last) {}

  std::shared_ptr<const std::string> line_;
  std::shared_ptr<const std::vector<Word>> words_;
  size_t first_;
  size_t last_;
};

}  // namespace game
