// What every benchmark of the panel shares: a quiet session of the stand-in, a job's
// directories on disk, panels made and filled as the user does, and manual timing.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchJob.h"
#include "BenchSizes.h"
#include "PanelWidgets.h"
#include "VELBatchFrame.h"
#include "VELUnicodeString.h"
#include "velsim/sim/Session.h"

namespace quondix::bench {

// A session of the stand-in with the journal off, so that neither an operation nor its
// floor pays for recording.
class QuietSession {
public:
  QuietSession();

private:
  velsim::Session _session;
};

// A job's directories on disk: a handful of input directories and one target, made in
// a fresh temporary directory and removed with everything in it at the end.
class JobDirectories {
public:
  JobDirectories();
  ~JobDirectories();
  JobDirectories(const JobDirectories&) = delete;
  JobDirectories& operator=(const JobDirectories&) = delete;

  const std::string& Root() const { return _root; }
  const std::string& Target() const { return _target; }
  const std::vector<std::string>& Inputs() const { return _inputs; }
  // `count` file paths spread over the input directories, as a file box gives them.
  std::vector<std::string> Files(int count) const;

private:
  std::string _root;
  std::string _target;
  std::vector<std::string> _inputs;
};

using test::PanelPtr;

// A panel from the factory with the target directory chosen and the benchmark format
// selected; throws std::runtime_error when the panel cannot be made or driven.
PanelPtr MakePanel(const std::string& target);
// Presses Add and chooses the files in the box, leaving its OK to the caller.
void OpenFileBoxWith(VELBatchFrame& panel, const std::vector<std::string>& files);
// OK in the open box; throws when no box took it.
void ConfirmBox();
// A panel holding one row per file.
PanelPtr MakeFilledPanel(const std::string& target, const std::vector<std::string>& files);
// Selects every other row of the file list, the first included.
void SelectEveryOtherRow(VELBatchFrame& panel);

// The texts of the row a file makes: file name, input directory, target, label.
using RowCells = std::array<VELUnicodeString, 4>;
// The rows of a filled panel, taken out of it before it goes: the very cells, in the
// same memory, that the panel's own list held.
std::vector<RowCells> TakeRows(PanelPtr panel);

// Registers a timed case at one job size: `calls` calls in each of `repetitions`
// repetitions, timed by hand so that its setup stays outside, the fastest repetition kept.
void RegisterTimed(const char* name, void (*run)(benchmark::State&), long rows, int calls, int repetitions);
// Registers a timed case at each job size of the panel (BenchSizes.h), five repetitions
// each. Returns true, for registration at start-up.
bool RegisterScaled(const char* name, void (*run)(benchmark::State&));

// Writes over a buffer larger than the machine's caches, so that what a case touched
// while it was set up is no longer in them.
void EvictCaches();

// The seconds one call of `work` takes, for benchmarks with manual timing. The call
// starts with the caches cold at every size: the data of 10,000 rows fits the caches and
// that of 100,000 rows does not, so a growth timed warm would compare the cache's sizes,
// not the code's work.
template <class Work>
double Seconds(Work&& work) {
  EvictCaches();
  const auto start = std::chrono::steady_clock::now();
  std::forward<Work>(work)();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace quondix::bench
