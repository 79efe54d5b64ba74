/*
 * Draws a position by walking the weights and subtracting each from a random number below their
 * sum.
 */
#include "shared/logic/weight_random_table.h"

namespace Shared {

WeightedPicker::WeightedPicker(Array<int> weights) : _weights(std::move(weights)) {
  for (const int weight : _weights) {
    if (__builtin_add_overflow(_totalWeight, weight, &_totalWeight)) {
      throw OutOfRangeError("The weights of a random table overflow.");
    }
  }
}

int WeightedPicker::Pick(RandomSource& random) const {
  if (_totalWeight <= 0) throw InvalidOperationError("A random table without weight has nothing to pick.");
  int rest = random.Range(0, _totalWeight);
  // Weights 2, 0 and 3 with a draw of 2 give position 2, as a zero weight is stepped over.
  int position = 0;
  while (rest >= _weights[position]) rest -= _weights[position++];
  return position;
}

}  // namespace Shared
