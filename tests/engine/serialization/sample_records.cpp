/*
 * Defines the descriptions behind the record declarations and builds one Everything whose values
 * the codec tests repeat literally, so a change here also changes their expected texts.
 */
#include "tests/engine/serialization/sample_records.h"

#include "engine/serialization/record_definition.h"

namespace Samples {

DEFINE_RECORD(Point);
DEFINE_RECORD(Prize);
DEFINE_RECORD_AS(BonusPrize, "Legacy.Bonus");
DEFINE_UNION(Shape, {3, Circle::Describe});
DEFINE_RECORD(Circle);
DEFINE_RECORD(Order);
DEFINE_RECORD(Everything);

Ref<Everything> Filled() {
  const auto circle = New<Circle>();
  circle->Radius = 9;
  const auto all = New<Everything>();
  all->Next = New<Everything>();
  all->Prizes = {New<Prize>(), nullptr};
  all->Points = {{{2, Grade::High, "あ"}, {-200, 0.1f}}};
  // Grade(5) has no enumerator, so the codecs must carry it by number, as the key "5" in JSON.
  all->Flags = {{Grade::High, {true}}, {Grade(5), Array<bool>::Empty()}};
  all->Seen = {5'000'000'000, -1};
  all->Best = Grade::Low;
  all->Outline = circle;
  all->Pending = New<Order>();
  all->Blob = {1, 2};
  all->When = DateTime(2021, 4, 1, 6, 0, 0, 500);
  all->Length = TimeSpan(0, 1, 30);
  all->Extremes = {-1e300, UINT64_MAX};
  return all;
}

}  // namespace Samples
