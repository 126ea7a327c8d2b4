/*
 * Converts a page query into option and value words. Arguments cuts the text at each '&', splits
 * each piece at its first '=', and only then decodes, so an encoded '&' or '=' stays inside its
 * value.
 */
#include "main/PageQuery.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace game {

namespace {

constexpr std::array<const char*, 3> kKeys = {"script", "ads", "net"};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

std::string Decode(const std::string& text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    // The bound makes sure that two characters follow the '%'. For "%41" the digits 4 and 1 give
    // 65, the letter A.
    const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
    if (low >= 0) {
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

bool IsOurs(const std::string& key) {
  for (const char* ours : kKeys)
    if (key == ours) return true;
  return false;
}

}  // namespace

std::vector<std::string> PageQuery::Arguments(const std::string& query) {
  std::vector<std::string> arguments;
  const std::string text = !query.empty() && query[0] == '?' ? query.substr(1) : query;
  size_t start = 0;
  // A start equal to the size gives one last empty piece, whose key is not ours, and then the loop
  // ends.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('&', start), text.size());
    const std::string pair = text.substr(start, end - start);
    const size_t equals = pair.find('=');
    const std::string key = Decode(pair.substr(0, equals));
    if (IsOurs(key)) {
      arguments.push_back("--" + key);
      // A key without '=' still gets an empty value, so that words stay in pairs for
      // Options::Parse.
      arguments.push_back(equals == std::string::npos ? "" : Decode(pair.substr(equals + 1)));
    }
    start = end + 1;
  }
  return arguments;
}

}  // namespace game
