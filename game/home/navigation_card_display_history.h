#pragma once

#include "game/masters/cards/navigation_card_masters.h"
#include "shared/objects/card.h"

namespace Game {

/// Chooses a navigation card's lines. A line for a time of day or a weekday is heard once in a run of the game.
class NavigationCardDisplayHistory {
 public:
  /// The greeting: a line for this time, else for this weekday, else small talk. It may be none.
  static Ref<NavigationCardVoiceMaster> GetRandomVoice(const Ref<Card>& card, DateTime now = DateTime::Now());
  static Ref<NavigationCardVoiceMaster> GetRandomTalkVoice(const Ref<Card>& card);
  /// The card's first idle line, or else one of the others.
  static Ref<NavigationCardVoiceMaster> GetIdleVoice(const Ref<Card>& card, bool isFirst);
  static void SetDisplayed(const Ref<NavigationCardVoiceMaster>& voice) { _isDisplayed.Add(voice->Id); }

 private:
  static inline Set<int> _isDisplayed;
};

}  // namespace Game
