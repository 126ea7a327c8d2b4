#pragma once

#include <string>

namespace engine {

// The error line of a JSON text that does not parse, in our own words:
//
//   malformed JSON at byte 57 in field 'numberItem' (line 3, column 17: expected ',' or '}')
//
// The byte is where the parser stopped (counted from 1), the field the keys of the objects
// open there, and the end says what the text needed at that point. It never quotes the text
// itself: a settings file holds the publisher's keys, and a broken one must not put them in
// the log.
class JsonSyntaxError {
 public:
  // The line for `text`, which failed to parse.
  static std::string Describe(const std::string& text);
};

}  // namespace engine
