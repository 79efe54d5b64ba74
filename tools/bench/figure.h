#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace Tools {

/// One row of the table that `./dev bench` prints, which the micro-benchmarks and the driver's steps both add to.
struct Figure {
  std::string Name;
  double Value = 0;
  std::string Unit;
  std::optional<double> Budget;

  void Print() const {
    const int decimals = Value >= 100 || Value == static_cast<int>(Value) ? 0 : Value >= 10 ? 1 : 2;
    std::printf("  %-68s %8.*f %-3s", Name.c_str(), decimals, Value, Unit.c_str());
    if (Budget) std::printf("  budget %6.4g  %s", *Budget, Value <= *Budget ? "ok" : "MISSED");
    std::printf("\n");
    std::fflush(stdout);
  }
};

}  // namespace Tools
