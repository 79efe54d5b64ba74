#pragma once

#include <optional>

#include "engine/core/array.h"
#include "engine/core/ref.h"
#include "game/prelude.h"

namespace Game {

struct LiveCutinMaster;

/// Who speaks in one cut-in, and from which script.
struct CutinCast {
  /// The script has three positions. With two speakers the first is left out.
  int PositionOf(int panel) const { return panel + 3 - Speakers.Count(); }

  /// Places in the deck, in speaking order.
  Array<int> Speakers;
  /// A position that it leaves free is filled with one of the speaker's general lines.
  Ref<LiveCutinMaster> Script;
};

/// Draws the speakers of a deck's cut-ins, and prefers the scripts that are written for more of them.
class CutinCasting {
 public:
  CutinCasting() = default;
  /// `characterIds` are in deck order.
  explicit CutinCasting(Array<int> characterIds);

  /// The conversations that this deck can hold.
  const Array<Ref<LiveCutinMaster>>& Scripts() const { return _scripts; }
  /// Two members, and then the one at `skillPosition` unless that is -1. Nothing when the deck is too small.
  std::optional<CutinCast> Draw(int skillPosition) const;

 private:
  /// May swap the first two speakers to suit the script.
  bool IsSatisfy(const LiveCutinMaster& script, CutinCast& cast) const;

  Array<int> _characterIds;
  Array<Ref<LiveCutinMaster>> _scripts;
};

}  // namespace Game
