/*
 * Runs the registered benchmarks and prints their results as figures in place of the library's own
 * console output.
 */
#include <benchmark/benchmark.h>

#include "tools/bench/figure.h"

namespace Tools {
namespace {

/// Prints the time of an iteration, and then each counter, as rows of the table.
class FigureReporter : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string& arguments = run.run_name.args;
      // The function name "ScrollingList/rows" with the arguments "100" gives
      // "ScrollingList/rows/100".
      const std::string name = run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
      Figure{name, run.GetAdjustedCPUTime(), benchmark::GetTimeUnitString(run.time_unit)}.Print();
      for (const auto& [counted, counter] : run.counters) Figure{"  " + counted, counter.value}.Print();
    }
  }
};

}  // namespace
}  // namespace Tools

int main(int argumentCount, char** arguments) {
  benchmark::Initialize(&argumentCount, arguments);
  // Initialize has already taken out the flags it knows, so whatever is left was mistyped.
  if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) return EXIT_FAILURE;
  Tools::FigureReporter reporter;
  // The result counts the benchmarks that were run, so a filter that matches none ends in failure.
  return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
