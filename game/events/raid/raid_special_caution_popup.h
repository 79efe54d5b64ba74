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

  /// What the popup says of `amount` held. The gauge of an item without a ceiling shows only the way to the next
  /// challenge, and is empty when the item pays for whole ones, so the words count the challenges it pays for and say
  /// how much the next one still wants; with a ceiling the gauge is the item held of the most, and needs no more.
  struct Wording {
    std::string Challenges;
    std::string ToNext;  // empty where the gauge is not the way to the next challenge
  };
  static Wording WordingOf(const EventMaster& event, const StockMaster* stock, int amount);

 private:
  Ref<Toggle> _skipCautionToggle;
  Ref<Text> _currentPointText;
  Ref<Text> _canChallengeText;
  Ref<RaidSpecialGauge> _raidSpecialGauge;
  Ref<Text> _toNextText;

  /// The item held at the last asking, for this run of the game.
  static int _currentStockNum;
};

}  // namespace Game
