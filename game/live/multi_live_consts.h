#pragma once

#include "engine/math/color.h"
#include "game/prelude.h"

namespace Game {

/// What every screen of a room agrees on.
struct MultiLiveConsts {
  static constexpr int Seats = 4;
  /// Seats and their colours are counted from 0; a seat outside the room has neither.
  static bool IsSeat(int seat) { return 0 <= seat && seat < Seats; }

  static Color PlayerTextColor(int seat) {
    static const Array<Color> colors = {Rgb(240, 47, 47), Rgb(49, 146, 255), Rgb(237, 146, 48), Rgb(107, 207, 87)};
    return colors[seat];
  }

 private:
  static constexpr Color Rgb(float red, float green, float blue) { return {red / 255, green / 255, blue / 255, 1}; }
};

}  // namespace Game
