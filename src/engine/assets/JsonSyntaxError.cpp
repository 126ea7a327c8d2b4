#include "engine/assets/JsonSyntaxError.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// The parser's number for a number too large for a double.
constexpr int kNumberOverflow = 406;
// A field path longer than this, or with a byte that is not printable, is left out of the line.
constexpr size_t kLongestShownField = 80;

// Follows a parse up to its error: where it stopped, why, and the keys of the objects open there.
class ParseFollower : public nlohmann::json_sax<nlohmann::json> {
 public:
  size_t stop() const { return stop_; }
  bool numberOverflowed() const { return numberOverflowed_; }

  // The keys of the objects open at the stop, joined with dots.
  std::string Field() const {
    std::string path;
    for (const std::string& key : keys_)
      if (!key.empty()) path += (path.empty() ? "" : ".") + key;
    return path;
  }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    keys_.emplace_back();
    return true;
  }
  bool key(string_t& name) override {
    keys_.back() = name;
    return true;
  }
  bool end_object() override {
    keys_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    keys_.emplace_back();
    return true;
  }
  bool end_array() override {
    keys_.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& failure) override {
    stop_ = position;
    numberOverflowed_ = failure.id == kNumberOverflow;
    return false;
  }

 private:
  std::vector<std::string> keys_;
  size_t stop_ = 0;
  bool numberOverflowed_ = false;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsStructural(char c) { return c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':'; }

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsNumber(std::string_view text) {
  size_t at = 0;
  auto digits = [&] {
    const size_t from = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at > from;
  };
  if (at < text.size() && text[at] == '-') ++at;
  if (at < text.size() && text[at] == '0')
    ++at;
  else if (!digits())
    return false;
  if (at < text.size() && text[at] == '.' && (++at, !digits())) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (!digits()) return false;
  }
  return at == text.size();
}

// One token of the text: a structural character, a string, a number, a literal, or bytes that
// are none of these.
struct Token {
  enum class Kind { Structural, String, Number, Literal, Other };
  Kind kind = Kind::Other;
  char first = 0;
  size_t end = 0;  // one past its last byte
  bool whole = false;
};

Token ReadToken(const std::string& text, size_t at) {
  Token token;
  token.first = text[at];
  if (IsStructural(token.first)) {
    token.kind = Token::Kind::Structural;
    token.end = at + 1;
    token.whole = true;
    return token;
  }
  if (token.first == '"') {
    token.kind = Token::Kind::String;
    token.end = text.size();
    bool control = false;
    for (size_t i = at + 1; i < text.size(); ++i) {
      control = control || static_cast<unsigned char>(text[i]) < 0x20;
      if (text[i] == '\\') {
        ++i;
      } else if (text[i] == '"') {
        token.end = i + 1;
        token.whole = !control;
        break;
      }
    }
    return token;
  }
  token.end = at + 1;
  while (token.end < text.size() && !IsSpace(text[token.end]) && !IsStructural(text[token.end]) &&
         text[token.end] != '"')
    ++token.end;
  const std::string_view word(text.data() + at, token.end - at);
  if (token.first == '-' || IsDigit(token.first)) {
    token.kind = Token::Kind::Number;
    token.whole = IsNumber(word);
  } else if (token.first == 't' || token.first == 'f' || token.first == 'n') {
    token.kind = Token::Kind::Literal;
    token.whole = word == "true" || word == "false" || word == "null";
  }
  return token;
}

// Walks the text's tokens from its start through the grammar, up to the token the parse
// failed in: the first that reaches past where the parser stopped, is not whole in itself, or
// is not allowed where it stands. The parser took the text before it, so the walk needs no
// more than a stack of the open lists and objects.
class GrammarWalk {
 public:
  GrammarWalk(const std::string& text, size_t stop) {
    const std::string_view byteOrderMark = "\xEF\xBB\xBF";
    size_t at = text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
    while (true) {
      while (at < text.size() && IsSpace(text[at])) ++at;
      if (at >= text.size()) return;
      const Token token = ReadToken(text, at);
      if (token.end > stop || !token.whole || !Allows(token)) {
        failed_ = token;
        return;
      }
      Take(token);
      at = token.end;
    }
  }

