#pragma once

#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "game/ui/card/card_icon.h"

namespace Game {

/// `<RaidBonusView>`: the card that a raid boss favours and what it gains against the boss.
class RaidBonusView : public Component {
  COMPONENT(RaidBonusView, Component);

 public:
  /// Hides the view for a special boss and for one that favours no card.
  void SetBonusInfo(const Ref<RaidBossMaster>& boss);

  /// "総合力\n+20%UP!": the parameter of the boss's first card bonus and its percent; empty without one.
  static std::string BonusText(const RaidBossMaster& boss);

 private:
  Ref<Text> _bonusText;
  Ref<CardIcon> _cardIconBase;
  CardIconSettings _cardIconSettings{.ShowParameter = false, .ShowDetailOnHold = false};
};

}  // namespace Game
