// The job's batch parameters as the host receives them from the file-list rows: every
// call in order, the resolved directories, the numbered extensions, and the results.
// SPDX-License-Identifier: Apache-2.0
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CallText.h"
#include "PanelFixture.h"
#include "TempDirectory.h"
#include "velsim/records/ResultCodes.h"

namespace quondix::test {
namespace {

using velsim::Input;
using Calls = std::vector<std::string>;

// A result code as the host prints it: 0x80004005.
std::string Hex(HRESULT result) {
  // Eleven characters hold "0x", eight digits and the terminating zero.
  char text[11];
  // HRESULT is signed, so it is cast to the unsigned type that %X expects; the width of 8 pads
  // small codes, so S_OK prints as 0x00000000.
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(result));
  return text;
}

// The common steps of the export tests: rows are added through the panel as a user would add them,
// then FillParametersFile writes them into a parameters object that the test reads back as call
// texts.
class ExportTest : public PanelTest {
protected:
  // The host's call gives `expected`; the status and the data pointer are the host's and
  // stay untouched.
  ::testing::AssertionResult Exports(VELBatchParameters& parameters, HRESULT expected) {
    // The status starts at a value other than zero, so an export that merely reset it to 0 would
    // be noticed too.
    int status = 7;
    const HRESULT result = panel->FillParametersFile(parameters, status, nullptr);
    // The status is checked before the result, so a changed status is reported even when the
    // returned code is the expected one.
    if (status != 7) return ::testing::AssertionFailure() << "the export changed the host's status to " << status;
    if (result != expected)
      return ::testing::AssertionFailure() << "the export gave " << Hex(result) << ", not " << Hex(expected);
    return ::testing::AssertionSuccess();
  }
  // Chooses the target and the format, then adds the files as rows.
  ::testing::AssertionResult AddUnder(const std::string& target, const char* format,
                                      const std::vector<std::string>& files) {
    // The target comes first because the OK of the file box refuses files while no target is set.
    QUONDIX_RETURN_IF_FAILED(ChooseTarget(target));
    // A row takes the format selected when its box is confirmed, so the format has to be chosen
    // before AddFiles runs.
    QUONDIX_RETURN_IF_FAILED(Delivered(User().ChooseFormat(format), std::string("the choice of ") + format));
    return AddFiles(files);
  }
  // The two rows of the worked example: no directory of theirs resolves to another.
  ::testing::AssertionResult AddTheExampleRows() {
    // The target and the format belong to the row, not to the whole job, so choosing new ones for
    // the second row leaves the first as it was.
    QUONDIX_RETURN_IF_FAILED(AddUnder(R"(D:\converted)", "STEP", {R"(C:\models\bracket.VELPart)"}));
    return AddUnder(R"(D:\converted\dxf)", "DXF", {R"(C:\drawings\site\plan.VELDrawing)"});
  }
};

// Two rows give ten calls: four that open and close the two sections, and three for each row. The
// input section names both files first; the output section then pairs each row's folder with its
// extension, numbered from 1 in row order.
const Calls kExampleCalls = {
    "BeginInput()",
    R"(InsertFile(FileToProcess, C:\models\bracket.VELPart, , 1))",
    R"(InsertFile(FileToProcess, C:\drawings\site\plan.VELDrawing, , 1))",
    "EndInput()",
    "BeginOutput()",
    R"(InsertFolder(OutputFolder, D:\converted, D:\converted, 1, *))",
    "InsertSimpleArg(OutputExtension1, stp)",
    R"(InsertFolder(OutputFolder, D:\converted\dxf, D:\converted\dxf, 1, *))",
    "InsertSimpleArg(OutputExtension2, dxf)",
    "EndOutput()",
};

TEST_F(ExportTest, WorkedExampleCallForCall) {
  ASSERT_TRUE(AddTheExampleRows());
  VELBatchParameters parameters;
  EXPECT_TRUE(Exports(parameters, S_OK));
  EXPECT_EQ(BatchCallTexts(parameters), kExampleCalls);
  EXPECT_EQ(
      JournalTexts(velsim::TheJournal(), "VELGetRealPath"),
      (Calls{R"((C:\models, 0))", R"((D:\converted, 0))", R"((C:\drawings\site, 0))", R"((D:\converted\dxf, 0))"}))
      << "both directories of each row are resolved, the file name never";
}

// The smallest export: 3 calls for the row and 4 for the sections make 7. The input directory
// "/in" and the name "a.igs" are joined with a backslash even though the chosen path used slashes,
// which gives "/in\a.igs".
TEST_F(ExportTest, OneRow) {
  ASSERT_TRUE(AddUnder("/out", "KORAX", {"/in/a.igs"}));
  VELBatchParameters parameters;
  EXPECT_TRUE(Exports(parameters, S_OK));
  EXPECT_EQ(BatchCallTexts(parameters),
            (Calls{"BeginInput()", R"(InsertFile(FileToProcess, /in\a.igs, , 1))", "EndInput()", "BeginOutput()",
                   "InsertFolder(OutputFolder, /out, /out, 1, *)", "InsertSimpleArg(OutputExtension1, korax)",
                   "EndOutput()"}));
}

// The calls that numbered the rows' extensions, in order.
Calls ArgumentCalls(const VELBatchParameters& parameters) {
  Calls arguments;
  // The order of the calls is kept, so a test that compares the result checks the numbering and
  // the row order together.
  for (const std::string& call : BatchCallTexts(parameters))
    if (call.starts_with("InsertSimpleArg")) arguments.push_back(call);
  return arguments;
}

TEST_F(ExportTest, TwelveRowsNumberTheirExtensionsWithoutLeadingZeros) {
  ASSERT_TRUE(ChooseTarget("/out"));
  // Twelve rows come from position -1, where no line is selected, and the positions 0 to 10 of the
  // eleven formats. The row made at position p has the number p + 2: STEP at position 3 becomes
  // OutputExtension5. Going past nine rows brings in two-digit numbers.
  for (int position = -1; position <= 10; ++position) {
    ASSERT_EQ(User().ChooseFormat(position), Input::Delivered);
    ASSERT_TRUE(AddFiles({"/in/file" + std::to_string(position)}));
  }
  // A row's extension follows its label; the labels of the application's own kinds and
  // the empty label of no selected line are written as they are.
  const Calls expected = {
      "InsertSimpleArg(OutputExtension1, )",
      "InsertSimpleArg(OutputExtension2, korax)",
      "InsertSimpleArg(OutputExtension3, VELPart/VELProduct)",
      "InsertSimpleArg(OutputExtension4, igs)",
      "InsertSimpleArg(OutputExtension5, stp)",
      "InsertSimpleArg(OutputExtension6, VELDrawing)",
      "InsertSimpleArg(OutputExtension7, dxf)",
      "InsertSimpleArg(OutputExtension8, dwg)",
      "InsertSimpleArg(OutputExtension9, ig2)",
      "InsertSimpleArg(OutputExtension10, stpZ)",
      "InsertSimpleArg(OutputExtension11, stpxZ)",
      "InsertSimpleArg(OutputExtension12, stpx)",
  };
  VELBatchParameters parameters;
  EXPECT_TRUE(Exports(parameters, S_OK));
  EXPECT_EQ(ArgumentCalls(parameters), expected);
  // Each of the 12 rows adds one file, one folder and one extension, and the sections add four
  // calls, 40 in all; a row that was dropped or written twice would change the count.
  EXPECT_EQ(BatchCallTexts(parameters).size(), 12u * 3 + 4);
}

// Rows that share a label share its extension; a label that changes and comes back
// gives each row its own, and so does a run of labels that take no format's extension.
TEST_F(ExportTest, RowsThatRepeatAndChangeTheirLabelEachGetTheirOwnExtension) {
  ASSERT_TRUE(AddUnder("/out", "STEP", {"/in/a", "/in/b"}));
  ASSERT_TRUE(AddUnder("/out", "DXF", {"/in/c"}));
  ASSERT_TRUE(AddUnder("/out", "STEP", {"/in/d"}));
  ASSERT_TRUE(AddUnder("/out", "VELDrawing", {"/in/e", "/in/f"}));
  ASSERT_EQ(User().ChooseFormat(-1), Input::Delivered);
  ASSERT_TRUE(AddFiles({"/in/g"}));
  ASSERT_TRUE(AddUnder("/out", "STEPX", {"/in/h"}));
  VELBatchParameters parameters;
  EXPECT_TRUE(Exports(parameters, S_OK));
  EXPECT_EQ(ArgumentCalls(parameters),
            (Calls{"InsertSimpleArg(OutputExtension1, stp)", "InsertSimpleArg(OutputExtension2, stp)",
                   "InsertSimpleArg(OutputExtension3, dxf)", "InsertSimpleArg(OutputExtension4, stp)",
                   "InsertSimpleArg(OutputExtension5, VELDrawing)", "InsertSimpleArg(OutputExtension6, VELDrawing)",
                   "InsertSimpleArg(OutputExtension7, )", "InsertSimpleArg(OutputExtension8, stpx)"}));
}

// No selected line between rows of a label: each run of rows takes its own label's
// extension, the empty one included, and never the last row's that had one.
TEST_F(ExportTest, RowsWithoutAFormatBetweenOthersGetTheEmptyExtension) {
  ASSERT_TRUE(ChooseTarget("/out"));
  for (const int position : {3, -1, -1, 5, -1}) {
    ASSERT_EQ(User().ChooseFormat(position), Input::Delivered);
    ASSERT_TRUE(AddFiles({"/in/file" + std::to_string(position)}));
  }
  VELBatchParameters parameters;
  EXPECT_TRUE(Exports(parameters, S_OK));
  EXPECT_EQ(ArgumentCalls(parameters),
            (Calls{"InsertSimpleArg(OutputExtension1, stp)", "InsertSimpleArg(OutputExtension2, )",
                   "InsertSimpleArg(OutputExtension3, )", "InsertSimpleArg(OutputExtension4, dxf)",
                   "InsertSimpleArg(OutputExtension5, )"}));
}

TEST_F(ExportTest, ABackslashIsAlwaysAddedToTheInputDirectoryAndNeverToTheOutput) {
  // Both directories end in a backslash here. The input path holds two before the file name, and
  // the split takes one as the separator and leaves the other on the directory.
  ASSERT_TRUE(AddUnder(R"(D:\out\)", "STEP", {R"(C:\models\\bracket.VELPart)"}));
  // The row is checked first, so that the doubled backslash in the exported path is known to come
  // from the export and not from the row's text.
  ASSERT_EQ(Rows()[0][1], R"(C:\models\)");
  VELBatchParameters parameters;
  EXPECT_TRUE(Exports(parameters, S_OK));
  const Calls calls = BatchCallTexts(parameters);
  // The count is asserted before the calls are indexed; with one row, call 1 is the InsertFile and
  // call 4 the InsertFolder.
  ASSERT_EQ(calls.size(), 7u);
  // The directory already ends in a backslash and gets another before the name, so two stand in
  // the path. The target is passed on with the single one it had.
  EXPECT_EQ(calls[1], R"(InsertFile(FileToProcess, C:\models\\bracket.VELPart, , 1))");
  EXPECT_EQ(calls[4], R"(InsertFolder(OutputFolder, D:\out\, D:\out\, 1, *))");
}

// Accented letters and the euro sign take more than one byte in UTF-8, so a conversion that cut or
// replaced bytes anywhere between the box and the host would show in these texts.
TEST_F(ExportTest, TextsOutsideAsciiReachTheHostWhole) {
  ASSERT_TRUE(AddUnder("/sortie/été", "DWG", {"/données/pièce €.dwg"}));
  VELBatchParameters parameters;
  EXPECT_TRUE(Exports(parameters, S_OK));
  const Calls calls = BatchCallTexts(parameters);
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[1], R"(InsertFile(FileToProcess, /données\pièce €.dwg, , 1))");
  EXPECT_EQ(calls[4], "InsertFolder(OutputFolder, /sortie/été, /sortie/été, 1, *)");
}

