// Fuzzes the panel as a state machine: the input is read as a sequence of user actions
// and faults, each run against the panel and its model, the invariants it can break checked
// after it and every invariant at the end.
// SPDX-License-Identifier: Apache-2.0
#include <cstdint>
#include <string>
#include <vector>

#include "PanelDriver.h"
#include "Steps.h"
#include "velsim/records/ResultCodes.h"
#include "velsim/records/SplitPathLimit.h"

namespace {

using quondix::fuzz::kNowhere;
using quondix::fuzz::PanelDriver;
using quondix::fuzz::Steps;

enum class Action : std::uint8_t {
  PressBrowse,
  PressAdd,
  PressRemove,
  PressOptions,
  ChooseDirectory,
  ChooseFiles,
  Confirm,
  Cancel,
  SelectRows,
  ChooseFormat,
  Export,
  Recreate,
  FailAllocation,
  RefuseBoxes
};

// The actions as often as a user takes them: a box's own steps often, a new panel (the
// costliest step by far) seldom.
constexpr Action kActions[] = {
    Action::PressBrowse,    Action::PressBrowse,  Action::PressAdd,        Action::PressAdd,
    Action::PressRemove,    Action::PressOptions, Action::ChooseDirectory, Action::ChooseDirectory,
    Action::ChooseFiles,    Action::ChooseFiles,  Action::Confirm,         Action::Confirm,
    Action::Confirm,        Action::Cancel,       Action::SelectRows,      Action::SelectRows,
    Action::ChooseFormat,   Action::Export,       Action::Export,          Action::FailAllocation,
    Action::FailAllocation, Action::RefuseBoxes,  Action::Recreate};

constexpr int kMostActions = 64;

// The costliest actions, each at most so often an input: an export goes over every row,
// a new panel is the costliest step by far. Later ones reach nothing that these do not,
// but libFuzzer's hit counts would reward each one, and the inputs would be spent on them.
// An action past its budget still reads its bytes, so that the steps after it read alike.
struct Budget {
  int exports = 4;
  int recreations = 3;

  static bool Take(int& left) {
    if (left == 0) return false;
    --left;
    return true;
  }
};

constexpr int kDirectoryAnswers[] = {0, 0, 1, 2, 3, 4, -1};

// Bytes of the input as a path segment: anything but a separator.
std::string Segment(Steps& input) {
  std::string segment = input.Text(24);
  for (char& c : segment)
    if (c == '/' || c == '\\') c = '_';
  return segment;
}

// A directory around the limit of the split: `size` bytes in all.
std::string LongDirectory(std::size_t size) { return kNowhere + "/" + std::string(size - kNowhere.size() - 1, 'd'); }

std::size_t AroundTheLimit(Steps& input) {
  return input.InRange<std::size_t>(velsim::kSplitPathBufferSize - 4, velsim::kSplitPathBufferSize + 40);
}

std::string Directory(Steps& input) {
  switch (input.InRange(0, 5)) {
    case 0: return kNowhere + "/out";
    case 1: return "C:\\quondix-fuzz-nowhere\\Ausgabe Ü";
    case 2: return "";
    case 3: return LongDirectory(AroundTheLimit(input));
    case 4: return kNowhere + "/Übersetzung/" + Segment(input);
    default: return kNowhere + "/" + Segment(input);
  }
}

std::string FileName(Steps& input) {
  switch (input.InRange(0, 4)) {
    case 0: return "part.VELPart";
    case 1: return "Straße.VELDrawing";
    case 2: return std::string(AroundTheLimit(input), 'n');
    case 3: return "";
    default: return Segment(input);
  }
}

// A path as a file box gives it: a directory and a name, or a name alone.
std::string FilePath(Steps& input) {
  if (input.InRange(0, 5) == 0) return FileName(input);
  const std::string directory = Directory(input);
  const char separator = input.Bool() ? '/' : '\\';
  return directory + separator + FileName(input);
}

void ChooseFiles(PanelDriver& driver, Steps& input) {
  std::vector<std::string> paths(input.InRange(0, 3));
  for (std::string& path : paths) path = FilePath(input);
  driver.ChooseFiles(paths);
}

void SelectRows(PanelDriver& driver, Steps& input) {
  // Mostly rows that exist; now and then the one past the last.
  std::vector<int> rows(input.InRange(0, 3));
  for (int& row : rows) row = input.InRange(0, static_cast<int>(driver.RowCount()));
  driver.SelectRows(rows);
}

void Export(PanelDriver& driver, Steps& input, Budget& budget) {
  const auto fault = quondix::fuzz::ReadBatchFault(input);
  if (Budget::Take(budget.exports)) driver.Export(fault);
}

void RefuseBoxes(PanelDriver& driver, Steps& input) {
  switch (input.InRange(0, 2)) {
    case 0: driver.RefuseBoxes(std::nullopt); break;
    case 1: driver.RefuseBoxes(static_cast<std::int32_t>(E_FAIL)); break;
    default: driver.RefuseBoxes(0); break;
  }
}

void Act(PanelDriver& driver, Steps& input, Budget& budget) {
  switch (input.Pick(kActions)) {
    case Action::PressBrowse: driver.PressBrowse(); break;
    case Action::PressAdd: driver.PressAdd(); break;
    case Action::PressRemove: driver.PressRemove(); break;
    case Action::PressOptions: driver.PressOptions(); break;
    case Action::ChooseDirectory: {
      const std::string directory = Directory(input);
      driver.ChooseDirectory(directory, input.Pick(kDirectoryAnswers));
      break;
    }
    case Action::ChooseFiles: ChooseFiles(driver, input); break;
    case Action::Confirm: driver.Confirm(); break;
    case Action::Cancel: driver.Cancel(); break;
    case Action::SelectRows: SelectRows(driver, input); break;
    case Action::ChooseFormat: driver.ChooseFormat(input.InRange(-2, 11)); break;
    case Action::Export: Export(driver, input, budget); break;
    case Action::Recreate:
      if (Budget::Take(budget.recreations)) driver.Recreate();
      break;
    case Action::FailAllocation: driver.FailAllocation(input.InRange<std::uint64_t>(1, 3), input.Bool()); break;
    case Action::RefuseBoxes: RefuseBoxes(driver, input); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Steps input(data, size);
  PanelDriver driver;
  Budget budget;
  for (int step = 0; step < kMostActions && input.More(); ++step) {
    Act(driver, input, budget);
    driver.Check();
  }
  // What an action left where later ones did not look is seen here.
  driver.CheckAll();
  return 0;
}
