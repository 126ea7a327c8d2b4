#pragma once

#include <string>

namespace sdk {

// The address of an analytics collector, as the settings give it: http:// or https://, a host
// (a name, or an address, an IPv6 one in brackets), an optional port from 1 to 65535, then an
// optional path and query of visible ASCII characters. No fragment and no user name: nothing
// the request would not carry, and no credentials in a file that ships with the game.
class CollectorAddress {
 public:
  static bool IsWellFormed(const std::string& address);
};

}  // namespace sdk