#ifndef _WIN32
TEST_F(ExportTest, BothDirectoriesAreResolvedAndTheFileNameNever) {
  TempDirectory temp;
  namespace fs = std::filesystem;
  fs::create_directory(temp.Path() / "models");
  fs::create_directory(temp.Path() / "converted");
  // Both directories are reached through links, so the resolved path differs from the row's text
  // and the test can tell which of them was exported.
  fs::create_directory_symlink(temp.Path() / "models", temp.Path() / "models-link");
  fs::create_directory_symlink(temp.Path() / "converted", temp.Path() / "converted-link");
  std::ofstream(temp.Path() / "models" / "bracket.VELPart") << "part";
  // The chosen file is itself a link. Were the whole path resolved, the host would get
  // bracket.VELPart in place of alias.VELPart.
  fs::create_symlink(temp.Path() / "models" / "bracket.VELPart", temp.Path() / "models" / "alias.VELPart");

  ASSERT_TRUE(AddUnder(temp.Text("converted-link"), "STEP", {temp.Text("models-link/alias.VELPart")}));
  ASSERT_EQ(velsim::Messages().size(), 0u) << "the linked directory passes the directory test";
  VELBatchParameters parameters;
  EXPECT_TRUE(Exports(parameters, S_OK));
  // The temporary directory may itself lie behind a link, so the expected paths are built from its
  // canonical form.
  const std::string real = velsim::Utf8OfPath(fs::canonical(temp.Path()));
  const Calls calls = BatchCallTexts(parameters);
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[1], "InsertFile(FileToProcess, " + real + "/models\\alias.VELPart, , 1)");
  EXPECT_EQ(calls[4], "InsertFolder(OutputFolder, " + real + "/converted, " + real + "/converted, 1, *)");
  // Resolving happens during the export and is not written back, so the list still shows the
  // directory that was chosen.
  EXPECT_EQ(Rows()[0][1], temp.Text("models-link")) << "the row keeps its own text";
}
#endif

