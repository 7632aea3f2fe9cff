// The job-script parser: words, quotes, comments, and the faults it refuses with a line.
#include "JobScript.h"

#include <gtest/gtest.h>

namespace velbatch {
namespace {

using Words = std::vector<std::string>;

std::vector<Words> WordsOf(std::string_view script) {
  const ParsedScript parsed = ParseJobScript(script);
  if (!parsed) {
    ADD_FAILURE() << "refused at line " << parsed.Fault().line << ": " << parsed.Fault().message;
    return {};
  }
  std::vector<Words> words;
  for (const ScriptCommand& command : *parsed) words.push_back(command.words);
  return words;
}

struct Split {
  const char* name;
  std::string_view script;
  std::vector<Words> expected;
  friend void PrintTo(const Split& param, std::ostream* os) { *os << param.name; }
};

class JobScriptSplit : public ::testing::TestWithParam<Split> {};

TEST_P(JobScriptSplit, GivesTheWordsOfEachLine) { EXPECT_EQ(WordsOf(GetParam().script), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, JobScriptSplit,
    ::testing::Values(
        Split{"Blanks", " press\t _BtnAddFile  \n", {{"press", "_BtnAddFile"}}},
        Split{"QuotedBlanks", "choose \"My Parts/a b.VELPart\" c\n", {{"choose", "My Parts/a b.VELPart", "c"}}},
        Split{"QuotedPartsJoin", "format ab\"c d\"e", {{"format", "abc de"}}},
        Split{"EmptyQuotes", "format \"\"", {{"format", ""}}},
        Split{"BackslashIsOrdinary", "choose C:\\parts\\a.VELPart \"D:\\x y\\\"", {{"choose", "C:\\parts\\a.VELPart", "D:\\x y\\"}}},
        Split{"CommentsAndBlankLines", "# a comment\n  #press x\n\n   \npress y\n", {{"press", "y"}}},
        Split{"HashLaterIsAWord", "choose a #b", {{"choose", "a", "#b"}}},
        Split{"QuotedHashIsNoComment", "\"#x\" y", {{"#x", "y"}}},
        Split{"CrLf", "press a\r\nok\r\n", {{"press", "a"}, {"ok"}}},
        Split{"NonAscii", "choose /t/Été/Ключ/図面.VELDrawing", {{"choose", "/t/Été/Ключ/図面.VELDrawing"}}},
        Split{"Empty", "", {}},
        Split{"ByteOrderMarkAtTheStart", "\xEF\xBB\xBFpress a\n", {{"press", "a"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JobScript, KeepsTheLineOfEachCommand) {
  const auto commands = *ParseJobScript("# head\n\npress a\n\nok\n");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[1].line, 5);
}

struct Fault {
  const char* name;
  std::string_view script;
  int line;
  const char* says;
  friend void PrintTo(const Fault& param, std::ostream* os) { *os << param.name; }
};

class JobScriptFault : public ::testing::TestWithParam<Fault> {};

TEST_P(JobScriptFault, IsRefusedWithItsLine) {
  const ParsedScript parsed = ParseJobScript(GetParam().script);
  ASSERT_FALSE(parsed);
  const ScriptError& error = parsed.Fault();
  EXPECT_EQ(error.line, GetParam().line);
  EXPECT_NE(error.message.find(GetParam().says), std::string::npos) << error.message;
}

using namespace std::string_view_literals;
INSTANTIATE_TEST_SUITE_P(
    Cases, JobScriptFault,
    ::testing::Values(Fault{"Nul", "press a\nok\0x\n"sv, 2, "NUL"},
                      Fault{"NulInComment", "# a\0b"sv, 1, "NUL"},
                      Fault{"InvalidUtf8", "press a\n\nchoose \xC3(\n", 3, "UTF-8"},
                      Fault{"OverlongUtf8", "choose \xC0\xAF", 1, "UTF-8"},
                      Fault{"OpenQuote", "press a\nchoose \"a b\n\"\n", 2, "quote"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Arrival {
  const char* name;
  std::vector<std::string> chunks;
  int line;
  const char* says;
  bool beforeTheEnd;  // refused by Add, before the stream ends
  friend void PrintTo(const Arrival& param, std::ostream* os) { *os << param.name; }
};

class JobScriptReader : public ::testing::TestWithParam<Arrival> {};

TEST_P(JobScriptReader, RefusesTheScriptAtItsFirstFault) {
  ScriptReader reader(ScriptLimits{64, 16});
  std::optional<ScriptError> fault;
  for (const std::string& chunk : GetParam().chunks)
    if ((fault = reader.Add(chunk))) break;
  EXPECT_EQ(fault.has_value(), GetParam().beforeTheEnd);
  if (!fault) fault = reader.Finish();
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->line, GetParam().line);
  EXPECT_NE(fault->message.find(GetParam().says), std::string::npos) << fault->message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JobScriptReader,
    ::testing::Values(Arrival{"NulInALineThatNeverEnds", {"ok\n", "abc", std::string("d\0e", 3), "f"}, 2, "NUL", true},
                      Arrival{"LineOverItsLimit", {"ok\n", std::string(10, 'a'), std::string(10, 'a')}, 2, "longer than", true},
                      Arrival{"ScriptOverItsLimit", std::vector<std::string>(9, "press a\n"), 9, "larger than", true},
                      Arrival{"InvalidUtf8OnItsLine", {"ok\nchoose \xC3(", "\n"}, 2, "UTF-8", true},
                      Arrival{"InvalidUtf8OnTheLastLine", {"ok\nchoose \xC3"}, 2, "UTF-8", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JobScript, ReaderKeepsACharacterSplitBetweenChunks) {
  ScriptReader reader;
  EXPECT_FALSE(reader.Add("choose caf\xC3"));
  EXPECT_FALSE(reader.Add("\xA9\n"));
  EXPECT_FALSE(reader.Finish());
  EXPECT_EQ(reader.Content(), "choose caf\xC3\xA9\n");
}

TEST(JobScript, QuotesWhatNeedsIt) {
  EXPECT_EQ(*QuoteWord("a\\b"), "a\\b");
  EXPECT_EQ(*QuoteWord("a b"), "\"a b\"");
  EXPECT_EQ(*QuoteWord(""), "\"\"");
  EXPECT_EQ(*QuoteWord("#x"), "\"#x\"");
  EXPECT_EQ(*QuoteWord("\xEF\xBB\xBFx"), "\"\xEF\xBB\xBFx\"");
  EXPECT_STREQ(QuoteWord("a\"b").Fault().what, "a double quote");
  EXPECT_STREQ(QuoteWord("/a\nb/c").Fault().what, "a line break");
  EXPECT_STREQ(QuoteWord(std::string_view("a\0b", 3)).Fault().what, "a NUL byte");
}

}  // namespace
}  // namespace velbatch
