// The parameters file as velbatch streams it, against nlohmann-json's dump(2) of the whole
// document: texts that need escapes, non-ASCII text, paths with either separator, empty
// sections, a large job handed over in pieces, texts that repeat and change, and bytes that
// are not UTF-8 refused alike; and written as the parameters keep their entries, the same
// file while they come in its order, nothing past the first that does not.
// SPDX-License-Identifier: Apache-2.0
#include "render/ParametersFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "velsim/sim/Observe.h"

namespace velbatch {
namespace {

using json = nlohmann::ordered_json;

// Fills the batch parameters of a job whose every text is `text`: a file, and an argument
// in each section beside a folder. Fails at the first call the parameters refuse.
::testing::AssertionResult FillWith(VELBatchParameters& parameters, const std::string& text, int files = 1) {
  const char* t = text.c_str();
  const auto refused = [](const char* call) { return ::testing::AssertionFailure() << call << " was refused"; };
  if (parameters.BeginInput() < 0) return refused("BeginInput");
  for (int i = 0; i < files; ++i)
    if (parameters.InsertFile(t, t, t, VELComFileType_Document) < 0) return refused("InsertFile");
  if (parameters.InsertSimpleArg(t, t) < 0) return refused("InsertSimpleArg in the input");
  if (parameters.EndInput() < 0) return refused("EndInput");
  if (parameters.BeginOutput() < 0) return refused("BeginOutput");
  if (parameters.InsertFolder(t, t, t, VELComFileType_Document, t) < 0) return refused("InsertFolder");
  if (parameters.InsertSimpleArg(t, t) < 0) return refused("InsertSimpleArg in the output");
  if (parameters.EndOutput() < 0) return refused("EndOutput");
  return ::testing::AssertionSuccess();
}

std::string Native(std::string path) {
  constexpr char native = std::filesystem::path::preferred_separator;
  std::replace(path.begin(), path.end(), native == '/' ? '\\' : '/', native);
  return path;
}

// The file as the whole document's dump(2) writes it, for what FillWith calls.
std::string Document(const std::string& text, int files = 1) {
  const json file = {{"type", "file"}, {"name", text}, {"path", Native(text)}, {"comment", text}, {"kind", 1}};
  const json arg = {{"type", "arg"}, {"name", text}, {"value", text}};
  json input = json::array();
  for (int i = 0; i < files; ++i) input.push_back(file);
  input.push_back(arg);
  const json folder = {{"type", "folder"},          {"name", text}, {"path", Native(text)},
                       {"shownPath", Native(text)}, {"kind", 1},    {"filter", text}};
  const json document = {
      {"format", "velbatch-parameters"}, {"version", 1}, {"input", input}, {"output", json::array({folder, arg})}};
  return document.dump(2) + "\n";
}

std::vector<std::string> Pieces(const VELBatchParameters& parameters) {
  std::vector<std::string> pieces;
  WriteParametersFile(parameters, [&](std::string_view piece) { pieces.emplace_back(piece); });
  return pieces;
}

std::string Written(const VELBatchParameters& parameters) {
  std::string file;
  for (const std::string& piece : Pieces(parameters)) file += piece;
  return file;
}

struct Texts {
  const char* name;
  std::string text;
  friend void PrintTo(const Texts& param, std::ostream* os) { *os << param.name; }
};

class ParametersFile : public ::testing::TestWithParam<Texts> {};

TEST_P(ParametersFile, IsTheDocumentsDump) {
  VELBatchParameters parameters;
  ASSERT_TRUE(FillWith(parameters, GetParam().text));
  EXPECT_EQ(Written(parameters), Document(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(AwkwardTexts, ParametersFile,
                         ::testing::Values(Texts{"Plain", "/in/models\\part-1.VELPart"}, Texts{"Empty", ""},
                                           Texts{"QuoteAndBackslashes", "a \"b\" c\\d/e"},
                                           Texts{"ShortEscapes", "\b\f\n\r\t"},
                                           Texts{"OtherControlCharacters", "\x01 \x1f \x7f"},
                                           Texts{"NonAscii", "Zeichnungen/Übersicht, 部品 \xF0\x9F\x94\xA9"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParametersFileSections, EmptyOnesAreEmptyArrays) {
  VELBatchParameters parameters;
  const json document = {
      {"format", "velbatch-parameters"}, {"version", 1}, {"input", json::array()}, {"output", json::array()}};
  EXPECT_EQ(Written(parameters), document.dump(2) + "\n");
}

// A large job's file is handed over in pieces, none of which holds much more than one
// handful of entries: it is never one document in memory.
TEST(ParametersFileSections, ALargeJobIsHandedOverInPieces) {
  const std::string path = "/jobs/models/a part with a long name, as parts have.VELPart";
  VELBatchParameters parameters;
  ASSERT_TRUE(FillWith(parameters, path, 5000));
  const std::vector<std::string> pieces = Pieces(parameters);
  std::string file;
  for (const std::string& piece : pieces) {
    EXPECT_LT(piece.size(), 65 * 1024);
    file += piece;
  }
  EXPECT_GT(pieces.size(), 2u);
  EXPECT_EQ(file, Document(path, 5000));
}

// The parameters keep a text once while it repeats; texts that alternate, come back, are
// empty or longer than one of the blocks the texts are kept in are still each entry's own.
TEST(ParametersFileSections, EveryEntryKeepsItsOwnTextsAsTheyChange) {
  const std::string longText(std::size_t{70} * 1024, 'x');
  const std::vector<std::string> paths = {"/a", "/b", "/a", "/a", longText, "", "", "/b", longText};
  VELBatchParameters parameters;
  json input = json::array();
  ASSERT_GE(parameters.BeginInput(), 0);
  for (const std::string& path : paths) {
    const std::string comment = path.size() % 2 ? "odd" : "";
    ASSERT_GE(parameters.InsertFile("FileToProcess", path.c_str(), comment.c_str(), VELComFileType_Document), 0);
    input.push_back(
        {{"type", "file"}, {"name", "FileToProcess"}, {"path", Native(path)}, {"comment", comment}, {"kind", 1}});
  }
  ASSERT_GE(parameters.EndInput(), 0);
  const json document = {
      {"format", "velbatch-parameters"}, {"version", 1}, {"input", input}, {"output", json::array()}};
  EXPECT_EQ(Written(parameters), document.dump(2) + "\n");
}

// The panel's texts are always UTF-8 (its strings repair other bytes when they are
// made), but the batch parameters keep any bytes a caller gives: those that are not
// UTF-8 are refused as the document's dump refuses them.
TEST(ParametersFileSections, BytesThatAreNotUtf8AreRefusedAsTheDocumentsDumpRefusesThem) {
  for (const std::string& text : {std::string("stray \xFF byte"), std::string("cut \xC3"), std::string("long \xC0\xAF"),
                                  std::string("surrogate \xED\xA0\x80")}) {
    VELBatchParameters parameters;
    ASSERT_TRUE(FillWith(parameters, text)) << text;
    EXPECT_THROW(Document(text), json::type_error) << text;
    EXPECT_THROW(Written(parameters), json::type_error) << text;
  }
}

// The file written as the parameters keep each entry (as velbatch writes it while the
// panel exports): the pieces and whether the stream kept the file's order to its end.
struct Streamed {
  std::string file;
  bool whole;
};

template <class Fill>
Streamed WriteAsKept(Fill fill) {
  Streamed streamed{{}, true};
  const std::function<void(std::string_view)> write = [&](std::string_view piece) { streamed.file += piece; };
  ParametersFileStream stream(write);
  VELBatchParameters parameters;
  velsim::WatchBatchEntries(parameters, [&](velsim::BatchSection section, const velsim::BatchEntry& entry) {
    streamed.whole = stream.Add(section, entry) && streamed.whole;
  });
  fill(parameters);
  streamed.whole = stream.Finish(parameters) && streamed.whole;
  return streamed;
}

TEST(ParametersFileStreamed, IsTheFileWrittenWholeWhileTheEntriesComeInItsOrder) {
  const std::string path = "/jobs/models\\part.VELPart";
  for (const int files : {0, 1, 5000}) {
    const Streamed streamed = WriteAsKept([&](VELBatchParameters& parameters) { FillWith(parameters, path, files); });
    EXPECT_TRUE(streamed.whole) << files << " files";
    EXPECT_EQ(streamed.file, Document(path, files)) << files << " files";
  }
  const Streamed empty = WriteAsKept([](VELBatchParameters&) {});
  EXPECT_TRUE(empty.whole);
  EXPECT_EQ(empty.file, Written(VELBatchParameters()));
  const Streamed outputOnly = WriteAsKept([](VELBatchParameters& parameters) {
    ASSERT_GE(parameters.BeginOutput(), 0);
    ASSERT_GE(parameters.InsertSimpleArg("OutputExtension1", "stp"), 0);
    ASSERT_GE(parameters.EndOutput(), 0);
  });
  EXPECT_TRUE(outputOnly.whole);
  const json document = {{"format", "velbatch-parameters"},
                         {"version", 1},
                         {"input", json::array()},
                         {"output", {{{"type", "arg"}, {"name", "OutputExtension1"}, {"value", "stp"}}}}};
  EXPECT_EQ(outputOnly.file, document.dump(2) + "\n");
}

// The input section opened again after the output section: the file so far is no
// beginning of the document, which is then written whole; nothing more is streamed.
TEST(ParametersFileStreamed, EndsAtAnEntryOutOfTheFilesOrder) {
  const Streamed streamed = WriteAsKept([](VELBatchParameters& parameters) {
    FillWith(parameters, "/a");
    ASSERT_GE(parameters.BeginInput(), 0);
    ASSERT_GE(parameters.InsertFile("FileToProcess", "/b", "", VELComFileType_Document), 0);
    ASSERT_GE(parameters.InsertFile("FileToProcess", "/c", "", VELComFileType_Document), 0);
    ASSERT_GE(parameters.EndInput(), 0);
  });
  EXPECT_FALSE(streamed.whole);
  EXPECT_EQ(streamed.file.find("/b"), std::string::npos) << streamed.file;
  EXPECT_EQ(streamed.file.find("}\n", streamed.file.size() - 2), std::string::npos) << "the file was not ended";
}

}  // namespace
}  // namespace velbatch
