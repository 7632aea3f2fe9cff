// The job-script parser: words, quotes, comments, and the faults it refuses with a line.
// SPDX-License-Identifier: Apache-2.0
#include "job/JobScript.h"

#include <gtest/gtest.h>

namespace velbatch {
namespace {

using Words = std::vector<std::string>;

// The script is read as these words, line by line.
::testing::AssertionResult SplitsInto(std::string_view script, const std::vector<Words>& expected) {
  // Reads the whole script in one call, so a fault on a later line refuses the good lines before
  // it too.
  const ParsedScript parsed = ParseJobScript(script);
  // The parser's line and message go into the failure text, and returning here keeps the loop
  // below from reading commands out of a refused script.
  if (!parsed)
    return ::testing::AssertionFailure() << "refused at line " << parsed.Fault().line << ": " << parsed.Fault().message;
  std::vector<Words> words;
  // Only the words are compared; the line numbers are dropped here and checked in
  // KeepsTheLineOfEachCommand.
  for (const ScriptCommand& command : *parsed) words.push_back(command.words);
  if (words == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "read as " << ::testing::PrintToString(words);
}

// The script is a view, which is sound because each case passes a string literal, whose characters
// last for the whole run. The outer list of expected holds one entry per command, so blank and
// comment lines add none.
struct Split {
  const char* name;
  std::string_view script;
  std::vector<Words> expected;
  // GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
  // of dumping the bytes of the struct.
  friend void PrintTo(const Split& param, std::ostream* os) { *os << param.name; }
};

class JobScriptSplit : public ::testing::TestWithParam<Split> {};

TEST_P(JobScriptSplit, GivesTheWordsOfEachLine) { EXPECT_TRUE(SplitsInto(GetParam().script, GetParam().expected)); }

// Raw literals hand their backslashes to the parser, while ordinary literals let the compiler make
// the bytes first. In CodeEscapes the expected text is split before "5" because a C++ \x escape
// takes every hexadecimal digit that follows, so \xAC5 would be one value too large for a char. In
// NonAsciiAcrossAsciiBlocks, "choose " is 7 bytes and the path up to the Ü is 24, so the two bytes
// of Ü lie at offsets 31 and 32, on either side of a 32-byte boundary.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobScriptSplit,
    ::testing::Values(
        Split{"Blanks", " press\t _BtnAddFile  \n", {{"press", "_BtnAddFile"}}},
        Split{"QuotedBlanks", "choose \"My Parts/a b.VELPart\" c\n", {{"choose", "My Parts/a b.VELPart", "c"}}},
        Split{"QuotedPartsJoin", "format ab\"c d\"e", {{"format", "abc de"}}},
        Split{"EmptyQuotes", "format \"\"", {{"format", ""}}},
        Split{"BackslashIsOrdinary",
              "choose C:\\parts\\a.VELPart \"D:\\x y\\\"",
              {{"choose", "C:\\parts\\a.VELPart", "D:\\x y\\"}}},
        Split{"CommentsAndBlankLines", "# a comment\n  #press x\n\n   \npress y\n", {{"press", "y"}}},
        Split{"HashLaterIsAWord", "choose a #b", {{"choose", "a", "#b"}}},
        Split{"QuotedHashIsNoComment", "\"#x\" y", {{"#x", "y"}}},
        Split{"CrLf", "press a\r\nok\r\n", {{"press", "a"}, {"ok"}}},
        Split{"NonAscii", "choose /t/Été/Ключ/図面.VELDrawing", {{"choose", "/t/Été/Ключ/図面.VELDrawing"}}},
        // A character across two of the blocks in which ASCII is skipped.
        Split{"NonAsciiAcrossAsciiBlocks",
              "choose /jobs/models/engine/lon/Übersicht",
              {{"choose", "/jobs/models/engine/lon/Übersicht"}}},
        Split{"Empty", "", {}}, Split{"ByteOrderMarkAtTheStart", "\xEF\xBB\xBFpress a\n", {{"press", "a"}}},
        Split{"EscapedPart", R"(choose $'/in/say "hi"\n.VELPart')", {{"choose", "/in/say \"hi\"\n.VELPart"}}},
        Split{"EveryEscape", R"($'\\ \' \" \n \r \t \x1b \x7F')", {{"\\ ' \" \n \r \t \x1b \x7F"}}},
        // As bash reads them: \u takes one to four digits, \U one to eight.
        Split{"CodeEscapes",
              R"($'\u00e9 \u8c \u20ac5 \U1F600 \U0001f600')",
              {{"\xC3\xA9 \xC2\x8C \xE2\x82\xAC"
                "5 \xF0\x9F\x98\x80 \xF0\x9F\x98\x80"}}},
        Split{"EscapedPartsAreWords", R"($'a\tb' "c d"e)", {{"a\tb", "c de"}}},
        Split{"EscapedBlanksAtTheEdges", R"($' a ')", {{" a "}}},
        Split{"DollarAloneIsOrdinary", R"(choose a$b $ c$)", {{"choose", "a$b", "$", "c$"}}},
        Split{"EscapeStartInQuotesIsOrdinary", R"("$'x" y)", {{"$'x", "y"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JobScript, KeepsTheLineOfEachCommand) {
  const auto commands = *ParseJobScript("# head\n\npress a\n\nok\n");
  // An ASSERT, since indexing a shorter list below would be undefined behaviour.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[1].line, 5);
}

struct Fault {
  const char* name;
  std::string_view script;
  // Counted from 1, and for an unclosed quote it is the line where the quote opens.
  int line;
  // A fragment that the message must contain, not the whole message, so the wording around it can
  // change without touching the case.
  const char* says;
  friend void PrintTo(const Fault& param, std::ostream* os) { *os << param.name; }
};

class JobScriptFault : public ::testing::TestWithParam<Fault> {};

TEST_P(JobScriptFault, IsRefusedWithItsLine) {
  const ParsedScript parsed = ParseJobScript(GetParam().script);
  // Must stop the test when the script is accepted, because the fault is read right after it.
  ASSERT_FALSE(parsed);
  const ScriptError& error = parsed.Fault();
  EXPECT_EQ(error.line, GetParam().line);
  EXPECT_NE(error.message.find(GetParam().says), std::string::npos) << error.message;
}

using namespace std::string_view_literals;
INSTANTIATE_TEST_SUITE_P(
    Cases, JobScriptFault,
    ::testing::Values(Fault{"Nul", "press a\nok\0x\n"sv, 2, "NUL"}, Fault{"NulInComment", "# a\0b"sv, 1, "NUL"},
                      Fault{"InvalidUtf8", "press a\n\nchoose \xC3(\n", 3, "UTF-8"},
                      Fault{"OverlongUtf8", "choose \xC0\xAF", 1, "UTF-8"},
                      Fault{"InvalidUtf8PastAnAsciiBlock",
                            "choose /jobs/models/engine/a-long-name-of-a-part\xC3(-and-the-rest-of-it\n", 1, "UTF-8"},
                      Fault{"OpenQuote", "press a\nchoose \"a b\n\"\n", 2, "quote"},
                      Fault{"OpenEscapedPart", "choose $'a b\n", 1, "not closed"},
                      Fault{"BackslashAtTheEnd", "choose $'a\\", 1, "not closed"},
                      Fault{"UnknownEscape", R"(choose $'\q')", 1, "\\q is no escape"},
                      // The character after the backslash quoted whole, and shown as a message shows it.
                      Fault{"UnknownEscapeOutsideAscii", "choose $'\\\xC3\xA9'", 1, "\\\xC3\xA9 is no escape"},
                      Fault{"UnknownEscapeOfAControl", "choose $'\\\xC2\x85\\x'", 1, "\\\\xC2\\x85 is no escape"},
                      Fault{"UnknownEscapeOfEsc", "choose $'\\\x1b[2J'", 1, "\\\\x1B is no escape"},
                      Fault{"ShortHexEscape", R"(choose $'\x4')", 1, "two hexadecimal digits"},
                      Fault{"NulEscape", R"(choose $'a\x00')", 1, "NUL"},
                      Fault{"NonAsciiEscape", R"(choose $'\xc3\xa9')", 1, "ASCII"},
                      Fault{"CodeWithoutDigits", R"(choose $'\uxyz')", 1, "\\u takes one to four hexadecimal digits"},
                      Fault{"NulCode", R"(choose $'a\u0000')", 1, "\\u0000 is a NUL byte"},
                      Fault{"SurrogateCode", R"(choose $'\ud800')", 1, "\\ud800 is no character"},
                      Fault{"CodePastUnicode", R"(choose $'\U110000')", 1, "\\U110000 is no character"},
                      // Lines that velbatch's record wrote bare before escaped parts existed: each
                      // was its words as they stand, and is refused rather than read anew.
                      Fault{"EscapeStartInsideAWord", "choose in/it$'s.VELPart in/other's.VELPart", 1,
                            "$' inside a word starts no escaped part"},
                      Fault{"EscapedPartAfterAQuotedOne", R"(choose "My Parts/"$'a\tb')", 1,
                            "$' inside a word starts no escaped part"},
                      Fault{"EscapedPartJoinedToMore", "choose $'a.VELPart b'c.VELPart", 1,
                            "an escaped part $'...' is a word of its own"},
                      Fault{"LineBreaksOfCrAlone", "press a\rchoose b\rok\r", 1, "carriage return (CR) before its end"},
                      Fault{"CrWithinALine", "ok\r\nchoose \"a\rb\"\r\n", 2, "carriage return"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Arrival {
  const char* name;
  // Pieces of one script in the order they arrive; a piece may end in the middle of a line or of a
  // character.
  std::vector<std::string> chunks;
  int line;
  const char* says;
  bool beforeTheEnd;  // refused by Add, before the stream ends
  friend void PrintTo(const Arrival& param, std::ostream* os) { *os << param.name; }
};

// Hands the reader the chunks in turn: nothing, or its first refusal.
ScriptCheck AddEach(ScriptReader& reader, const std::vector<std::string>& chunks) {
  // Stops at the first refusal, so the reader gets no chunk after the one it refused.
  for (const std::string& chunk : chunks)
    if (ScriptCheck read = reader.Add(chunk); !read) return read;
  // A default ScriptCheck counts as success, which is what lets the callers go on to Finish.
  return {};
}

class JobScriptReader : public ::testing::TestWithParam<Arrival> {};

TEST_P(JobScriptReader, RefusesTheScriptAtItsFirstFault) {
  ScriptReader reader(ScriptLimits{64, 16});
  ScriptCheck read = AddEach(reader, GetParam().chunks);
  // Tells a refusal while streaming from one that only the end can bring.
  EXPECT_EQ(!read, GetParam().beforeTheEnd);
  // Finish is asked only when every chunk was accepted; otherwise the refusal from Add is the one
  // checked below.
  if (read) read = reader.Finish();
  ASSERT_FALSE(read);
  EXPECT_EQ(read.Fault().line, GetParam().line);
  EXPECT_NE(read.Fault().message.find(GetParam().says), std::string::npos) << read.Fault().message;
}

// The NUL is found in a line that has no break yet, so the reader does not wait for the end of a
// line to refuse it. A script ending in \xC3 is refused by Finish alone, because that byte could
// still be the first half of a character whose rest is in the next chunk. The explicit length 3
// keeps the bytes after the NUL in the chunk.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobScriptReader,
    ::testing::Values(
        Arrival{"NulInALineThatNeverEnds", {"ok\n", "abc", std::string("d\0e", 3), "f"}, 2, "NUL", true},
        Arrival{"LineOverItsLimit", {"ok\n", std::string(10, 'a'), std::string(10, 'a')}, 2, "longer than", true},
        Arrival{"ScriptOverItsLimit", std::vector<std::string>(9, "press a\n"), 9, "larger than", true},
        Arrival{"InvalidUtf8OnItsLine", {"ok\nchoose \xC3(", "\n"}, 2, "UTF-8", true},
        Arrival{"InvalidUtf8OnTheLastLine", {"ok\nchoose \xC3"}, 2, "UTF-8", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct Boundary {
  const char* name;
  std::vector<std::string> chunks;
  // True when every Add and then Finish accept the script.
  bool read;
  friend void PrintTo(const Boundary& param, std::ostream* os) { *os << param.name; }
};

class JobScriptLineLimit : public ::testing::TestWithParam<Boundary> {};

// A line holds at most the limit's bytes, its line break (LF or CR LF) not counted,
// however the bytes arrive.
TEST_P(JobScriptLineLimit, CountsTheLineWithoutItsBreak) {
  // The script limit of 1024 is far above these inputs, so only the line limit of 16 can refuse
  // them.
  ScriptReader reader(ScriptLimits{1024, 16});
  ScriptCheck read = AddEach(reader, GetParam().chunks);
  if (read) read = reader.Finish();
  // The message is fetched only on a refusal, as an accepted script has no fault to read.
  EXPECT_EQ(static_cast<bool>(read), GetParam().read) << (read ? "read" : read.Fault().message);
}

// Exactly as long as the line limit in the test above, so one more "a" makes 17 bytes and is
// refused.
const std::string kLimit(16, 'a');
// With a CR after the 16 bytes the reader holds 17, yet must not refuse: the LF may come in the
// next chunk. A CR that ends the script is not counted either.
INSTANTIATE_TEST_SUITE_P(Cases, JobScriptLineLimit,
                         ::testing::Values(Boundary{"AtTheLimitWithLf", {kLimit + "\nok\n"}, true},
                                           Boundary{"AtTheLimitWithCrLf", {kLimit + "\r\nok\n"}, true},
                                           Boundary{"AtTheLimitWithItsCrLfSplit", {kLimit + "\r", "\nok\n"}, true},
                                           Boundary{"AtTheLimitAtTheEnd", {kLimit + "\r"}, true},
                                           Boundary{"OverTheLimitWithLf", {kLimit + "a\n"}, false},
                                           Boundary{"OverTheLimitWithCrLf", {kLimit + "a\r\n"}, false},
                                           Boundary{"OverTheLimitBeforeItsBreak", {kLimit + "a", "\n"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JobScript, ReaderKeepsACharacterSplitBetweenChunks) {
  ScriptReader reader;
  // The chunk ends in the first byte of a two-byte character, which Add has to accept and hold
  // until \xA9 completes it.
  EXPECT_TRUE(reader.Add("choose caf\xC3"));
  EXPECT_TRUE(reader.Add("\xA9\n"));
  EXPECT_TRUE(reader.Finish());
  EXPECT_EQ(reader.Content(), "choose caf\xC3\xA9\n");
}

struct Quoting {
  const char* name;
  std::string_view word;
  // The exact text expected, so a word quoted without need fails even if it would read back
  // correctly.
  std::string_view written;
  friend void PrintTo(const Quoting& param, std::ostream* os) { *os << param.name; }
};

class JobScriptQuoting : public ::testing::TestWithParam<Quoting> {};

// Each word is written as the script reads it back, and no more quoted than it needs.
TEST_P(JobScriptQuoting, WritesTheWordAsTheScriptReadsIt) {
  const auto written = QuoteWord(GetParam().word);
  ASSERT_TRUE(written) << written.Fault().message;
  EXPECT_EQ(*written, GetParam().written);
  // Closes the circle: the written form goes through the parser and must come back as one command
  // of that single word, so a change to the quoting or to the parser alone shows up here.
  EXPECT_TRUE(SplitsInto(*written, {{std::string(GetParam().word)}}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JobScriptQuoting,
    ::testing::Values(Quoting{"Plain", "a/b.VELPart", "a/b.VELPart"},
                      Quoting{"WindowsPathAsItIs", "C:\\parts\\a.VELPart", "C:\\parts\\a.VELPart"},
                      Quoting{"Blank", "C:\\My Parts\\", "\"C:\\My Parts\\\""}, Quoting{"Empty", "", "\"\""},
                      Quoting{"LeadingHash", "#x", "\"#x\""},
                      Quoting{"ByteOrderMark", "\xEF\xBB\xBFx", "\"\xEF\xBB\xBFx\""},
                      Quoting{"EscapeStart", "a$'b", "\"a$'b\""},
                      Quoting{"DoubleQuote", "/in/say \"hi\".VELPart", "$'/in/say \"hi\".VELPart'"},
                      Quoting{"LineBreak", "/in/a\nb", "$'/in/a\\nb'"},
                      Quoting{"BackslashBesideAQuote", "/in/a\\\"b", "$'/in/a\\\\\"b'"},
                      Quoting{"SingleQuoteAndCr", "it's\r", "$'it\\'s\\r'"}, Quoting{"Tab", "a\tb", "$'a\\tb'"},
                      Quoting{"OtherControl", "a\x1b\x7f", "$'a\\x1b\\x7f'"},
                      Quoting{"C1Controls", "a\xC2\x85\xC2\x9F\xC2\xA0", "$'a\\u0085\\u009f\xC2\xA0'"},
                      Quoting{"EscapeStartInside", "in/it$'s.VELPart", "\"in/it$'s.VELPart\""}),
    [](const auto& info) { return std::string(info.param.name); });

struct Cursor {
  const char* name;
  // The line from its start up to the cursor; nothing after the cursor is passed.
  std::string_view toCursor;
  Words before;
  std::string word;
  // Byte offset in toCursor where the word begins, its opening quote or $' included. For "choose
  // \"My P" that is 7, the offset of the quote, though the word read is "My P".
  std::size_t start;
  friend void PrintTo(const Cursor& param, std::ostream* os) { *os << param.name; }
};

class JobScriptWordAtCursor : public ::testing::TestWithParam<Cursor> {};

// The word being typed is read as the script will read it, its quotes still open or not.
TEST_P(JobScriptWordAtCursor, IsReadAsTheScriptReadsIt) {
  const auto read = ReadWordAtCursor(GetParam().toCursor);
  ASSERT_TRUE(read) << read.Fault().message;
  EXPECT_EQ(read->before, GetParam().before);
  EXPECT_EQ(read->word, GetParam().word);
  EXPECT_EQ(read->start, GetParam().start);
}

// After a blank outside quotes a new, empty word begins at the cursor: "choose a " gives start 9,
// its full length. The same blank inside an open quote belongs to the word, so "choose \"a " gives
// "a " at 7.
INSTANTIATE_TEST_SUITE_P(Cases, JobScriptWordAtCursor,
                         ::testing::Values(Cursor{"EmptyLine", "", {}, "", 0}, Cursor{"FirstWord", "cho", {}, "cho", 0},
                                           Cursor{"WordNotBegun", "choose a ", {"choose", "a"}, "", 9},
                                           Cursor{"OpenQuote", "choose \"My P", {"choose"}, "My P", 7},
                                           Cursor{"ClosedQuoteGoesOn", "choose a\"b c\"d", {"choose"}, "ab cd", 7},
                                           Cursor{"OpenEscapedPart", R"(choose $'a\tb)", {"choose"}, "a\tb", 7},
                                           Cursor{"BlankInAnOpenQuote", "choose \"a ", {"choose"}, "a ", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// An open quote may still be closed by further typing, but no further typing can make \q an
// escape, so this is a refusal and not an unfinished word.
TEST(JobScript, ReadsNoWordAtACursorAfterAnUnknownEscape) { EXPECT_FALSE(ReadWordAtCursor(R"(choose $'\q)")); }

TEST(JobScript, SaysWhatNoScriptCanHold) {
  // Both lengths are explicit because the text holds a NUL: the quoted word is 5 bytes and the
  // rest of the message 17, 22 in all.
  EXPECT_EQ(QuoteWord(std::string_view("a\0b", 3)).Fault().message, std::string("'a\0b' holds a NUL byte", 22));
  EXPECT_EQ(QuoteWord("caf\xC3").Fault().message, "'caf\xC3' holds bytes that are not UTF-8");
}

TEST(JobScript, WritesACommandAsOneLine) {
  // Each word is quoted on its own by need: "choose" stays bare, the blank brings double quotes,
  // the double quote brings $'...'. Words are joined by one blank, and the line break is left to
  // the caller.
  EXPECT_EQ(*ScriptLine({"choose", "/in/My Part.VELPart", "/in/a\"b"}), "choose \"/in/My Part.VELPart\" $'/in/a\"b'");
}

}  // namespace
}  // namespace velbatch
