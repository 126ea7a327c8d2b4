/*
 * Checks that argument lists turn into option values or into a one-line error, without starting
 * the program. A small helper calls the parser and passes the error text on to callers that ask
 * for it. The tests go from defaults through a complete set of options to merging and refusals,
 * and the last one checks how environment variables decide the data folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "main/Options.h"
#include "main/ProgramPaths.h"

using game::Options;

namespace {

std::optional<Options> Parse(const std::vector<std::string>& args, std::string* error = nullptr) {
  std::string why;
  auto options = Options::Parse(args, why);
  // Copied whether or not parsing worked; callers that only want the options leave the pointer
  // null.
  if (error) *error = why;
  return options;
}

TEST(ProgramOptions, DefaultsWithoutArguments) {
  const auto options = Parse({});
  ASSERT_TRUE(options);
  EXPECT_FALSE(options->headless);
  EXPECT_DOUBLE_EQ(options->fixedDt, 1.0 / 60.0);
  EXPECT_DOUBLE_EQ(options->seconds, 10);
  EXPECT_TRUE(options->dataDir.empty());
  EXPECT_TRUE(options->assets.empty());
  // None of these may look set when its argument is absent.
  EXPECT_FALSE(options->script || options->state || options->screenshot || options->net || options->size ||
               options->frameStats);
  EXPECT_TRUE(options->ads.values().empty());
  EXPECT_EQ(options->renderer, engine::RendererPreference::Auto);
}

TEST(ProgramOptions, ReadsEveryOption) {
  // A lone "-" is accepted as the script's value although it begins with a dash. The order of the
  // options here differs from the order of the checks, as each value belongs to the name before
  // it.
  const auto options = Parse({"--headless", "--fixed-dt", "0.05", "--data-dir", "d", "--assets", "a", "--script", "-",
                              "--seconds", "600", "--state", "s.json", "--screenshot", "p.png", "--net", "off", "--ads",
                              "fill=0,delay=2.5", "--size", "1080x2400", "--renderer", "software", "--frame-stats",
                              "f.json"});
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->headless);
  EXPECT_DOUBLE_EQ(options->fixedDt, 0.05);
  EXPECT_EQ(options->dataDir, "d");
  EXPECT_EQ(options->assets, "a");
  EXPECT_EQ(options->script, "-");
  EXPECT_DOUBLE_EQ(options->seconds, 600);
  EXPECT_EQ(options->state, "s.json");
  EXPECT_EQ(options->screenshot, "p.png");
  EXPECT_EQ(options->net, false);
  EXPECT_EQ(options->ads.Get("fill"), "0");
  EXPECT_EQ(options->ads.Get("delay"), "2.5");
  // Must hold a value before the two checks below look inside it.
  ASSERT_TRUE(options->size);
  EXPECT_EQ(options->size->width, 1080);
  EXPECT_EQ(options->size->height, 2400);
  EXPECT_EQ(options->renderer, engine::RendererPreference::Software);
  EXPECT_EQ(options->frameStats, "f.json");
}

TEST(ProgramOptions, RendererTakesEachOfItsWords) {
  EXPECT_EQ(Parse({"--renderer", "auto"})->renderer, engine::RendererPreference::Auto);
  // The word on the command line and the enumerator differ: "gl" selects Accelerated.
  EXPECT_EQ(Parse({"--renderer", "gl"})->renderer, engine::RendererPreference::Accelerated);
  EXPECT_EQ(Parse({"--renderer", "software"})->renderer, engine::RendererPreference::Software);
}

TEST(ProgramOptions, RepeatedAdsMergeKeyByKey) {
  // The second --ads overrides only the keys it names: fill goes from 1 to 0, while delay keeps
  // the 2 from the first.
  const auto options = Parse({"--ads", "fill=1,delay=2", "--ads", "fill=0"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->ads.Get("fill"), "0");
  EXPECT_EQ(options->ads.Get("delay"), "2");
}

TEST(ProgramOptions, HelpAndVersionAreRequests) {
  // A request for help is a successful parse with a flag set, not an error, so the result can be
  // read directly.
  EXPECT_TRUE(Parse({"--help"})->help);
  EXPECT_TRUE(Parse({"-h"})->help);
  EXPECT_TRUE(Parse({"--version"})->version);
}

TEST(ProgramOptions, BadOptionsSayWhichAndWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Several expected texts are only the start of the reason. "-0.1" gets the range message, which
  // shows that a value with a leading dash is taken as a value and not as an unknown option. "inf"
  // is refused as no number, though the C library's number parsing would accept it. Renderer words
  // are case-sensitive, so "GL" fails where "gl" works.
  const std::vector<Case> cases = {
      {{"--window"}, "unknown option '--window'"},
      {{"--headless", "extra"}, "unknown option 'extra'"},
      {{"--fixed-dt"}, "--fixed-dt needs a value"},
      {{"--fixed-dt", "0"}, "--fixed-dt 0: needs a number of seconds above 0"},
      {{"--fixed-dt", "-0.1"}, "--fixed-dt -0.1: needs a number of seconds above 0"},
      {{"--fixed-dt", "1/60"}, "--fixed-dt 1/60: needs a number"},
      {{"--seconds", "ten"}, "--seconds ten: needs a number of seconds, 0 or more"},
      {{"--seconds", "inf"}, "--seconds inf: needs a number"},
      {{"--net", "maybe"}, "--net maybe: takes on or off"},
      {{"--ads", "fill"}, "--ads fill: 'fill' is not a key=value pair"},
      {{"--ads", "=3"}, "--ads =3: '=3' is not a key=value pair"},
      {{"--script"}, "--script needs a value"},
      {{"--size", "1080"}, "--size 1080: needs WIDTHxHEIGHT in pixels"},
      {{"--size", "0x1920"}, "--size 0x1920: needs WIDTHxHEIGHT"},
      {{"--size", "1080x99999"}, "--size 1080x99999: needs WIDTHxHEIGHT"},
      {{"--size", "-5x10"}, "--size -5x10: needs WIDTHxHEIGHT"},
      {{"--size", "10x10x10"}, "--size 10x10x10: needs WIDTHxHEIGHT"},
      {{"--size", "x"}, "--size x: needs WIDTHxHEIGHT"},
      {{"--renderer", "vulkan"}, "--renderer vulkan: takes auto, gl or software"},
      {{"--renderer", "GL"}, "--renderer GL: takes auto, gl or software"},
      {{"--frame-stats"}, "--frame-stats needs a value"},
  };
  for (const auto& c : cases) {
    std::string error;
    // The first argument labels a failure, so each case needs at least one.
    EXPECT_FALSE(Parse(c.args, &error)) << c.args[0];
    // Looks for the text anywhere in the message, so a case may leave out the tail: "needs
    // WIDTHxHEIGHT" also matches when "in pixels" follows.
    EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
  }
}

// Zero is a valid length for a run, unlike for --fixed-dt, where a step of zero would never move
// time forward.
TEST(ProgramOptions, SecondsMayBeZero) {
  const auto options = Parse({"--seconds", "0"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->seconds, 0);
}

// The saved data follows the desktop's convention: XDG_DATA_HOME, else ~/.local/share.
TEST(ProgramPaths, DataDirFollowsTheDesktopConvention) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/xdg/data", 1);
  EXPECT_EQ(game::ProgramPaths::DefaultDataDir(), "/xdg/data/storypick");
  // An empty variable counts as unset, so the folder is built from HOME instead. The program's own
  // folder name is added in both cases.
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(game::ProgramPaths::DefaultDataDir(), "/home/player/.local/share/storypick");
}

}  // namespace
