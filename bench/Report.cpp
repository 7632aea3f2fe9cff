// Turns the JSON results of the benchmark binaries into the table of the benchmarks:
// for each case its time against its floor at each size, the growth from 10,000 to
// 100,000 rows, the memory of a large panel and velbatch's peak memory, each held
// against its goal.
// Usage: QuondixBenchReport RESULTS.json...; exit 0 when every goal is met, 2 when one
// is missed, 1 when the results cannot be read.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

struct Case {
  const char* name;  // the benchmark's; its floor is name + "Floor"
  double ratioGoal;  // at 100,000 rows
};
constexpr Case kCases[] = {{"Add", 2.0}, {"Remove", 2.0}, {"Export", 1.5}, {"HostEndToEnd", 2.0}};
constexpr double kGrowthGoal = 11.0;
constexpr long kSizes[] = {1'000, 10'000, 100'000};

// One measured run: its time in milliseconds and its counters.
struct Run {
  double milliseconds = 0;
  Json counters;
};
// Runs by case name, then by row count.
using Results = std::map<std::string, std::map<long, Run>>;

double ToMilliseconds(double time, const std::string& unit) {
  if (unit == "ns") return time / 1e6;
  if (unit == "us") return time / 1e3;
  if (unit == "s") return time * 1e3;
  return time;
}

// Takes the fastest of repeated runs where there is one, the plain run otherwise.
void Add(const Json& benchmark, Results& results) {
  const std::string runType = benchmark.value("run_type", "iteration");
  if (runType == "aggregate" && benchmark.value("aggregate_name", "") != "min") return;
  const std::string runName = benchmark.value("run_name", benchmark.value("name", ""));
  const auto slash = runName.find('/');
  if (slash == std::string::npos) return;
  const std::string name = runName.substr(0, slash);
  const long rows = std::stol(runName.substr(slash + 1));
  auto& slot = results[name];
  if (runType == "iteration" && slot.count(rows)) return;  // the fastest, if any, is kept
  slot[rows] = {ToMilliseconds(benchmark.at("real_time").get<double>(), benchmark.value("time_unit", "ns")), benchmark};
}

bool Read(const char* path, Results& results) {
  std::ifstream file(path);
  if (!file) {
    std::cerr << "error: cannot open the benchmark results " << path << "; run the benchmarks first (scripts/bench)\n";
    return false;
  }
  try {
    const Json document = Json::parse(file);
    for (const Json& benchmark : document.at("benchmarks")) Add(benchmark, results);
  } catch (const std::exception& error) {
    std::cerr << "error: " << path << " is not a benchmark result file: " << error.what() << "\n";
    return false;
  }
  return true;
}

std::optional<double> TimeOf(const Results& results, const std::string& name, long rows) {
  const auto found = results.find(name);
  if (found == results.end()) return std::nullopt;
  const auto run = found->second.find(rows);
  if (run == found->second.end()) return std::nullopt;
  return run->second.milliseconds;
}

// How many times longer 100,000 rows take than 10,000.
std::optional<double> GrowthOf(const Results& results, const std::string& name) {
  const auto small = TimeOf(results, name, 10'000), large = TimeOf(results, name, 100'000);
  if (!small || !large) return std::nullopt;
  return *large / *small;
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

// Prints the case's lines; false when a goal of it is missed.
bool ReportCase(const Case& entry, const Results& results) {
  const std::string floorName = std::string(entry.name) + "Floor";
  if (!results.count(entry.name)) {
    std::printf("%-13s not measured\n", entry.name);
    return true;
  }
  bool met = true;
  for (const long rows : kSizes) {
    const auto time = TimeOf(results, entry.name, rows), floor = TimeOf(results, floorName, rows);
    if (!time || !floor) continue;
    const double ratio = *time / *floor;
    std::printf("%-13s %8ld %12.3f %12.3f %7.2f", entry.name, rows, *time, *floor, ratio);
    if (rows == 100'000) {
      std::printf("   <= %.1f %s", entry.ratioGoal, Verdict(ratio <= entry.ratioGoal));
      met = met && ratio <= entry.ratioGoal;
    }
    std::printf("\n");
  }
  const auto growth = GrowthOf(results, entry.name);
  if (growth) {
    // The floor's growth beside it: what the machine's caches make of ten times the rows.
    const auto floorGrowth = GrowthOf(results, floorName);
    std::printf("%-13s growth 10,000 -> 100,000 rows: %.1fx (floor %.1fx)   <= %.0fx %s\n", entry.name, *growth,
                floorGrowth.value_or(0.0), kGrowthGoal, Verdict(*growth <= kGrowthGoal));
    met = met && *growth <= kGrowthGoal;
  }
  return met;
}

// Prints the memory lines; false when the large panel is over its budget.
bool ReportMemory(const Results& results) {
  const auto found = results.find("Memory");
  if (found == results.end()) {
    std::printf("Memory        not measured\n");
    return true;
  }
  bool met = true;
  for (const auto& [rows, run] : found->second) {
    const double peak = run.counters.value("peak_MiB", 0.0), budget = run.counters.value("budget_MiB", 0.0);
    std::printf("Memory %8ld rows: peak %.1f MiB, held %.1f MiB, cell texts %.1f MiB, budget %.1f MiB: %.2f of it",
                rows, peak, run.counters.value("held_MiB", 0.0), run.counters.value("cell_text_MiB", 0.0), budget,
                peak / budget);
    if (rows == 100'000) {
      std::printf("   <= 1 %s", Verdict(peak <= budget));
      met = peak <= budget;
    }
    std::printf("\n");
  }
  return met;
}

// Prints velbatch's peak memory at 100,000 rows; false when it is over its budget.
bool ReportHostMemory(const Results& results) {
  const auto found = results.find("HostMemory");
  if (found == results.end() || !found->second.count(100'000)) {
    std::printf("HostMemory    not measured\n");
    return true;
  }
  const Json& counters = found->second.at(100'000).counters;
  const double peak = counters.value("peak_MiB", 0.0), budget = counters.value("budget_MiB", 0.0);
  std::printf("HostMemory 100000 rows: velbatch's peak resident %.1f MiB, parameters file %.1f MiB, budget %.1f MiB: "
              "%.2f of it   <= 1 %s\n",
              peak, counters.value("file_MiB", 0.0), budget, peak / budget, Verdict(peak <= budget));
  return peak <= budget;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: QuondixBenchReport RESULTS.json...\n";
    return 1;
  }
  Results results;
  for (int i = 1; i < argc; ++i)
    if (!Read(argv[i], results)) return 1;
  std::printf("%-13s %8s %12s %12s %7s   goal at 100,000 rows\n", "case", "rows", "time ms", "floor ms", "ratio");
  bool met = true;
  for (const Case& entry : kCases) met = ReportCase(entry, results) && met;
  met = ReportMemory(results) && met;
  met = ReportHostMemory(results) && met;
  if (!met) std::printf("some goals are missed: see the lines marked MISSED\n");
  return met ? 0 : 2;
}
