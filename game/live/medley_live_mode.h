#pragma once

#include "game/live/solo_live_mode.h"

namespace Game {

/// Songs chosen one after another and played as one live, mixed from one into the next. Its results offer no
/// songs after it, and no record of one chart stands beside its score.
class MedleyLiveMode : public SoloLiveMode {
 public:
  DeckRules Deck(const LiveStartInfo& info) const override;
  ResultRules Results(const LiveStartInfo& info) const override;
};

}  // namespace Game
