#pragma once

#include <tuple>

#include "engine/core/array.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "pumice/prelude.h"

// What `Array` and `Map` do not already offer as members.
namespace Pumice {

/// Calls `action` with each pair of elements at the same position, to the end of the shorter sequence.
template <class First, class Second, class Action>
void ZipExecute(const First& first, const Second& second, Action action) {
  auto other = std::begin(second);
  for (auto item = std::begin(first); item != std::end(first) && other != std::end(second); ++item, ++other) {
    action(*item, *other);
  }
}

/// Draws only when there is a choice.
template <class T>
T RandomOrDefault(const Array<T>& items) {
  return items.Count() < 2 ? items.FirstOrDefault() : Random::Pick(items);
}

template <class T>
void Shuffle(Array<T>& items) {
  items = Random::Shuffled(std::move(items));
}

/// The first elements, for a structured binding: `const auto [low, high] = Deconstruct<2>(cutOffs);`
template <int Count, class T>
std::array<T, Count> Deconstruct(const Array<T>& items) {
  std::array<T, Count> head;
  for (int index = 0; index < Count; ++index) head[index] = items[index];
  return head;
}

/// "prefix[1, 2]".
template <class T, class Selector = std::identity>
std::string Dump(const Array<T>& items, std::string_view prefix = {}, Selector select = {}) {
  return Format("{0}[{1}]", prefix,
                Join(", ", items.Select([&](const T& item) { return Format("{0}", select(item)); })));
}

}  // namespace Pumice
