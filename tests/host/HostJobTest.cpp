// velbatch run end to end on whole jobs: the demo job, the road of one job, names
// outside ASCII, relative paths, a script on standard input, and the installed tree.
// SPDX-License-Identifier: Apache-2.0
#include <fstream>

#include "VelbatchRun.h"

namespace velbatch::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The demo job on a copy of the examples, so that a run leaves the sources untouched.
class DemoJob : public HostTest {
protected:
  // Without the recursive option fs::copy takes only the files at the top of the folder, so models
  // and drawings would be missing from the copy.
  DemoJob() { fs::copy(EXAMPLES_DIR, root / "examples", fs::copy_options::recursive); }
  fs::path Examples() const { return root / "examples"; }

  // The run prepared the demo job, showed it and its options dialog, and exported it
  // into the parameters file.
  ::testing::AssertionResult PreparedTheDemoJob(const Outcome& run, const fs::path& parameters) const {
    if (run.status != 0) return ::testing::AssertionFailure() << "status " << run.status << ": " << run.err;
    if (!run.err.empty()) return ::testing::AssertionFailure() << "it printed errors: " << run.err;
    // The "| " and "+- " are part of the match: a path such as models/bracket.VELDrawing in some
    // message does not count, only a drawn row or frame.
    for (const char* shown : {"| bracket.VELDrawing", "+- Conversion options", "export: result 0 (0x00000000)"})
      if (run.out.find(shown) == std::string::npos)
        return ::testing::AssertionFailure() << "it did not print " << shown << ":\n" << run.out;
    const std::string models = (Examples() / "models").string(), drawings = (Examples() / "drawings").string();
    // Whole vectors are compared, so count and order matter too: a housing row left in the job, or
    // a drawing ahead of the parts, fails.
    const std::vector<std::string> inputs = {models + "/bracket.VELPart", models + "/shaft.VELPart",
                                             drawings + "/site-plan.VELDrawing", drawings + "/bracket.VELDrawing"};
    // One extension for each input, in the same order: the two parts go to stp, the two drawings
    // to dxf.
    const std::vector<std::string> extensions = {"stp", "stp", "dxf", "dxf"};
    const json written = Parameters(parameters);
    if (InputPaths(written) != inputs)
      return ::testing::AssertionFailure() << "the input files are " << ::testing::PrintToString(InputPaths(written));
    if (Extensions(written) != extensions)
      return ::testing::AssertionFailure() << "the extensions are " << ::testing::PrintToString(Extensions(written));
    if (written["output"][0]["path"] != (Examples() / "converted").string())
      return ::testing::AssertionFailure() << "the output folder is " << written["output"][0]["path"];
    // The picture is looked for beside the job script, not in root, where both tests start the
    // program. Only its opening tag is checked.
    if (!ReadFile(Examples() / "panel.svg").starts_with("<svg "))
      return ::testing::AssertionFailure() << "the picture was not written";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(DemoJob, PreparesAndExportsTheJob) {
  const Outcome run = Velbatch({"--output", "job.json", "examples/demo.job"}, root);
  ASSERT_TRUE(PreparedTheDemoJob(run, root / "job.json"));
  EXPECT_NE(run.out.find("[ Remove ] (disabled)"), std::string::npos) << "the row was removed, the button disabled";
  // The search covers everything the run printed, so the name may not appear even in a list drawn
  // before the row was removed.
  EXPECT_EQ(run.out.find("housing"), std::string::npos) << "the removed row is gone";
}

TEST_F(DemoJob, RunsFromTheInstalledTreeWithNoOption) {
  const fs::path prefix = root / "installed";
  // The single quotes keep a path with spaces one shell argument. Only standard output is dropped,
  // so what the install prints on standard error still reaches the test's log.
  const std::string install =
      "'" CMAKE_COMMAND "' --install '" PROJECT_BINARY_DIR "' --prefix '" + prefix.string() + "' >/dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0);
  // The empty string is the standard input and the last argument the program to start. With no
  // --output, the parameters go to batch-parameters.json in the working directory.
  const Outcome run = Velbatch({"examples/demo.job"}, root, "", prefix / "bin" / "velbatch");
  EXPECT_TRUE(PreparedTheDemoJob(run, root / "batch-parameters.json"));
}

// The road of one job: a target directory, STEP, three part files, the export.
TEST_F(HostTest, TheRoadOfOneJobWritesItsParameters) {
  for (const char* part : {"bracket", "housing", "shaft"}) Touch(root / "parts" / (std::string(part) + ".VELPart"));
  fs::create_directories(root / "out");
  const std::string parts = (root / "parts").string() + "/";
  // The target directory is chosen first, since _BtnAddFile without one brings up a message, as
  // the script in HostLanguageTest.cpp uses it. One choose line then names all three parts.
  WriteFile(root / "job", "press _BtnBrowseTargetDir\nchoose " + (root / "out").string() +
                              "\nok\nformat STEP\npress _BtnAddFile\nchoose " + parts + "bracket.VELPart " + parts +
                              "housing.VELPart " + parts + "shaft.VELPart\nok\nexport\n");
  const Outcome run = Velbatch({"--trace", "trace.jsonl", "job"}, root);
  ASSERT_EQ(run.status, 0) << run.err;

  std::string expected = ReadFile(fs::path(EXPECTED_DIR) / "road-of-one-job.json");
  // The root differs from run to run, so the expected file holds a placeholder of 6 characters:
  // "@ROOT@/out" becomes the root's path followed by "/out".
  for (auto at = expected.find("@ROOT@"); at != std::string::npos; at = expected.find("@ROOT@"))
    expected.replace(at, 6, root.string());
  // Parsed values are compared, so spacing and the order of keys do not matter, while the order of
  // array elements does.
  EXPECT_EQ(Parameters(root / "batch-parameters.json"), json::parse(expected));

  std::ifstream trace(root / "trace.jsonl");
  std::vector<json> calls;
  // Each line of the trace must be a JSON value of its own; json::parse throws on anything else,
  // which fails the test.
  for (std::string line; std::getline(trace, line);) calls.push_back(json::parse(line));
  // This has to stop the test, as back() on an empty vector is undefined.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), json::parse(R"({"call": "VELBatchFrame::FillParametersFile",
                                          "args": ["DataExchange", 0, null], "result": 0})"));
  // The trace keeps the path as the panel joined it, the parameters file the native one.
  const auto inserted = std::count_if(calls.begin(), calls.end(), [&](const json& call) {
    // The name of the call is tested first, so that args are read only for InsertFile;
    // get<std::string>() would throw on an argument of another type. The path sought is the parts
    // folder, one backslash, then the file name.
    return call["call"] == "VELBatchParameters::InsertFile" && call["args"][0] == "FileToProcess" &&
           call["args"][1].get<std::string>().starts_with((root / "parts").string() + "\\") && call["result"] == 0;
  });
  EXPECT_EQ(inserted, 3);
  // These calls need only occur somewhere in the trace; their order and number are left open.
  for (const char* seen : {"VELDXFileServices::IsAValidDirectory", "VELGetRealPath",
                           "VELFileMenuMethods::CreateCurrentDocEnvDialogBox", "VELIFmuDialogBox::Release"})
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const json& call) { return call["call"] == seen; }))
        << seen;
}

