#pragma once

#include <array>

#include "engine/core/array.h"
#include "shared/objects/note_data.h"
#include "shared/prelude.h"

namespace Shared {

/// A note as a touch meets it: on the live's clock, in its lane.
struct TouchableNote {
  float Time = 0;
  int LaneId = 0;
  NoteType Type{};
};

/// What a tap log can show of a play: that each entry fired a note of its own, in a lane that the touch reached and
/// within the judgement's window of that note's time, and how well each entry can at best have been judged.
class TapJudgement {
 public:
  /// The widest gap between a note's time and the touch that earns each evaluation, JustPerfect to Bad.
  static constexpr std::array<float, 5> EvaluationTimes = {0.03f, 0.05f, 0.08f, 0.12f, 0.16f};
  /// The widest that the player's setting makes a lane's touch range.
  static constexpr float WidestEvaluationRange = 1.5f;
  static constexpr int LaneCount = 7;

  /// Where a touch can fire a note of the lane at the widest setting, from 0 at the play area's left to 1 at its right.
  struct Reach {
    float Left = 0;
    float Right = 0;
  };
  static Reach ReachOf(int laneId);

  /// Whether the log can have been written by playing those notes (or their mirror image) with those evaluation
  /// counts, JustPerfect to Miss: every entry fires a note of its own, and no more entries lie too far from every note
  /// that they reach for an evaluation than the counts leave at that evaluation or worse.
  static bool Supports(const Bytes& log, const Array<TouchableNote>& notes, const Array<int>& counts,
                       bool isSimple = false);
};

}  // namespace Shared