// Covers both ways to an empty list: a panel that never had a row, and one whose rows were all
// removed. Neither may open a section, so the host is left with no calls instead of empty
// sections.
TEST_F(ExportTest, NoRowGivesFailAndTouchesNothing) {
  VELBatchParameters empty;
  EXPECT_TRUE(Exports(empty, E_FAIL));
  EXPECT_TRUE(velsim::BatchCallsOf(empty).empty());

  ASSERT_TRUE(AddUnder("/out", "STEP", {"/in/a.VELPart", "/in/b.VELPart"}));
  ASSERT_EQ(User().SelectRows({0, 1}), Input::Delivered);
  ASSERT_EQ(User().Press(kRemoveButton), Input::Delivered);
  VELBatchParameters emptied;
  EXPECT_TRUE(Exports(emptied, E_FAIL));
  EXPECT_TRUE(velsim::BatchCallsOf(emptied).empty());
}

TEST_F(ExportTest, NoListGivesFailAndTouchesNothing) {
  // Allocations are counted from the arming, and the panel itself is the first. The fault has to
  // be armed before MakePanel, which does the allocating.
  velsim::Allocations().Arm(11, velsim::AllocationFaults::Mode::Once);  // the file list's
  PanelPtr withoutList = MakePanel("WithoutList");
  ASSERT_NE(withoutList, nullptr);
  // Confirms that the fault hit the intended widget; otherwise the E_FAIL below could come from a
  // list that exists but has no rows.
  ASSERT_EQ(velsim::CountNamed(*withoutList, kFileList), 0u);
  VELBatchParameters parameters;
  int status = 0;
  // The call is made directly because the Exports helper uses the fixture's own panel, not this
  // one.
  EXPECT_EQ(withoutList->FillParametersFile(parameters, status, nullptr), E_FAIL);
  EXPECT_TRUE(velsim::BatchCallsOf(parameters).empty());
}

