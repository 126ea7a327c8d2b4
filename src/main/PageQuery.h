#pragma once

#include <string>
#include <vector>

namespace game {

// The query of the page's address (`?script=scripts/first.script&ads=fill=0&net=off`) as the
// command-line words that ask the same (`--script scripts/first.script --ads fill=0 --net off`),
// for Options::Parse to check as it checks a command line. Only script, ads and net are the
// game's; other keys (a host's or a campaign's) are left alone. Values are decoded as browsers
// encode them: `+` is a space, `%XX` a byte, and a `%` not followed by two hex digits stays.
class PageQuery {
 public:
  static std::vector<std::string> Arguments(const std::string& query);
};

}  // namespace game
