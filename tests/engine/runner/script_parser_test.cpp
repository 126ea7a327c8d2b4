/*
 * Checks script text on its way to becoming steps: a line is split into words, the first word
 * picks a command from a vocabulary, and that command accepts or refuses the rest. The splitter is
 * tested by itself first. The parser tests then fill a vocabulary with the program's own words,
 * without which each command would be unknown. Errors come back in a string the caller passes in,
 * and a script's errors add the line number. No step is run here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/Script.h"
#include "main/ScriptArgs.h"
#include "main/Program.h"
#include "main/ScriptVocabulary.h"

using game::Script;
using game::ScriptArgs;
using game::ScriptVocabulary;

namespace {

// A failed split marks the test as failed but returns the words of an empty line, so callers never
// read an empty optional. ASSERT_TRUE can't be used, as it needs a function that returns void.
ScriptArgs Split(const std::string& line) {
  std::string error;
  auto words = ScriptArgs::Split(line, error);
  EXPECT_TRUE(words) << error;
  return words ? *words : *ScriptArgs::Split("", error);
}

// Drops the information whether a word was quoted; tests that need it ask the word itself.
std::vector<std::string> Texts(const ScriptArgs& words) {
  std::vector<std::string> texts;
  for (size_t i = 0; i < words.size(); ++i) texts.push_back(words.text(i));
  return texts;
}

TEST(ScriptArgs, SplitsWordsQuotesAndComments) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(Texts(Split("  wait\t2.5  ")), (Words{"wait", "2.5"}));
  // The first # that begins a word ends the line, so the second one is just part of the comment.
  EXPECT_EQ(Texts(Split("wait 1 # settle # twice")), (Words{"wait", "1"}));
  EXPECT_EQ(Texts(Split("# only a comment")), Words{});
  // Inside quotes a backslash keeps the next quote from closing the word, and # is ordinary text.
  // The # after the closing quote begins a comment again.
  EXPECT_EQ(Texts(Split(R"(pref-set Name "Ann \"A\" #1" # who)")), (Words{"pref-set", "Name", R"(Ann "A" #1)"}));
  // This is a raw string, so the splitter sees two backslashes and turns them into one.
  EXPECT_EQ(Texts(Split(R"(pref-set Path "C:\\games")")), (Words{"pref-set", "Path", R"(C:\games)"}));
  // A pair of quotes with nothing between them is still a word, which lets a script store an empty
  // text.
  EXPECT_EQ(Texts(Split(R"(pref-set Empty "")")), (Words{"pref-set", "Empty", ""}));
  EXPECT_EQ(Texts(Split("log a#b")), (Words{"log", "a#b"})) << "a # inside a word is part of it";
  // Quoting is remembered because it changes the meaning: a quoted 4 is text and not a number.
  EXPECT_TRUE(Split(R"(x "q")").word(1).quoted);
  EXPECT_FALSE(Split("x q").word(1).quoted);
}

TEST(ScriptArgs, TextKeepsTheSpacingOfAFreeText) {
  // From(1) drops the command word. The rest keeps its inner spacing, three spaces included, but
  // loses the comment and the blanks before it.
  EXPECT_EQ(Split("log Level   3  complete  # note").From(1).Text(), "Level   3  complete");
  // A single quoted word gives its contents, so blanks at the ends survive only in quotes.
  EXPECT_EQ(Split(R"(log "  padded ")").From(1).Text(), "  padded ");
  EXPECT_EQ(Split("log a b c").From(1).WithoutLast().Text(), "a b");
  EXPECT_EQ(Split("  wait 1   # why ").Source(), "wait 1");
}

TEST(ScriptArgs, NumbersAreUnquotedAndWhole) {
  // Word 0 is x, so 2.5 is word 1 and 12abc is word 7. 1e400 is beyond the range of a double,
  // which ends near 1.8e308, and 12abc has letters left over, so both give no number.
  const ScriptArgs words = Split(R"(x 2.5 +3 "4" 7 -1 1e400 12abc)");
  EXPECT_EQ(words.Number(1), 2.5);
  EXPECT_EQ(words.Number(2), 3.0);
  EXPECT_EQ(words.Number(3), std::nullopt);
  EXPECT_EQ(words.Integer(4), 7);
  // 2.5 is a number but not a whole one.
  EXPECT_EQ(words.Integer(1), std::nullopt);
  EXPECT_EQ(words.Number(5), -1.0);
  EXPECT_EQ(words.Number(6), std::nullopt);
  EXPECT_EQ(words.Number(7), std::nullopt);
  // An index past the last word gives no number instead of failing.
  EXPECT_EQ(words.Number(99), std::nullopt);
}

TEST(ScriptArgs, UnclosedOrRunOnQuotesAreErrors) {
  std::string error;
  EXPECT_FALSE(ScriptArgs::Split(R"(log "open)", error));
  EXPECT_EQ(error, "a quote is not closed");
  // Refused instead of being read as the one word ab or as two words.
  EXPECT_FALSE(ScriptArgs::Split(R"(log "a"b)", error));
  EXPECT_EQ(error, "a closing quote must end its word");
}

class ScriptParse : public ::testing::Test {
 protected:
  ScriptParse() {
    game::Program::RegisterScriptWords(vocabulary);
  }
  // The message goes to the fixture's member, where the test reads it after a failed parse.
  std::optional<Script> Parse(const std::string& text) { return Script::Parse(text, vocabulary, error); }

  ScriptVocabulary vocabulary;
  std::string error;
};

TEST_F(ScriptParse, KeepsLineNumbersAcrossCommentsAndBlankLines) {
  const auto script = Parse("# header\n\nwait 1\n   \n  # indented comment\nexpect scene Loading  # why\r\nquit");
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->lines().size(), 3u);
  EXPECT_EQ(script->lines()[0].number, 3);
  EXPECT_EQ(script->lines()[0].source, "wait 1");
  EXPECT_EQ(script->lines()[1].number, 6);
  EXPECT_EQ(script->lines()[1].source, "expect scene Loading");
  EXPECT_EQ(script->lines()[2].number, 7);
}

TEST_F(ScriptParse, EveryDocumentedWordParses) {
  const auto script = Parse(R"(wait 0.5
wait-until scene Map
wait-until log Level complete 5
expect active ButtonMap
expect inactive Popup
expect tappable ButtonPlay
expect text TxtLevel Level 3
expect pref CurrentLevel 3
expect pref SkinFemale "vay2"
expect nopref Tutorial
expect level 3
expect situation 2
expect framed
tap ButtonPlay
drop Dress1
pause
resume
network off
ads fill=0,latency=2
close-ad
clock +24
pref-set CurrentLevel 4
pref-set SkinFemale "vay2"
pref-delete CurrentLevel
screenshot end.png
size 1080x2400
state end.json
quit)");
  ASSERT_TRUE(script) << error;
  // One entry for each line of the text above, so a line added there raises this number too.
  EXPECT_EQ(script->lines().size(), 28u);
}

TEST_F(ScriptParse, BadLinesNameTheirLineAndWhatIsWrong) {
  struct Case {
    std::string text;
    std::string error;
  };
  // A message is made of the line number, the line's source and the reason. An unclosed quote
  // gives no source, since the line couldn't be split. 2147483648 is one above the largest int and
  // is refused with the range instead of being stored as a decimal.
  const std::vector<Case> cases = {
      {"wait 1\nfly away", "script line 2: fly away: unknown command 'fly'"},
      {"\n\nexpect sky blue", "script line 3: expect sky blue: unknown condition 'sky'"},
      {"expect", "script line 1: expect: a condition is missing"},
      {"wait", "script line 1: wait: expected wait SECONDS"},
      {"wait -1", "script line 1: wait -1: expected wait SECONDS"},
      {"wait soon", "script line 1: wait soon: expected wait SECONDS"},
      {"wait 1 2", "script line 1: wait 1 2: expected wait SECONDS"},
      {"pause now", "script line 1: pause now: expected pause alone"},
      {"network maybe", "script line 1: network maybe: expected network on|off"},
      {"ads fill", "script line 1: ads fill: expected ads key=value,... ('fill' is not a key=value pair)"},
      {"ads", "script line 1: ads: expected ads key=value,... (no settings)"},
      {"clock 24h", "script line 1: clock 24h: expected clock +HOURS"},
      {"pref-set Name vay2", "script line 1: pref-set Name vay2: expected pref-set KEY INT|DECIMAL|\"STRING\""},
      {"pref-set Coins", "script line 1: pref-set Coins: expected pref-set KEY INT|DECIMAL|\"STRING\""},
      {"pref-set Coins 2147483648",
       "script line 1: pref-set Coins 2147483648: 2147483648 is out of the int range (-2147483648 to 2147483647)"},
      {"pref-set Coins -2147483649",
       "script line 1: pref-set Coins -2147483649: -2147483649 is out of the int range (-2147483648 to 2147483647)"},
      {"expect pref Coins 99999999999",
       "script line 1: expect pref Coins 99999999999: 99999999999 is out of the int range (-2147483648 to 2147483647)"},
      {"pref-delete", "script line 1: pref-delete: expected pref-delete KEY"},
      {"expect event", "script line 1: expect event: expected event NAME [KEY=VALUE...]"},
      {"expect event replay level", "script line 1: expect event replay level: expected event NAME [KEY=VALUE...], not 'level'"},
      {"state", "script line 1: state: expected state FILE"},
      {"size 1080", "script line 1: size 1080: expected size WIDTHxHEIGHT in pixels, each 1 to 8192, e.g. 1080x1920"},
      {"size 0x1920", "script line 1: size 0x1920: expected size WIDTHxHEIGHT in pixels, each 1 to 8192, e.g. 1080x1920"},
      {"size 1080x1920 2", "script line 1: size 1080x1920 2: expected size WIDTHxHEIGHT in pixels, each 1 to 8192, e.g. 1080x1920"},
      {"expect framed now", "script line 1: expect framed now: expected framed alone"},
      {"expect scene", "script line 1: expect scene: expected scene NAME"},
      {"expect active A B", "script line 1: expect active A B: expected active NAME"},
      {"expect level three", "script line 1: expect level three: expected level NUMBER"},
      {"expect log", "script line 1: expect log: expected log TEXT"},
      {"wait 1\nlog \"open", "script line 2: a quote is not closed"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Parse(c.text)) << c.text;
    // Compared whole, so a change in the wording of a usage text has to be made here as well.
    EXPECT_EQ(error, c.error);
  }
}

// The last word of wait-until is its timeout only when the words before it still make a
// condition, so a condition that ends in a number keeps it.
TEST_F(ScriptParse, WaitUntilTakesATrailingTimeoutOnlyWhenTheConditionIsWhole) {
  // Without the 5, "pref Coins" is no condition, so the 5 is its value. In the next line "pref
  // Coins 5" is whole without the 10, which becomes the timeout.
  EXPECT_TRUE(Parse("wait-until pref Coins 5"));
  EXPECT_TRUE(Parse("wait-until pref Coins 5 10"));
  EXPECT_TRUE(Parse("wait-until level 3"));
  EXPECT_TRUE(Parse("wait-until level 3 2"));
  // Taking 1 as the timeout leaves "level 3 2", which is still no condition, and only one word can
  // be split off.
  EXPECT_FALSE(Parse("wait-until level 3 2 1"));
  EXPECT_EQ(error, "script line 1: wait-until level 3 2 1: expected level NUMBER");
}

TEST_F(ScriptParse, RegisteringAWordAgainReplacesIt) {
  int parsed = 0;
  vocabulary.AddCommand("tap", [&parsed](const ScriptArgs& args, const ScriptVocabulary&) {
    ++parsed;
    // The arguments don't include the command word, so "tap ButtonPlay" arrives with a size of 1.
    if (args.size() != 1) return game::Parsed<game::Step>::Error("expected tap NAME");
    // Parsing only builds this step; it would run later, with a session.
    return game::Parsed<game::Step>::Ok([](game::ScriptSession&) { return game::StepResult::Next(); });
  });
  EXPECT_TRUE(Parse("tap ButtonPlay"));
  EXPECT_FALSE(Parse("tap"));
  EXPECT_EQ(error, "script line 1: tap: expected tap NAME");
  // Both lines reached the new function, the refused one too, so nothing of the earlier "tap"
  // answered.
  EXPECT_EQ(parsed, 2);
}

TEST_F(ScriptParse, AnUnreadableFileIsAnError) {
  EXPECT_FALSE(Script::Load("/no/such/script.txt", vocabulary, error));
  EXPECT_EQ(error, "cannot read script /no/such/script.txt: No such file or directory");
  // The path exists, so the system's reason for a missing file wouldn't fit; a folder gets its own
  // message.
  EXPECT_FALSE(Script::Load("/", vocabulary, error));
  EXPECT_EQ(error, "cannot read script /: it is a folder");
}

}  // namespace
