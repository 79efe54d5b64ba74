#pragma once

#include <functional>
#include <optional>

#include "engine/serialization/record.h"
#include "shared/prelude.h"

namespace Shared {

/// A level with the total experience behind it.
struct Level : RefCounted {
  int Value = 0;
  int Exp = 0;
  RECORD(Level, Value, Exp);

  static Ref<Level> Create(int value, int exp = 0);
};

/// Gives the total experience that a level needs, or nothing for a level beyond the last.
using LevelToExp = std::function<std::optional<int>(int level)>;

/// The level after a gain, through as many levels as it reaches, and no further than the last.
Ref<Level> Raised(const Level& level, int gain, const LevelToExp& levelToExp);

}  // namespace Shared
