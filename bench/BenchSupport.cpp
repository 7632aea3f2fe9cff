// The shared parts of the benchmarks: sessions, job directories, panels driven through
// the control surface.
// SPDX-License-Identifier: Apache-2.0
#include "BenchSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "VELDataExchangeBox.h"
#include "VELDlgMultiList.h"
#include "velsim/sim/Observe.h"
#include "velsim/sim/User.h"
#include "velsim/sim/Widgets.h"

namespace quondix::bench {

namespace {

// Input directories of a job: files come from a handful of places, as in real jobs.
constexpr const char* kInputFolders[] = {"models/engine",  "models/chassis", "models/body",    "drawings/site",
                                         "drawings/plant", "parts/bolts",    "parts/brackets", "parts/covers"};

// mkdtemp replaces the six X's inside the string's own buffer, so after the call the pattern
// itself is the path of the directory made.
std::string FreshTemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quondix-bench-XXXXXX").string();
  Require(mkdtemp(pattern.data()) != nullptr, "no temporary directory could be made from " + pattern);
  return pattern;
}

}  // namespace

QuietSession::QuietSession() : _session({QUONDIX_RESOURCE_DIR, "en"}) { velsim::TheJournal().SetEnabled(false); }

// The target's path is built from the root, so _root must stay declared before _target in the
// class: members are initialised in the order of their declaration.
JobDirectories::JobDirectories() : _root(FreshTemporaryDirectory()), _target(_root + "/converted") {
  std::filesystem::create_directories(_target);
  for (const char* folder : kInputFolders) {
    _inputs.push_back(_root + "/" + folder);
    std::filesystem::create_directories(_inputs.back());
  }
}

JobDirectories::~JobDirectories() {
  std::error_code ignored;  // a leftover temporary directory is no reason to end the run
  // The overload that takes an error code reports a failed removal there instead of throwing,
  // which in a destructor would end the program.
  std::filesystem::remove_all(_root, ignored);
}

// Makes paths only, no files on disk. The folder is the index modulo the eight inputs and the
// number in the name is the index itself, so no path occurs twice: file 9 is part-9.VELPart in
// models/chassis. The count must not be negative, as the cast would turn it into a huge
// reservation.
std::vector<std::string> JobDirectories::Files(int count) const {
  std::vector<std::string> files;
  files.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    files.push_back(_inputs[static_cast<std::size_t>(i) % _inputs.size()] + "/part-" + std::to_string(i) + ".VELPart");
  return files;
}

// The steps follow a user's order: the press opens the directory box, which must be open before a
// directory is chosen and confirmed. Each step is checked, so a panel that is only half set up
// never reaches a timing.
PanelPtr MakePanel(const std::string& target) {
  PanelPtr panel(GetBatchFrame(nullptr, VELString(test::kPanelName)));
  Require(panel != nullptr, "the factory made no panel");
  test::PanelUser user(*panel);
  velsim::FixDirectoryTest(target, 0);
  Require(user.Press(test::kBrowseButton) == velsim::Input::Delivered, "the browse button took no press");
  Require(velsim::User::ChooseDirectory(target), "no directory box opened");
  ConfirmBox();
  Require(user.ChooseFormat(kFormatLabel) == velsim::Input::Delivered, "the format combo has no line STEP");
  return panel;
}

void OpenFileBoxWith(VELBatchFrame& panel, const std::vector<std::string>& files) {
  Require(test::PanelUser(panel).Press(test::kAddButton) == velsim::Input::Delivered, "the Add button took no press");
  Require(velsim::User::ChooseFiles(files), "no file box opened");
}

void ConfirmBox() { Require(velsim::User::Confirm() == velsim::Input::Delivered, "no open box took the OK"); }

PanelPtr MakeFilledPanel(const std::string& target, const std::vector<std::string>& files) {
  PanelPtr panel = MakePanel(target);
  OpenFileBoxWith(*panel, files);
  ConfirmBox();
  return panel;
}

// A list of five lines gives rows 0, 2 and 4, in ascending order.
void SelectEveryOtherRow(VELBatchFrame& panel) {
  const int lines = velsim::FindAs<VELDlgMultiList>(panel, test::kFileList).GetLineCount();
  std::vector<int> rows;
  for (int row = 0; row < lines; row += 2) rows.push_back(row);
  Require(test::PanelUser(panel).SelectRows(rows) == velsim::Input::Delivered, "the file list took no selection");
}

std::vector<RowCells> TakeRows(PanelPtr panel) {
  const auto& list = velsim::FindAs<VELDlgMultiList>(*panel, test::kFileList);
  std::vector<RowCells> rows(static_cast<std::size_t>(list.GetLineCount()));
  for (std::size_t row = 0; row < rows.size(); ++row)
    for (std::size_t column = 0; column < rows[row].size(); ++column)
      list.GetColumnItem(static_cast<int>(column), rows[row][column], static_cast<int>(row));
  // The list belongs to the panel, so its reference is dead from here on. Dropping the panel now,
  // not at some later end of the parameter's life, leaves the array without the list beside it
  // when the caller starts its clock.
  panel.reset();
  return rows;
}

void EvictCaches() {
  // Twice the last-level cache of the machines the benchmarks run on (32 MiB), written a
  // cache line at a time; the buffer is made once and kept.
  constexpr std::size_t kBytes = std::size_t{64} << 20, kLine = 64;
  // Volatile keeps the compiler from dropping writes that nothing reads.
  static const std::unique_ptr<volatile char[]> buffer(new volatile char[kBytes]);
  for (std::size_t at = 0; at < kBytes; at += kLine) buffer[at] = static_cast<char>(at);
}

void RegisterTimed(const char* name, void (*run)(benchmark::State&), long rows, int calls, int repetitions) {
  // The fastest repetition: on a busy machine other work only ever adds to a time.
  const auto fastest = [](const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); };
  // Manual time means that the case must call SetIterationTime in every iteration. The fixed
  // iteration count stops the library from choosing its own, which would repeat the long setup.
  benchmark::RegisterBenchmark(name, run)
      ->Arg(rows)
      ->Iterations(calls)
      ->Repetitions(repetitions)
      ->ComputeStatistics("min", fastest)
      ->ReportAggregatesOnly(true)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

bool RegisterScaled(const char* name, void (*run)(benchmark::State&)) {
  // At 100,000 rows this makes 3 calls in each of 5 repetitions, 15 setups in all.
  for (const auto& [rows, calls] : kJobSizes) RegisterTimed(name, run, rows, calls, 5);
  // The callers chain registrations with &&, so a false here would skip those that follow.
  return true;
}

}  // namespace quondix::bench
