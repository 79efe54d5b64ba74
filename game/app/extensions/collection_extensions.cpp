/*
 * Computes the variance of numbers and the mean point of a set of vectors.
 */
#include "game/app/extensions/collection_extensions.h"

namespace Game {

float GetVariance(const Array<float>& values) {
  if (values.IsEmpty()) return 0;
  float sum = 0;
  float squares = 0;
  for (const float value : values) {
    sum += value;
    squares += value * value;
  }
  const auto count = static_cast<float>(values.Count());
  // One pass is enough: 1 and 3 give a sum of 4 and squares of 10, so (10 - 16 / 2) / 2 = 1.
  return (squares - sum * sum / count) / count;
}

Vector2 Average(const Array<Vector2>& points) {
  Vector2 sum = points.First();
  for (const Vector2 point : points.Skip(1)) sum += point;
  return sum / static_cast<float>(points.Count());
}

}  // namespace Game
