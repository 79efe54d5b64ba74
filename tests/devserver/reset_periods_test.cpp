/*
 * Checks how limits fall into reset periods by asking whether two dates share one, so each row of
 * the table pins a boundary from one side or the other.
 */
#include <gtest/gtest.h>

#include "devserver/shop/reset_periods.h"

namespace DevServer {
namespace {

TEST(ResetPeriods, ALimitResetsOnItsOwnDay) {
  // Compares two results of PeriodOf with each other, so the cases don't depend on what value
  // stands for a period.
  const auto same = [](DateSelectCategory category, int value, const char* from, const char* to) {
    return PeriodOf(category, value, DateTime::Parse(from)) == PeriodOf(category, value, DateTime::Parse(to));
  };
  using enum DateSelectCategory;
  // 2030-01-06 was a Sunday.
  const struct {
    DateSelectCategory Category;
    // Read by category: a weekday counted from Sunday as 0 for Weekly, so 8 gives 1, Monday; the
    // day of the month for Monthly, so 15 runs from January 15 through February 14.
    int Value;
    const char *From, *To;
    bool IsSame;
  } cases[] = {
      {Weekly, 1, "2030-01-06", "2030-01-07", false},  // Monday starts the week.
      {Weekly, 1, "2030-01-07", "2030-01-13", true},
      {Weekly, 0, "2030-01-05", "2030-01-06", false},  // A week from Sunday.
      {Weekly, 8, "2030-01-06", "2030-01-07", false},  // The weekday is the value's modulo seven.
      {Daily, 1, "2030-01-06", "2030-01-07", false},
      {Monthly, 15, "2030-01-14", "2030-01-15", false},
      {Monthly, 15, "2030-01-15", "2030-02-14", true},
      {None, 0, "2030-01-01", "2031-06-01", true},
  };
  for (const auto& test : cases) {
    // EXPECT lets the remaining rows run after a failure; category, value and first date together
    // tell the rows apart.
    EXPECT_EQ(same(test.Category, test.Value, test.From, test.To), test.IsSame)
        << ToString(test.Category) << " " << test.Value << " " << test.From;
  }
}

}  // namespace
}  // namespace DevServer