// Accented, Cyrillic and CJK names go from the box to the parameters file byte for byte.
TEST_F(HostTest, KeepsNamesOutsideAsciiByteForByte) {
  const fs::path target = root / "Выход été";
  const fs::path models = root / "Модели 図面";
  const std::vector<std::string> files = {"pièce-été.VELPart", "деталь.VELPart", "部品.VELPart"};
  fs::create_directories(target);
  std::string choose = "choose";
  for (const std::string& file : files) {
    Touch(models / file);
    // The folder's name holds a space, so each path is quoted; unquoted, it would split into two
    // names.
    choose += " \"" + (models / file).string() + "\"";
  }
  WriteFile(root / "job", "press _BtnBrowseTargetDir\nchoose \"" + target.string() + "\"\nok\nformat \"IGES 3D\"\n" +
                              "press _BtnAddFile\n" + choose + "\nok\nshow\nexport\n");
  const Outcome run = Velbatch({"job"}, root);
  ASSERT_EQ(run.status, 0) << run.err;
  const json written = Parameters(root / "batch-parameters.json");
  std::vector<std::string> expected;
  expected.reserve(files.size());
  for (const std::string& file : files) expected.push_back((models / file).string());
  EXPECT_EQ(InputPaths(written), expected);
  EXPECT_EQ(written["output"][0]["path"], target.string());
  // A row starts with the bare file name, so the folder is not part of the text sought.
  for (const std::string& file : files) EXPECT_NE(run.out.find("| " + file), std::string::npos) << run.out;
}

