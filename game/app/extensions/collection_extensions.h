#pragma once

#include "engine/math/vector.h"
#include "game/prelude.h"
#include "shared/consts/sort_direction.h"

namespace Game {

/// A stable sort in either direction. For several keys, sort by the least important first.
template <class T, class Selector>
Array<T> OrderBy(const Array<T>& items, Selector key, SortDirection direction) {
  return direction == SortDirection::Ascending ? items.OrderBy(key) : items.OrderByDescending(key);
}

/// Every choice of `length` items, each in the items' order, earlier items first.
template <class T>
Array<Array<T>> CreateCombination(const Array<T>& items, int length) {
  Array<Array<T>> combinations;
  if (length == 0) combinations.Add({});
  for (int index = 0; length > 0 && index < items.Count(); ++index) {
    for (auto& rest : CreateCombination(items.Skip(index + 1), length - 1)) {
      rest.Insert(0, items[index]);
      combinations.Add(std::move(rest));
    }
  }
  return combinations;
}

/// Exactly `count` items, filled up with empty ones.
template <class T>
Array<T> TakeOrDefault(Array<T> items, int count) {
  items.Resize(std::max(count, 0));
  return items;
}

/// The member `steps` places on, wrapping round at both ends.
template <DescribedEnum E>
E GetNext(E value, int steps = 1) {
  const auto members = EnumValues<E>().Order();
  const int count = members.Count();
  return members[((members.IndexOf(value) + steps) % count + count) % count];
}

/// Of the whole population; 0 for none.
float GetVariance(const Array<float>& values);
/// Throws for none.
Vector2 Average(const Array<Vector2>& points);

}  // namespace Game
