// The export's calls held against the rows, and the faults and recording around it.
// SPDX-License-Identifier: Apache-2.0
#include "ExportCheck.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>

#include "Require.h"
#include "VELDlgMultiList.h"
#include "velsim/records/ResultCodes.h"

namespace quondix::fuzz {

namespace {

// The number that every InsertFile and InsertFolder call must carry as its fourth argument, held
// as the 64-bit integer IsNumber looks for.
constexpr std::int64_t kDocument = 1;

// Whether the value is the text these pieces make, end to end; compared where it stands,
// since an export of many rows is checked after every Export step.
bool IsText(const velsim::JournalValue& value, std::initializer_list<std::string_view> pieces) {
  // A value that holds a number instead of text matches nothing, not even an empty list of pieces.
  const auto* text = std::get_if<std::string>(&value);
  if (!text) return false;
  // Each piece must begin what is left and is then cut off it. "OutputExtension12" against
  // "OutputExtension" and "1" leaves "2" and fails at the end; an empty list matches the empty
  // text alone.
  std::string_view rest = *text;
  for (const std::string_view piece : pieces) {
    if (!rest.starts_with(piece)) return false;
    rest.remove_prefix(piece.size());
  }
  return rest.empty();
}

bool IsNumber(const velsim::JournalValue& value, std::int64_t number) {
  const auto* held = std::get_if<std::int64_t>(&value);
  return held && *held == number;
}

bool IsCall(const velsim::BatchCall& call, std::string_view operation, std::size_t arguments) {
  return call.operation == operation && call.args.size() == arguments;
}

// IsCall comes first, so the four arguments are known to be there before they are indexed; the
// order of the conditions must stay.
bool IsInput(const velsim::BatchCall& call, const Row& row) {
  const auto& args = call.args;
  return IsCall(call, "InsertFile", 4) && IsText(args[0], {"FileToProcess"}) &&
         IsText(args[1], {RealFormOf(row.inputDir), "\\", row.name}) && IsText(args[2], {}) &&
         IsNumber(args[3], kDocument);
}

// One row's output is a pair of neighbouring calls, and n is its one-based number: the first row
// must name "OutputExtension1". As in IsInput, each IsCall guards the arguments indexed after it.
bool IsOutput(const velsim::BatchCall& folder, const velsim::BatchCall& extension, const Row& row, std::size_t n) {
  const auto& args = folder.args;
  const std::string real = RealFormOf(row.outputDir);
  return IsCall(folder, "InsertFolder", 5) && IsText(args[0], {"OutputFolder"}) && IsText(args[1], {real}) &&
         IsText(args[2], {real}) && IsNumber(args[3], kDocument) && IsText(args[4], {"*"}) &&
         IsCall(extension, "InsertSimpleArg", 2) && IsText(extension.args[0], {"OutputExtension", std::to_string(n)}) &&
         IsText(extension.args[1], {ExtensionOf(row.label)});
}

// Whether the calls, as many as the export makes for these rows, are those it makes, in order.
bool WritesRows(const velsim::BatchCalls& calls, const std::vector<Row>& rows) {
  // With two rows, call 0 begins the input, 1 and 2 are the files, 3 ends it, 4 begins the output,
  // 5 to 8 are two folder and extension pairs, and 9 ends it. The indexing is unchecked, so the
  // caller must have verified the count first.
  const std::size_t n = rows.size();
  if (!IsCall(calls[0], "BeginInput", 0) || !IsCall(calls[n + 1], "EndInput", 0) ||
      !IsCall(calls[n + 2], "BeginOutput", 0) || !IsCall(calls.back(), "EndOutput", 0))
    return false;
  for (std::size_t i = 0; i < n; ++i)
    if (!IsInput(calls[1 + i], rows[i]) || !IsOutput(calls[n + 3 + 2 * i], calls[n + 4 + 2 * i], rows[i], i + 1))
      return false;
  return true;
}

std::string Text(const VELUnicodeString& text) { return text.ConvertToChar(); }

}  // namespace

std::optional<BatchFault> ReadBatchFault(Steps& input) {
  const std::size_t calls = std::size(kBatchCalls);
  // One value past the last index stands for no fault.
  const std::size_t failing = input.InRange<std::size_t>(0, calls);
  constexpr std::int32_t kCodes[] = {static_cast<std::int32_t>(E_FAIL), static_cast<std::int32_t>(E_OUTOFMEMORY), 1};
  // Drawn before the early return, so that both outcomes take the same draws from the input. The
  // code 1 is not negative, so CheckExport does not count it as a failure.
  const std::int32_t code = input.Pick(kCodes);
  if (failing == calls) return std::nullopt;
  return BatchFault{failing, code};
}

RecordedExport::RecordedExport(const std::optional<BatchFault>& fault) {
  if (fault) velsim::FailBatchCall(kBatchCalls[fault->call], fault->code);
  velsim::TheJournal().SetEnabled(true);
}

// The failure set by the constructor is registered outside this object, so it must be cleared here
// or the next export would meet it too.
RecordedExport::~RecordedExport() {
  velsim::TheJournal().SetEnabled(false);
  velsim::TheJournal().Clear();
  velsim::ClearBatchCallFailures();
}

void CheckExport(const velsim::BatchCalls& calls, HRESULT result, const std::vector<Row>& rows) {
  // Returns before the checks below, which need at least one row's calls.
  if (rows.empty()) {
    Require(result == E_FAIL && calls.empty(), "an export without rows is E_FAIL and writes nothing");
    return;
  }
  // This must come before WritesRows, which indexes the calls by the number of rows.
  Require(calls.size() == 3 * rows.size() + 4, "the export makes one set of calls per row");
  Require(WritesRows(calls, rows), "the export writes every row as it stands in the list");
  HRESULT firstFailure = S_OK;
  for (const velsim::BatchCall& call : calls)
    if (call.result < 0 && firstFailure >= 0) firstFailure = call.result;
  // Without a negative code the last call's own result counts: if EndOutput answers 1, the export
  // must return 1, not S_OK.
  Require(result == (firstFailure < 0 ? firstFailure : calls.back().result),
          "the export returns the first failure the host reported, else the end of the output");
}

void CheckRows(const VELDlgMultiList& list, const std::vector<Row>& rows) {
  // The count is settled first, which keeps the index into rows below within range.
  Require(list.GetLineCount() == static_cast<int>(rows.size()), "the list holds the rows added");
  for (int n = 0; n < list.GetLineCount(); ++n) {
    const Row& row = rows[static_cast<std::size_t>(n)];
    VELUnicodeString cells[4];
    for (int column = 0; column < 4; ++column) list.GetColumnItem(column, cells[column], n);
    Require(Text(cells[0]) == row.name && Text(cells[1]) == row.inputDir && Text(cells[2]) == row.outputDir &&
                Text(cells[3]) == row.label,
            "each row holds its file, its directories and its format as added");
  }
}

}  // namespace quondix::fuzz
