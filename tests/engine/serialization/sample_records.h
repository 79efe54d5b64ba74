/*
 * Declares the records that the codec tests read and write; the order of names in each macro sets
 * the order of the MessagePack elements, so moving a name changes the format.
 */
#pragma once

#include "engine/serialization/record.h"

/// Records that between them use everything a declaration can say.
namespace Samples {

using namespace Engine;

ENUM(Grade, int, Low, High = 1010);

struct Point {
  int X = 0;
  float Y = 0;
  RECORD(Point, X, Y);
};

struct Prize : RefCounted {
  int Id = 7;
  NullableString Name = "unnamed";
  // Gap uses up key 1 without a field, which puts Name at key 2.
  RECORD(Prize, Id, Gap, Name);
};

struct BonusPrize : Prize {
  bool Doubled = false;
  // Prize takes keys 0 to 2 and AtKey(4) leaves 3 empty, so a bonus is written as five elements.
  DERIVED_RECORD(BonusPrize, Prize, AtKey(4), Renamed(Doubled, "x2"));
};

struct Shape : RefCounted {
  int Layer = 0;
  RECORD(Shape, Layer);
};

struct Circle : Shape {
  int Radius = 0;
  DERIVED_RECORD(Circle, Shape, Radius);
};

class Order : public RefCounted {
 public:
  virtual Array<int> Ids() const { return _ids; }
  // Total is not part of the record, so it has to be computed from _ids once they are read.
  void OnAfterDeserialize() {
    Total = _ids.Sum([](int id) { return std::int64_t{id}; });
  }

  std::int64_t Total = 0;
  RECORD(Order, Getter(_ids, &Order::Ids));

 private:
  Array<int> _ids;
};

struct Everything : RefCounted {
  Ref<Everything> Next;
  Array<Ref<Prize>> Prizes;
  Map<std::tuple<int, Grade, std::string>, Point> Points;
  Map<Grade, Array<bool>> Flags;
  Set<std::int64_t> Seen;
  std::optional<Grade> Best;
  Ref<Shape> Outline;
  Ref<Order> Pending;
  Bytes Blob;
  DateTime When;
  TimeSpan Length;
  std::pair<double, std::uint64_t> Extremes;
  RECORD(Everything, Next, Prizes, Points, Flags, Seen, Best, Outline, Pending, Blob, When, Length, Extremes);
};

Ref<Everything> Filled();

}  // namespace Samples
