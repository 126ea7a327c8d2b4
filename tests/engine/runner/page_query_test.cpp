#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/Options.h"
#include "main/PageQuery.h"

using game::PageQuery;

namespace {

using Words = std::vector<std::string>;

TEST(PageQuery, TheGamesKeysBecomeTheirOptions) {
  struct Case {
    std::string query;
    Words arguments;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"?", {}},
      {"?script=scripts/first.script", {"--script", "scripts/first.script"}},
      {"script=a.script", {"--script", "a.script"}},
      // Everything after the first = is the value, so an ads setting keeps its own.
      {"?ads=fill=0,delay=2.5&net=off", {"--ads", "fill=0,delay=2.5", "--net", "off"}},
      {"?ads=fill=1&ads=fill=0", {"--ads", "fill=1", "--ads", "fill=0"}},
      // A host's or a campaign's keys are not the game's.
      {"?utm_source=mail&script=a&fbclid=x1&&", {"--script", "a"}},
      {"?Script=a&scripts=b", {}},
      // Decoded as browsers encode: + a space, %XX a byte (a key too), a stray % kept.
      {"?script=my+scripts%2Fa%20b.script", {"--script", "my scripts/a b.script"}},
      {"?%6Eet=on", {"--net", "on"}},
      {"?ads=fill%3D0%2Cdelay%3D1", {"--ads", "fill=0,delay=1"}},
      {"?script=100%25&net=%zz%4", {"--script", "100%", "--net", "%zz%4"}},
      {"?net", {"--net", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(PageQuery::Arguments(c.query), c.arguments) << c.query;
}

// The page is checked as the command line is: a bad value gives the command line's error line.
TEST(PageQuery, BadValuesGiveTheCommandLinesErrors) {
  struct Case {
    std::string query;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"?net=maybe", "--net maybe: takes on or off"},
      {"?net", "--net : takes on or off"},
      {"?ads=fill", "--ads fill: 'fill' is not a key=value pair"},
      {"?script=a&ads=%3D3", "--ads =3: '=3' is not a key=value pair"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(game::Options::Parse(PageQuery::Arguments(c.query), error)) << c.query;
    EXPECT_EQ(error, c.error) << c.query;
  }
  std::string error;
  const auto options = game::Options::Parse(PageQuery::Arguments("?script=s&ads=fill=0&net=on"), error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->script, "s");
  EXPECT_EQ(options->ads.Get("fill"), "0");
  EXPECT_EQ(options->net, true);
}

}  // namespace
