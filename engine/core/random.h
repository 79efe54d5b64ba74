#pragma once

#include <cstdint>
#include <string>

#include "engine/core/array.h"

namespace Engine {

/// A sequence of pseudo-random numbers that is the same for the same seed on every machine. Not for secrets.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : _state(seed) {}

  std::uint64_t NextBits();
  /// From `min` up to but excluding `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  /// From 0 up to but excluding 1.
  float Value();
  double NextDouble();

  /// Throws on an empty array.
  template <class T>
  T Pick(const Array<T>& items) {
    return items[Range(0, items.Count())];
  }
  template <class T>
  Array<T> Shuffled(Array<T> items) {
    for (int i = items.Count() - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    return items;
  }

 private:
  std::uint64_t _state;
};

/// The game's one source of chance, for the main thread. Seeding it makes a whole run repeatable.
class Random {
 public:
  static void Seed(std::uint64_t seed) { Source() = RandomSource(seed); }
  static RandomSource& Source();

  static int Range(int min, int max) { return Source().Range(min, max); }
  static float Range(float min, float max) { return Source().Range(min, max); }
  static float Value() { return Source().Value(); }
  template <class T>
  static T Pick(const Array<T>& items) {
    return Source().Pick(items);
  }
  template <class T>
  static Array<T> Shuffled(Array<T> items) {
    return Source().Shuffled(std::move(items));
  }
};

/// Bytes from the system's secure source, for keys and tokens. The seed has no effect on them.
Bytes SecureRandomBytes(int count);
/// A fresh random identifier in the 8-4-4-4-12 form.
std::string NewGuid();

}  // namespace Engine