  // What the text needed in place of the failed token (or of the end of the text).
  std::string Expected(bool numberOverflowed) const {
    if (numberOverflowed) return "a number a double can hold (at most about 1.8e308)";
    const Token::Kind kind = failed_ ? failed_->kind : Token::Kind::Other;
    if (kind == Token::Kind::String && WantsString())
      return "a well-formed string (valid escapes and UTF-8, control characters written as escapes such as \\n or \\u0001)";
    if (kind == Token::Kind::Number && WantsValue()) return "a well-formed number such as 12, -0.5 or 1e3";
    if (kind == Token::Kind::Literal && WantsValue()) return "true, false or null";
    return Allowed();
  }

 private:
  // What the grammar allows next.
  enum class Next { Value, ValueOrArrayEnd, KeyOrObjectEnd, Key, Colon, CommaOrObjectEnd, CommaOrArrayEnd, End };

  bool WantsValue() const { return next_ == Next::Value || next_ == Next::ValueOrArrayEnd; }
  bool WantsString() const { return WantsValue() || next_ == Next::Key || next_ == Next::KeyOrObjectEnd; }

  bool Allows(const Token& token) const {
    if (token.kind == Token::Kind::String) return WantsString();
    if (token.kind != Token::Kind::Structural) return token.kind != Token::Kind::Other && WantsValue();
    switch (token.first) {
      case '{':
      case '[': return WantsValue();
      case '}': return next_ == Next::KeyOrObjectEnd || next_ == Next::CommaOrObjectEnd;
      case ']': return next_ == Next::ValueOrArrayEnd || next_ == Next::CommaOrArrayEnd;
      case ',': return next_ == Next::CommaOrObjectEnd || next_ == Next::CommaOrArrayEnd;
      default: return next_ == Next::Colon;
    }
  }

  void Take(const Token& token) {
    if (token.kind == Token::Kind::String && !WantsValue()) {  // a field name
      next_ = Next::Colon;
      return;
    }
    if (token.kind != Token::Kind::Structural) return AfterValue();
    switch (token.first) {
      case '{':
        openObjects_.push_back(true);
        next_ = Next::KeyOrObjectEnd;
        return;
      case '[':
        openObjects_.push_back(false);
        next_ = Next::ValueOrArrayEnd;
        return;
      case '}':
      case ']':
        openObjects_.pop_back();
        return AfterValue();
      case ',': next_ = openObjects_.back() ? Next::Key : Next::Value; return;
      default: next_ = Next::Value;
    }
  }

  void AfterValue() {
    next_ = openObjects_.empty() ? Next::End : openObjects_.back() ? Next::CommaOrObjectEnd : Next::CommaOrArrayEnd;
  }

  std::string Allowed() const {
    switch (next_) {
      case Next::Value: return "a value (an object, a list, a string, a number, true, false or null)";
      case Next::ValueOrArrayEnd: return "a value or ']'";
      case Next::KeyOrObjectEnd: return "a field name in double quotes or '}'";
      case Next::Key: return "a field name in double quotes";
      case Next::Colon: return "':' after the field name";
      case Next::CommaOrObjectEnd: return "',' or '}'";
      case Next::CommaOrArrayEnd: return "',' or ']'";
      case Next::End: return "nothing more after the value";
    }
    return "";
  }

  std::vector<bool> openObjects_;  // true for an object, false for a list
  Next next_ = Next::Value;
  std::optional<Token> failed_;
};

bool Shown(const std::string& field) {
  return !field.empty() && field.size() <= kLongestShownField &&
         std::all_of(field.begin(), field.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

}  // namespace

std::string JsonSyntaxError::Describe(const std::string& text) {
  ParseFollower follower;
  nlohmann::json::sax_parse(text, &follower);
  // The parser counts bytes from 1, and its stop is one past the end when the text ran out.
  const size_t offset = std::min(follower.stop() > 0 ? follower.stop() - 1 : 0, text.size());
  size_t line = 1;
  size_t lineStart = 0;
  for (size_t i = 0; i < offset; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  std::string expected = GrammarWalk(text, offset).Expected(follower.numberOverflowed());
  if (follower.stop() > text.size()) expected += " before the end of the text";

  std::string described = "malformed JSON at byte " + std::to_string(follower.stop());
  if (Shown(follower.Field())) described += " in field '" + follower.Field() + "'";
  return described + " (line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1) +
         ": expected " + expected + ")";
}

}  // namespace engine
