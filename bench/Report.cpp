// Turns the JSON results of the benchmark binaries into the tables of the benchmarks, in
// Markdown: for each case its time against its floor at every size that ran, the growth
// from 10,000 to 100,000 rows, velbatch against the Python script, what each floor does,
// the memory of a large panel and velbatch's peak memory, each held against its goal.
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
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchSizes.h"

namespace {

using Json = nlohmann::json;
using quondix::bench::kGoalRows;
using quondix::bench::kGrowthFromRows;
using quondix::bench::kSmallJobRows;

struct Case {
  const char* name;   // the benchmark's; its floor's is name + "Floor"
  const char* label;  // as the table names it
  double ratioGoal;   // at kGoalRows
  const char* floor;  // what the floor does
};
constexpr Case kCases[] = {
    {"Add", "add", 2.0,
     "the box's selection read into an array, each path split at its last separator, the same 4N cells appended to a "
     "list of the toolkit's, the array let go and the box closed"},
    {"Remove", "remove", 2.0,
     "one pass over the same rows' cells: the selection taken into an array of its own, the rows it names dropped, "
     "the others kept in order"},
    {"Export", "export", 1.5,
     "the same calls as the host sees them: each row's cells read once through the list, its two directories "
     "resolved through the foundation in the same scope, the 3N batch-parameter calls with each path joined in one "
     "buffer"},
    {"HostEndToEnd", "host end to end", 2.0,
     "a program of its own, started as velbatch is: the job read whole and its files split at its blanks, the same "
     "bytes written plainly and as durably (flushed to the disk, renamed), and the calls of the add's and the "
     "export's floors for the files (chosen in a file box, their rows added to a list, the rows put into batch "
     "parameters); it ends without freeing"},
    {"WindowSelectAll", "window select all", 3.0,
     "velbatch's select of every row through its job runner, on a panel of its own with the same rows"},
    {"WindowDrop", "window drop", 3.0,
     "velbatch's press of Add, choice of the same files and OK through its job runner, on a panel of its own"},
    {"WindowRun", "window Run the batch", 3.0,
     "velbatch's export through its job runner, on a panel of its own with the same rows: the same parameters file "
     "written"},
};
constexpr double kGrowthGoal = 11.0;

// velbatch against the Python script: its time over the script's, below or at most the goal.
struct ScriptGoal {
  long rows;
  double ratio;
  bool below;  // strictly below the ratio, else at most it
};
constexpr ScriptGoal kScriptGoals[] = {{kSmallJobRows, 1.0, true}, {kGoalRows, 0.5, false}};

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
// script that velbatch runs beside keeps its fastest time of either.
Run Faster(const Run& one, const Run& other) {
  Run faster = other.milliseconds < one.milliseconds ? other : one;
  constexpr const char* kScript = "script_ms";
  if (one.counters.contains(kScript) && other.counters.contains(kScript))
    faster.counters[kScript] =
        std::min(one.counters.at(kScript).get<double>(), other.counters.at(kScript).get<double>());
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

// Prints the rows of the case at every size that ran; false when its goal is missed.
bool ReportCase(const Case& entry, const Results& results) {
  const auto found = results.find(entry.name);
  if (found == results.end()) {
    std::printf("| %s | | | | | not measured |\n", entry.label);
    return true;
  }
  bool met = true;
  for (const auto& [rows, run] : found->second) {
    const auto floor = TimeOf(results, std::string(entry.name) + "Floor", rows);
    std::printf("| %s | %s | %.3f |", entry.label, Grouped(rows).c_str(), run.milliseconds);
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

// Prints the growth of every case beside its floor's; false when one is over the goal.
bool ReportGrowth(const Results& results) {
  std::printf("\n| case | growth %s → %s rows | its floor's | goal ≤ %.0f× |\n|---|---:|---:|---|\n",
              Grouped(kGrowthFromRows).c_str(), Grouped(kGoalRows).c_str(), kGrowthGoal);
  bool met = true;
  for (const Case& entry : kCases) {
    const auto growth = GrowthOf(results, entry.name);
    if (!growth) continue;
    // The floor's growth beside it: what the machine's caches make of ten times the rows.
    const auto floorGrowth = GrowthOf(results, std::string(entry.name) + "Floor");
    std::printf("| %s | %.1f× | %.1f× | %s |\n", entry.label, *growth, floorGrowth.value_or(0.0),
                Verdict(*growth <= kGrowthGoal));
    met = met && *growth <= kGrowthGoal;
  }
  return met;
}

// Prints velbatch's time against the script's at every size that ran; false when a goal
// is missed.
bool ReportScript(const Results& results) {
  const auto found = results.find("HostEndToEnd");
  if (found == results.end()) return true;
  std::printf("\n| rows | velbatch ms | Python script ms | velbatch / script | goal |\n|---:|---:|---:|---:|---|\n");
  bool met = true;
  for (const auto& [rows, run] : found->second) {
    if (!run.counters.contains("script_ms")) continue;
    const double script = run.counters.at("script_ms").get<double>(), ratio = run.milliseconds / script;
    std::printf("| %s | %.3f | %.3f | %.2f |", Grouped(rows).c_str(), run.milliseconds, script, ratio);
    const ScriptGoal* goal = nullptr;
    for (const ScriptGoal& candidate : kScriptGoals)
      if (candidate.rows == rows) goal = &candidate;
    if (!goal) {
      std::printf(" |\n");
      continue;
    }
    const bool reached = goal->below ? ratio < goal->ratio : ratio <= goal->ratio;
    met = PrintGoal(goal->below ? "<" : "≤", goal->ratio, reached) && met;
  }
  return met;
}

void ReportFloors() {
  std::printf("\n| case | its floor |\n|---|---|\n");
  for (const Case& entry : kCases) std::printf("| %s | %s |\n", entry.label, entry.floor);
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

// Prints velbatch's peak memory on the goal's job; false when it is over its budget.
bool ReportHostMemory(const Results& results) {
  const Run* run = RunOf(results, "HostMemory", kGoalRows);
  if (!run) return true;
  const Json& counters = run->counters;
  const double peak = counters.value("peak_MiB", 0.0), budget = counters.value("budget_MiB", 0.0);
  std::printf(
      "\n| velbatch memory, rows | parameters file MiB | peak resident MiB | budget MiB | peak / budget | goal |\n"
      "|---:|---:|---:|---:|---:|---|\n| %s | %.1f | %.1f | %.1f | %.2f |",
      Grouped(kGoalRows).c_str(), counters.value("file_MiB", 0.0), peak, budget, peak / budget);
  return PrintGoal("≤", 1.0, peak <= budget);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: QuondixBenchReport RESULTS.json...\n";
    return 1;
  }
  Results results;
  Failures failures;
  for (int i = 1; i < argc; ++i)
    if (!Read(argv[i], results, failures)) return 1;
  std::printf("| case | rows | time ms | floor ms | ratio | goal at %s rows |\n|---|---:|---:|---:|---:|---|\n",
              Grouped(kGoalRows).c_str());
  bool met = true;
  for (const Case& entry : kCases) met = ReportCase(entry, results) && met;
  met = ReportGrowth(results) && met;
  met = ReportScript(results) && met;
  ReportFloors();
  met = ReportMemory(results) && met;
  met = ReportHostMemory(results) && met;
  for (const std::string& failure : failures) std::printf("\nFAILED %s\n", failure.c_str());
  if (!met) std::printf("\nsome goals are missed: see the lines marked MISSED\n");
  if (!failures.empty())
    std::printf("\nsome benchmarks failed, so their goals are unchecked: see the lines marked FAILED\n");
  return met && failures.empty() ? 0 : 2;
}