// Names that would drive the terminal or break a row of the list are drawn escaped, as
// messages show them: nothing reaches the terminal but text, and each row is one line.
TEST_F(HostTest, ShowDrawsControlCharactersEscaped) {
  fs::create_directories(root / "out");
  // The first name would clear the screen, the second set the window title, and the third split
  // its row in two.
  const std::vector<std::string> files = {"\x1B[2J.VELPart", "t\x1B]0;x\x07.VELPart", "a\nb.VELPart"};
  for (const std::string& file : files) Touch(root / file);
  // The doubled backslashes put the escapes into the job as text, such as \x1b, and leave it to
  // the script's $'...' quoting to turn them into bytes.
  WriteFile(root / "job",
            "press _BtnBrowseTargetDir\nchoose out\nok\npress _BtnAddFile\n"
            "choose $'\\x1b[2J.VELPart' $'t\\x1b]0;x\\x07.VELPart' $'a\\nb.VELPart'\nok\nshow\n");
  const Outcome run = Velbatch({"job"}, root);
  ASSERT_EQ(run.status, 0) << run.err;
  // A newline cannot be sought this way, as it also ends ordinary lines; the third name is checked
  // by its row below.
  EXPECT_EQ(run.out.find_first_of("\x1B\x07"), std::string::npos) << run.out;
  for (const char* shown : {"| \\x1B[2J.VELPart ", "| t\\x1B]0;x\\x07.VELPart ", "| a\\x0Ab.VELPart "})
    EXPECT_NE(run.out.find(shown), std::string::npos) << shown << " in:\n" << run.out;
}

TEST_F(HostTest, TakesRelativePathsFromTheScriptsDirectory) {
  Touch(root / "jobs" / "parts" / "a.VELPart");
  fs::create_directories(root / "out");
  // The part tells the two bases apart: from elsewhere, ./parts/a.VELPart would name a file that
  // does not exist, whereas ../out leads to root/out from either directory.
  WriteFile(root / "jobs" / "job",
            "press _BtnBrowseTargetDir\nchoose ../out\nok\npress _BtnAddFile\nchoose ./parts/a.VELPart\nok\nexport\n");
  fs::create_directories(root / "elsewhere");
  const Outcome run = Velbatch({"../jobs/job"}, root / "elsewhere");
  ASSERT_EQ(run.status, 0) << run.err;
  // Only paths inside the script follow its directory; the default parameters file still lands in
  // the working directory.
  const json written = Parameters(root / "elsewhere" / "batch-parameters.json");
  EXPECT_EQ(InputPaths(written), std::vector<std::string>{(root / "jobs" / "parts" / "a.VELPart").string()});
  EXPECT_EQ(written["output"][0]["path"], (root / "out").string());
}

TEST_F(HostTest, ReadsAScriptFromStandardInput) {
  Touch(root / "a.VELPart");
  // A script read through "-" has no directory of its own, so its relative names are expected to
  // start from the working directory: "." is root itself.
  const Outcome run = Velbatch(
      {"-"}, root, "press _BtnBrowseTargetDir\nchoose .\nok\npress _BtnAddFile\nchoose a.VELPart\nok\nexport\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(InputPaths(Parameters(root / "batch-parameters.json")),
            std::vector<std::string>{(root / "a.VELPart").string()});
}

}  // namespace
}  // namespace velbatch::test
