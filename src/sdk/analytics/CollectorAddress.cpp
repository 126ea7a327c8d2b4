/*
 * Checks an address by its characters alone, looking nothing up. IsWellFormed cuts off the scheme,
 * splits the rest into authority and path, and lets the small predicates judge each piece.
 */
#include "sdk/analytics/CollectorAddress.h"

#include <algorithm>
#include <cctype>

namespace sdk {

namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char c) { return std::tolower(static_cast<unsigned char>(c)) == wanted; });
}

bool AllOf(const std::string& text, bool (*allowed)(char)) { return std::all_of(text.begin(), text.end(), allowed); }

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }
bool IsIpv6Char(char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsPathChar(char c) { return c > ' ' && c < 127 && c != '#'; }

// Bracketed hosts have only their characters checked, not the grouping. "[]" is too short for that
// branch and then fails as a name.
bool IsHost(const std::string& host) {
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') return AllOf(host.substr(1, host.size() - 2), IsIpv6Char);
  return !host.empty() && host.front() != '.' && host.front() != '-' && AllOf(host, IsNameChar);
}

bool IsPort(const std::string& port) {
  // The length and digit tests come first so that std::stoi can neither throw nor overflow.
  return !port.empty() && port.size() <= 5 && AllOf(port, IsDigit) && std::stoi(port) >= 1 && std::stoi(port) <= 65535;
}

// "host", "host:port", "[::1]:port".
bool IsAuthority(const std::string& authority) {
  const auto colon = authority.rfind(':');
  // A colon with a bracket after it belongs to the IPv6 host: "[::1]" has no port, "[::1]:80" has
  // port 80.
  const bool hasPort = colon != std::string::npos && authority.find(']', colon) == std::string::npos;
  if (!hasPort) return IsHost(authority);
  return IsHost(authority.substr(0, colon)) && IsPort(authority.substr(colon + 1));
}

}  // namespace

bool CollectorAddress::IsWellFormed(const std::string& address) {
  size_t start = 0;
  if (StartsWithNoCase(address, "http://"))
    start = 7;
  else if (StartsWithNoCase(address, "https://"))
    start = 8;
  else
    return false;
  const std::string rest = address.substr(start);
  // For a rest of "a:80/x" the cut is at 4, giving "a:80" and "/x".
  const auto pathStart = rest.find_first_of("/?");
  const std::string authority = rest.substr(0, pathStart);
  const std::string path = pathStart == std::string::npos ? "" : rest.substr(pathStart);
  return IsAuthority(authority) && AllOf(path, IsPathChar);
}

}  // namespace sdk
