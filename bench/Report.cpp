// Turns the JSON results of the benchmark binaries into the tables of the benchmarks, in
// Markdown: for each case of the panel its time against its yardstick (a floor or a
// reference) at every size that ran and its growth from 10,000 to 100,000 rows; velbatch
// against the limit program and the Python script, its peak memory against its file and
// its growth from 100,000 to 1,000,000 files; what each yardstick does; the memory of a
// large panel. Each figure is held against its goal.
// Usage: QuondixBenchReport RESULTS.json...; exit 0 when every goal is met, 2 when one
// is missed or a benchmark failed, 1 when the results cannot be read.
// SPDX-License-Identifier: Apache-2.0
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchSizes.h"

namespace {

using Json = nlohmann::json;
using quondix::bench::kGoalRows;
using quondix::bench::kGrowthFromRows;
using quondix::bench::kLargeJobRows;
using quondix::bench::kSmallJobRows;

// A case of the panel, timed against a yardstick in the same process: a floor (the least
// work that gives the same result) or, where no floor is known, a reference (the same
// result the plain way).
struct Case {
  const char* name;       // the benchmark's; its yardstick's is name + yardstick
  const char* label;      // as the table names it
  double ratioGoal;       // at kGoalRows
  const char* yardstick;  // "Floor" or "Reference"
  const char* does;       // what the yardstick does
};
constexpr Case kCases[] = {
    {"Add", "add", 2.0, "Floor",
     "the box's selection read into an array, each path split at its last separator, the same 4N cells appended to a "
     "list of the toolkit's, the array let go and the box closed"},
    {"Remove", "remove", 2.0, "Reference",
     "the same removal from a plain array of the same rows' cells: the selection taken into an array of its own, the "
     "rows it names dropped in one pass, the others kept in order (the list's column-wise pass is as fast or faster)"},
    {"Export", "export", 1.5, "Floor",
     "the same calls as the host sees them: each row's cells read once through the list, its two directories "
     "resolved through the foundation in the same scope, the 3N batch-parameter calls with each path joined in one "
     "buffer"},
    {"WindowSelectAll", "window select all", 3.0, "Reference",
     "velbatch's select of every row through its job runner, on a panel of its own with the same rows"},
    {"WindowDrop", "window drop", 3.0, "Reference",
     "velbatch's press of Add, choice of the same files and OK through its job runner, on a panel of its own"},
    {"WindowRun", "window Run the batch", 3.0, "Reference",
     "velbatch's export through its job runner, on a panel of its own with the same rows: the same parameters file "
     "written"},
};
constexpr double kGrowthGoal = 11.0;

// velbatch against its two yardsticks, at a size: its time over theirs at most (or, for
// `below`, strictly below) the ratio.
struct HostGoal {
  long rows;
  const char* counter;  // the yardstick's time: "limit_ms" or "script_ms"
  double ratio;
  bool below;
};
constexpr HostGoal kHostGoals[] = {{kGoalRows, "limit_ms", 1.25, false},
                                   {kLargeJobRows, "limit_ms", 1.25, false},
                                   {kSmallJobRows, "script_ms", 1.0, true},
                                   {kGoalRows, "script_ms", 1.0 / 3.0, false},
                                   {kLargeJobRows, "script_ms", 1.0 / 3.0, false}};
constexpr double kHostGrowthGoal = 10.5;  // from kGoalRows to kLargeJobRows, for time and memory
// velbatch's peak resident memory at most `perFile` times its parameters file plus `extraMiB`.
struct MemoryGoal {
  long rows;
  double perFile, extraMiB;
};
constexpr MemoryGoal kHostMemoryGoals[] = {{kGoalRows, 3.0, 64.0}, {kLargeJobRows, 1.2, 0.0}};

// One measured run: its time in milliseconds and its counters.
struct Run {
  double milliseconds = 0;
  Json counters;
  bool fastest = false;  // the fastest of a process's repetitions
};
// Runs by case name, then by row count, fewest rows first.
using Results = std::map<std::string, std::map<long, Run>>;

double ToMilliseconds(double time, const std::string& unit) {
  if (unit == "ns") return time / 1e6;
  if (unit == "us") return time / 1e3;
  if (unit == "s") return time * 1e3;
  return time;
}

// Why a benchmark could not be measured: "Export/1000: the export reported a failure".
using Failures = std::vector<std::string>;

// The faster of one case's runs in two processes (two rounds of the benchmarks); the
// yardsticks that velbatch runs beside keep their fastest time of either.
Run Faster(const Run& one, const Run& other) {
  Run faster = other.milliseconds < one.milliseconds ? other : one;
  for (const char* yardstick : {"limit_ms", "script_ms"})
    if (one.counters.contains(yardstick) && other.counters.contains(yardstick))
      faster.counters[yardstick] =
          std::min(one.counters.at(yardstick).get<double>(), other.counters.at(yardstick).get<double>());
  return faster;
}

// Takes the fastest of repeated runs where there is one, the plain run otherwise, and of
// the processes that ran the same benchmark the fastest; a run that failed is kept among
// the failures.
void Add(const Json& benchmark, Results& results, Failures& failures) {
  if (benchmark.value("error_occurred", false)) {
    failures.push_back(benchmark.value("name", "") + ": " + benchmark.value("error_message", ""));
    return;
  }
  const std::string runType = benchmark.value("run_type", "iteration");
  if (runType == "aggregate" && benchmark.value("aggregate_name", "") != "min") return;
  const std::string runName = benchmark.value("run_name", benchmark.value("name", ""));
  const auto slash = runName.find('/');
  if (slash == std::string::npos) return;
  const std::string name = runName.substr(0, slash);
  const long rows = std::stol(runName.substr(slash + 1));
  const Run measured{ToMilliseconds(benchmark.at("real_time").get<double>(), benchmark.value("time_unit", "ns")),
                     benchmark, runType == "aggregate"};
  auto& slot = results[name];
  const auto held = slot.find(rows);
  if (held == slot.end()) {
    slot.emplace(rows, measured);
    return;
  }
  if (!measured.fastest) return;  // the fastest, if any, is kept
  held->second = held->second.fastest ? Faster(held->second, measured) : measured;
}

bool Read(const char* path, Results& results, Failures& failures) {
  std::ifstream file(path);
  if (!file) {
    std::cerr << "error: cannot open the benchmark results " << path << "; run the benchmarks first (scripts/bench)\n";
    return false;
  }
  try {
    const Json document = Json::parse(file);
    for (const Json& benchmark : document.at("benchmarks")) Add(benchmark, results, failures);
  } catch (const std::exception& error) {
    std::cerr << "error: " << path << " is not a benchmark result file: " << error.what() << "\n";
    return false;
  }
  return true;
}

const Run* RunOf(const Results& results, const std::string& name, long rows) {
  const auto found = results.find(name);
  if (found == results.end()) return nullptr;
  const auto run = found->second.find(rows);
  return run == found->second.end() ? nullptr : &run->second;
}

std::optional<double> TimeOf(const Results& results, const std::string& name, long rows) {
  const Run* run = RunOf(results, name, rows);
  if (!run) return std::nullopt;
  return run->milliseconds;
}

// How many times longer the goal's rows take than the growth's first rows.
std::optional<double> GrowthOf(const Results& results, const std::string& name) {
  const auto small = TimeOf(results, name, kGrowthFromRows), large = TimeOf(results, name, kGoalRows);
  if (!small || !large) return std::nullopt;
  return *large / *small;
}

// A counter of a run, if the run and the counter are there.
std::optional<double> CounterOf(const Results& results, const std::string& name, long rows, const char* counter) {
  const Run* run = RunOf(results, name, rows);
  if (!run || !run->counters.contains(counter)) return std::nullopt;
  return run->counters.at(counter).get<double>();
}

// 100000 as "100,000".
std::string Grouped(long number) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

// The goal column of a ratio checked at the goal's rows: "≤ 2: met"; false when missed.
bool PrintGoal(const char* relation, double goal, bool met) {
  std::printf(" %s %.1f: %s |\n", relation, goal, Verdict(met));
  return met;
}

const char* YardstickOf(const Case& entry) { return std::string(entry.yardstick) == "Floor" ? "floor" : "reference"; }

// Prints the rows of the case at every size that ran; false when its goal is missed.
bool ReportCase(const Case& entry, const Results& results) {
  const auto found = results.find(entry.name);
  if (found == results.end()) {
    std::printf("| %s | %s | | | | | not measured |\n", entry.label, YardstickOf(entry));
    return true;
  }
  bool met = true;
  for (const auto& [rows, run] : found->second) {
    const auto floor = TimeOf(results, std::string(entry.name) + entry.yardstick, rows);
    std::printf("| %s | %s | %s | %.3f |", entry.label, YardstickOf(entry), Grouped(rows).c_str(), run.milliseconds);
    if (!floor) {
      std::printf(" not measured | | |\n");
      continue;
    }
    const double ratio = run.milliseconds / *floor;
    std::printf(" %.3f | %.2f |", *floor, ratio);
    if (rows == kGoalRows) met = PrintGoal("≤", entry.ratioGoal, ratio <= entry.ratioGoal) && met;
    else std::printf(" |\n");
  }
  return met;
}

// Prints the growth of every case beside its yardstick's; false when one is over the goal.
bool ReportGrowth(const Results& results) {
  std::printf("\n| case | growth %s → %s rows | its yardstick's | goal ≤ %.0f× |\n|---|---:|---:|---|\n",
              Grouped(kGrowthFromRows).c_str(), Grouped(kGoalRows).c_str(), kGrowthGoal);
  bool met = true;
  for (const Case& entry : kCases) {
    const auto growth = GrowthOf(results, entry.name);
    if (!growth) continue;
    // The yardstick's growth beside it: what the machine's caches make of ten times the rows.
    const auto floorGrowth = GrowthOf(results, std::string(entry.name) + entry.yardstick);
    std::printf("| %s | %.1f× | %.1f× | %s |\n", entry.label, *growth, floorGrowth.value_or(0.0),
                Verdict(*growth <= kGrowthGoal));
    met = met && *growth <= kGrowthGoal;
  }
  return met;
}

// The goal column of velbatch's ratio to a yardstick at that size, if it has one there;
// false when it is missed.
bool PrintHostGoal(long rows, const char* counter, double ratio) {
  for (const HostGoal& goal : kHostGoals) {
    if (goal.rows != rows || std::string(goal.counter) != counter) continue;
    const bool met = goal.below ? ratio < goal.ratio : ratio <= goal.ratio;
    std::printf(" %s %.2f: %s |", goal.below ? "<" : "≤", goal.ratio, Verdict(met));
    return met;
  }
  std::printf(" |");
  return true;
}

// Prints velbatch's time against the limit program's and the script's at every size that
// ran; false when a goal is missed.
bool ReportHost(const Results& results) {
  const auto found = results.find("HostEndToEnd");
  if (found == results.end()) return true;
  std::printf(
      "\n| rows | velbatch ms | limit program ms | velbatch / limit | goal | Python script ms | velbatch / script | "
      "goal "
      "|\n|---:|---:|---:|---:|---|---:|---:|---|\n");
  bool met = true;
  for (const auto& [rows, run] : found->second) {
    std::printf("| %s | %.3f |", Grouped(rows).c_str(), run.milliseconds);
    for (const char* counter : {"limit_ms", "script_ms"}) {
      const auto yardstick = CounterOf(results, "HostEndToEnd", rows, counter);
      if (!yardstick) {
        std::printf(" not measured | | |");
        continue;
      }
      const double ratio = run.milliseconds / *yardstick;
      std::printf(" %.3f | %.2f |", *yardstick, ratio);
      met = PrintHostGoal(rows, counter, ratio) && met;
    }
    std::printf("\n");
  }
  if (!found->second.contains(kLargeJobRows))
    std::printf("\n%s files not measured: run scripts/bench --large for its goals\n", Grouped(kLargeJobRows).c_str());
  return met;
}

// Prints the yardstick of each case: what its ratio is against.
void ReportYardsticks() {
  std::printf("\n| case | yardstick | what it does |\n|---|---|---|\n");
  for (const Case& entry : kCases) std::printf("| %s | %s | %s |\n", entry.label, YardstickOf(entry), entry.does);
  std::printf(
      "| velbatch | limit program | a C++ program of its own, with nothing of the stand-in or the panel: the job "
      "mapped "
      "whole, its files split at their blanks and their last separators, one real-path resolution per distinct "
      "directory, the same bytes written as they are made, as durably and the same way (in pieces handed to the disk "
      "as they are written, flushed, renamed, the directory flushed) |\n"
      "| velbatch | Python script | the script a careful user might write instead: the input directories walked, one "
      "real-path resolution per directory, each path quoted once by the json module's C encoder, the entries made from "
      "fixed text, the file written at once (not flushed to the disk) |\n");
}

// Prints the memory of a large panel; false when the goal's panel is over its budget.
bool ReportMemory(const Results& results) {
  const auto found = results.find("Memory");
  if (found == results.end()) return true;
  std::printf(
      "\n| panel memory, rows | cell texts MiB | peak MiB | held MiB | budget MiB | peak / budget | goal |\n"
      "|---:|---:|---:|---:|---:|---:|---|\n");
  bool met = true;
  for (const auto& [rows, run] : found->second) {
    const double peak = run.counters.value("peak_MiB", 0.0), budget = run.counters.value("budget_MiB", 0.0);
    std::printf("| %s | %.1f | %.1f | %.1f | %.1f | %.2f |", Grouped(rows).c_str(),
                run.counters.value("cell_text_MiB", 0.0), peak, run.counters.value("held_MiB", 0.0), budget,
                peak / budget);
    if (rows == kGoalRows) met = PrintGoal("≤", 1.0, peak <= budget) && met;
    else std::printf(" |\n");
  }
  return met;
}

// Prints velbatch's peak memory on each large job against its parameters file; false
// when it is over its budget.
bool ReportHostMemory(const Results& results) {
  std::printf(
      "\n| velbatch memory, rows | parameters file MiB | peak resident MiB | peak / file | budget MiB | goal |\n"
      "|---:|---:|---:|---:|---:|---|\n");
  bool met = true;
  for (const MemoryGoal& goal : kHostMemoryGoals) {
    const Run* run = RunOf(results, "HostMemory", goal.rows);
    if (!run) continue;
    const double peak = run->counters.value("peak_MiB", 0.0), file = run->counters.value("file_MiB", 0.0);
    const double budget = goal.perFile * file + goal.extraMiB;
    std::printf("| %s | %.1f | %.1f | %.2f | %.1f | ≤ %.1f × file", Grouped(goal.rows).c_str(), file, peak, peak / file,
                budget, goal.perFile);
    if (goal.extraMiB > 0) std::printf(" + %.0f MiB", goal.extraMiB);
    std::printf(": %s |\n", Verdict(peak <= budget));
    met = met && peak <= budget;
  }
  return met;
}

// Prints velbatch's growth from kGoalRows to kLargeJobRows, in time beside the limit
// program's and in peak memory beside its file's; false when one is over the goal.
bool ReportHostGrowth(const Results& results) {
  const auto time = [&](long rows) { return TimeOf(results, "HostEndToEnd", rows); };
  const auto limit = [&](long rows) { return CounterOf(results, "HostEndToEnd", rows, "limit_ms"); };
  const auto peak = [&](long rows) { return CounterOf(results, "HostMemory", rows, "peak_MiB"); };
  const auto file = [&](long rows) { return CounterOf(results, "HostMemory", rows, "file_MiB"); };
  struct Line {
    const char* what;
    std::optional<double> small, large, besideSmall, besideLarge;
    const char* beside;
  };
  const Line lines[] = {
      {"time", time(kGoalRows), time(kLargeJobRows), limit(kGoalRows), limit(kLargeJobRows), "the limit program's"},
      {"peak memory", peak(kGoalRows), peak(kLargeJobRows), file(kGoalRows), file(kLargeJobRows), "the file's"}};
  bool met = true, printed = false;
  for (const Line& line : lines) {
    if (!line.small || !line.large) continue;
    if (!std::exchange(printed, true))
      std::printf("\n| velbatch | growth %s → %s files | beside it | goal ≤ %.1f× |\n|---|---:|---|---|\n",
                  Grouped(kGoalRows).c_str(), Grouped(kLargeJobRows).c_str(), kHostGrowthGoal);
    const double growth = *line.large / *line.small;
    std::printf("| %s | %.1f× |", line.what, growth);
    if (line.besideSmall && line.besideLarge)
      std::printf(" %s %.1f× |", line.beside, *line.besideLarge / *line.besideSmall);
    else std::printf(" |");
    std::printf(" %s |\n", Verdict(growth <= kHostGrowthGoal));
    met = met && growth <= kHostGrowthGoal;
  }
  return met;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 2) {
    std::cerr << "usage: QuondixBenchReport RESULTS.json...\n";
    return 1;
  }
  Results results;
  Failures failures;
  for (int i = 1; i < argc; ++i)
    if (!Read(argv[i], results, failures)) return 1;
  std::printf(
      "| case | yardstick | rows | time ms | yardstick ms | ratio | goal at %s rows "
      "|\n|---|---|---:|---:|---:|---:|---|\n",
      Grouped(kGoalRows).c_str());
  bool met = true;
  for (const Case& entry : kCases) met = ReportCase(entry, results) && met;
  met = ReportGrowth(results) && met;
  met = ReportHost(results) && met;
  met = ReportHostMemory(results) && met;
  met = ReportHostGrowth(results) && met;
  ReportYardsticks();
  met = ReportMemory(results) && met;
  for (const std::string& failure : failures) std::printf("\nFAILED %s\n", failure.c_str());
  if (!met) std::printf("\nsome goals are missed: see the lines marked MISSED\n");
  if (!failures.empty())
    std::printf("\nsome benchmarks failed, so their goals are unchecked: see the lines marked FAILED\n");
  return met && failures.empty() ? 0 : 2;
} catch (const std::exception& error) {
  std::cerr << "QuondixBenchReport: " << error.what() << "\n";
  return 1;
}
