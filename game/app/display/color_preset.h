#pragma once

#include "engine/math/color.h"
#include "game/prelude.h"

namespace Game {

/// The colours that code gives to values.
struct ColorPreset {
  static constexpr Color ParameterUp{249 / 255.0f, 23 / 255.0f, 135 / 255.0f, 1};
  static constexpr Color ParameterDown{68 / 255.0f, 158 / 255.0f, 188 / 255.0f, 1};
  /// Needs a light ground.
  static constexpr Color DefaultText{0.2f, 0.2f, 0.2f, 1};
  static constexpr Color Shortage = ParameterUp;
  static constexpr Color ButtonOn{0, 99 / 255.0f, 1, 1};
  static constexpr Color MaxAmount{230 / 255.0f, 98 / 255.0f, 48 / 255.0f, 1};
  static constexpr Color MaxParameter{217 / 255.0f, 253 / 255.0f, 112 / 255.0f, 1};
  static constexpr Color Coin{1, 251 / 255.0f, 152 / 255.0f, 1};
  static constexpr Color UpwardColor{1, 0.651f, 0, 1};
  static constexpr Color DownwardColor{0.424f, 0.698f, 0.973f, 1};
};

/// Keeps a ranking's number within its plate.
struct RankFontSize {
  static constexpr float GetRankFontSize(int rank) {
    return rank < 1000 ? 78 : rank < 10000 ? 64 : rank < 100000 ? 52 : 44;
  }
};

}  // namespace Game