TEST_F(ExportTest, TwoExportsMakeTheSameCallsAndChangeNothingInThePanel) {
  ASSERT_TRUE(AddTheExampleRows());
  // The rows, the target and the format are copied before the first export, so that a change made
  // by either export is found afterwards.
  const auto rows = Rows();
  const std::string target = View(kTargetEditor).editor->text;
  const int format = View(kFormatCombo).combo->selected;
  VELBatchParameters first, second;
  EXPECT_TRUE(Exports(first, S_OK));
  // The second export gets a parameters object of its own; its calls must again start at number 1,
  // which they would not if the panel kept a running count.
  EXPECT_TRUE(Exports(second, S_OK));
  EXPECT_EQ(BatchCallTexts(first), kExampleCalls);
  EXPECT_EQ(BatchCallTexts(second), kExampleCalls);
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(View(kTargetEditor).editor->text, target);
  EXPECT_EQ(View(kFormatCombo).combo->selected, format);
}

// The operations of the export without their arguments, in order.
Calls Operations(const VELBatchParameters& parameters) {
  Calls operations;
  for (const velsim::BatchCall& call : velsim::BatchCallsOf(parameters)) operations.push_back(call.operation);
  return operations;
}

const Calls kExampleOperations = {"BeginInput",   "InsertFile",      "InsertFile",   "EndInput",        "BeginOutput",
                                  "InsertFolder", "InsertSimpleArg", "InsertFolder", "InsertSimpleArg", "EndOutput"};

