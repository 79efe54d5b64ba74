#pragma once

#include "engine/core/array.h"
#include "engine/core/random.h"
#include "shared/prelude.h"

namespace Shared {

/// Picks positions at random in proportion to their weights.
class WeightedPicker {
 public:
  /// Throws when the sum does not fit an `int`.
  explicit WeightedPicker(Array<int> weights);

  /// Throws when nothing has any weight.
  int Pick(RandomSource& random) const;

 private:
  Array<int> _weights;
  int _totalWeight = 0;
};

/// Picks objects at random in proportion to their weights.
template <class T>
class WeightRandomTable {
 public:
  WeightRandomTable(Array<T> objects, Array<int> weights) : _objects(std::move(objects)), _picker(std::move(weights)) {}

  T Get(RandomSource& random = Random::Source()) const { return _objects[_picker.Pick(random)]; }

 private:
  Array<T> _objects;
  WeightedPicker _picker;
};

template <class T>
WeightRandomTable<T> CreateWeightRandomTable(Array<T> objects, Array<int> weights) {
  return {std::move(objects), std::move(weights)};
}

template <class T, class ObjectSelector, class WeightSelector>
auto CreateWeightRandomTable(const Array<T>& items, ObjectSelector objectSelector, WeightSelector weightSelector) {
  return CreateWeightRandomTable(items.Select(objectSelector), items.Select(weightSelector));
}

}  // namespace Shared
