#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class RaidSpecialGauge;

/// Tells the player once that the raid's item has gathered enough for a special live, and offers the way there.
class RaidSpecialCautionPopup : public ZVNPopupContentBase {
  COMPONENT(RaidSpecialCautionPopup, ZVNPopupContentBase);

 public:
  /// Shows the popup when the item has reached one challenge since the last time this was asked, and waits for it.
  static Task<> ShowConfirmAsync(Ref<EventMaster> master);

  Task<> ShowAsync(Ref<EventMaster> master);

  /// Whether the item crossed up to one challenge's price between two askings; `seen` becomes `amount`.
  static bool HasNewlyReached(int& seen, int amount, int perUse);

 private:
  Ref<Toggle> _skipCautionToggle;
  Ref<Text> _currentPointText;
  Ref<Text> _canChallengeText;
  Ref<RaidSpecialGauge> _raidSpecialGauge;

  /// The item held at the last asking, for this run of the game.
  static int _currentStockNum;
};

}  // namespace Game
