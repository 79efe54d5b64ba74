/*
 * Holds the parts of `Array` that don't depend on the element type: the throwing helpers, a
 * bottom-up merge sort and `Range`. The sort moves only positions and reaches the elements through
 * `less` and its context.
 */
#include "engine/core/array.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/errors.h"

namespace Engine {

void Detail::ThrowIndexOutOfRange(int index, int count) {
  throw OutOfRangeError("Index " + std::to_string(index) + " is outside an array of " + std::to_string(count) + ".");
}

void Detail::ThrowNoElement() { throw InvalidOperationError("The sequence has no matching element."); }

void Detail::ThrowSeveralElements() { throw InvalidOperationError("The sequence has several matching elements."); }

// A merge sort stays inside the array even when the comparison is inconsistent, as one on NaN is.
void Detail::SortPositions(int* order, int count, bool (*less)(void*, int, int), void* context) {
  std::iota(order, order + count, 0);
  std::vector<int> merged(static_cast<std::size_t>(count));
  const auto compare = [&](int left, int right) { return less(context, left, right); };
  for (int run = 1; run < count; run *= 2) {
    for (int start = 0; start < count; start += 2 * run) {
      // The limits handle a short tail: with 5 positions and runs of 2, the last pass of the loop
      // has `middle` and `end` both at 5, so position 4 is merged with nothing.
      const int middle = std::min(start + run, count);
      const int end = std::min(start + 2 * run, count);
      // `std::merge` takes the left one of equals, which makes the sort stable, and its output may
      // not overlap its input.
      std::merge(order + start, order + middle, order + middle, order + end, merged.begin() + start, compare);
    }
    std::copy(merged.begin(), merged.end(), order);
  }
}

Array<int> Range(int start, int count) {
  return Array<int>::Generate(count, [start](int index) { return start + index; });
}

}  // namespace Engine