// Combines the export steps with a parameter: the name of the host operation that is made to fail.
class FailingHostCall : public ExportTest, public ::testing::WithParamInterface<const char*> {};

// The host's sections stay whole: every call is made all the same, and the export
// returns the failure rather than a success.
TEST_P(FailingHostCall, IsReturnedAfterEveryCallWasMade) {
  ASSERT_TRUE(AddTheExampleRows());
  // The code differs from the E_FAIL that an export without rows returns, so finding it in the
  // result proves that the host's own code was passed on. The cast is needed because the literal
  // is unsigned.
  const HRESULT code = static_cast<HRESULT>(0x80070020);
  // The failure is set by operation name before the export starts, so for InsertFile, InsertFolder
  // and InsertSimpleArg it meets the calls of both rows.
  velsim::FailBatchCall(GetParam(), code);
  VELBatchParameters parameters;
  EXPECT_TRUE(Exports(parameters, code));
  EXPECT_EQ(Operations(parameters), kExampleOperations);
}

// The operation name becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and wants the names unique, which these are.
INSTANTIATE_TEST_SUITE_P(EachOperation, FailingHostCall,
                         ::testing::Values("BeginInput", "InsertFile", "EndInput", "BeginOutput", "InsertFolder",
                                           "InsertSimpleArg", "EndOutput"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(ExportTest, FailingInsertFileStillWritesTheOutputSection) {
  ASSERT_TRUE(AddTheExampleRows());
  velsim::FailBatchCall("InsertFile", E_OUTOFMEMORY);
  VELBatchParameters parameters;
  EXPECT_TRUE(Exports(parameters, E_OUTOFMEMORY));
  // Both InsertFile calls fail, so nothing is stored as input although the section was opened and
  // closed.
  EXPECT_TRUE(velsim::BatchInputOf(parameters).empty());
  EXPECT_EQ(velsim::BatchOutputOf(parameters).size(), 4u) << "two folders, two extensions";
}

TEST_F(ExportTest, TheFirstFailureIsReturnedWhenSeveralCallsFail) {
  ASSERT_TRUE(AddTheExampleRows());
  // The two operations fail with different codes, so the result shows which one was kept.
  // InsertFolder is called before EndOutput, so its code must win; a later failure must not
  // overwrite it.
  velsim::FailBatchCall("InsertFolder", static_cast<HRESULT>(0x80070021));
  velsim::FailBatchCall("EndOutput", static_cast<HRESULT>(0x80070022));
  VELBatchParameters parameters;
  EXPECT_TRUE(Exports(parameters, static_cast<HRESULT>(0x80070021)));
}

}  // namespace
}  // namespace quondix::test
