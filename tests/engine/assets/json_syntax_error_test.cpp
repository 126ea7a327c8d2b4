// The error line of a JSON text that does not parse: where it stopped, what was expected there,
// and never the text itself (a settings file holds the publisher's keys).
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/JsonFile.h"

using engine::JsonFile;

namespace {

std::string ErrorOf(const std::string& text) {
  nlohmann::json parsed;
  std::string error;
  EXPECT_FALSE(JsonFile::Parse(text, parsed, error)) << text;
  return error;
}

TEST(JsonSyntaxError, TheLineGivesByteFieldLineColumnAndWhatWasExpected) {
  EXPECT_EQ(ErrorOf("{\"numberItem\": 6,\n \"sex\": Female}"),
            "malformed JSON at byte 27 in field 'sex' (line 2, column 9: expected a value (an object, a list, a string, "
            "a number, true, false or null))");
}

struct Broken {
  const char* what;
  std::string text;
  int line;
  int column;
  std::string expected;
};

// "SECRET" stands for text a file holds where it breaks; it never reaches the line.
const Broken kBroken[] = {
    {"control character in a string", "{\n  \"MaxSdkKey\": \"SECRET-KEY\x01-REST\"\n}", 2, 27,
     "expected a well-formed string (valid escapes and UTF-8, control characters written as escapes"},
    {"unknown escape", R"(["SECRET\q"])", 1, 10, "expected a well-formed string"},
    {"number beyond a double", R"({"speed": 1e999})", 1, 15, "expected a number a double can hold"},
    {"400 nines", "[" + std::string(400, '9') + "]", 1, 401, "expected a number a double can hold"},
    {"negative number beyond a double", R"({"speed": -1e400})", 1, 16, "expected a number a double can hold"},
    {"comma before the end of a list", R"({"corners": [1, 2,]})", 1, 19, "expected a value ("},
    {"comma before the end of an object", R"({"a": "SECRET",})", 1, 16, "expected a field name in double quotes)"},
    {"missing comma", R"({"a": "SECRET" "b": 2})", 1, 18, "expected ',' or '}'"},
    {"missing comma in a list", "[1 2]", 1, 4, "expected ',' or ']'"},
    {"missing colon", R"({"a" "SECRET"})", 1, 13, "expected ':' after the field name"},
    {"word that is no value", R"({"sex": SECRET})", 1, 9, "expected a value ("},
    {"misspelt literal", R"({"follow": ture})", 1, 13, "expected true, false or null"},
    {"number without its fraction", R"({"x": 1.})", 1, 9, "expected a well-formed number such as 12"},
    {"something after the value", R"({"a": "SECRET"} [])", 1, 17, "expected nothing more after the value"},
    {"list not closed", R"({"a": [1, 2)", 1, 12, "expected ',' or ']' before the end of the text"},
    {"string not closed", R"({"a": "SECRET)", 1, 14, "expected a well-formed string"},
    {"empty file", "", 1, 1, "expected a value (an object, a list, a string, a number, true, false or null) before the end"},
    {"after a byte order mark", "\xEF\xBB\xBF{,}", 1, 5, "expected a field name in double quotes or '}'"},
};

void PrintTo(const Broken& broken, std::ostream* out) { *out << broken.what; }

class JsonSyntaxErrorCase : public testing::TestWithParam<Broken> {};

TEST_P(JsonSyntaxErrorCase, SaysWhereAndWhatWasExpectedWithoutTheText) {
  const Broken& broken = GetParam();
  const std::string error = ErrorOf(broken.text);
  const std::string position = "(line " + std::to_string(broken.line) + ", column " + std::to_string(broken.column) + ": ";
  EXPECT_NE(error.find(position), std::string::npos) << error;
  EXPECT_NE(error.find(broken.expected), std::string::npos) << error;
  EXPECT_EQ(error.find("SECRET"), std::string::npos) << error;
  EXPECT_EQ(error.find("last read"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonSyntaxErrorCase, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<Broken>& info) {
                           std::string name;
                           for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(JsonSyntaxError, AFieldNameThatWouldBreakTheLineIsLeftOut) {
  const std::string error = ErrorOf(R"({"two\nlines": ture})");
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_EQ(error.find("in field"), std::string::npos) << error;
  EXPECT_NE(error.find("expected true, false or null"), std::string::npos) << error;
  EXPECT_EQ(ErrorOf("{\"" + std::string(100, 'k') + "\": ture}").find("in field"), std::string::npos)
      << "a field name too long for one line is left out";
}

}  // namespace
