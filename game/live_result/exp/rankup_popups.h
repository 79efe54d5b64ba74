#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class ExpDiffModel;

/// Celebrates a new level. Each of these popups ends when it has been closed.
class RankupPopupBase : public ZVNPopupContentBase {
  COMPONENT(RankupPopupBase, ZVNPopupContentBase);

 protected:
  Task<> ShowRanksAsync(int before, int after);

 private:
  Ref<Animation> _rankupAnimation;
  Ref<Text> _beforeRank;
  Ref<Text> _afterRank;
};

/// The player's new level, and the voltage that it restores.
class PlayerRankupPopup : public RankupPopupBase {
  COMPONENT(PlayerRankupPopup, RankupPopupBase);

 public:
  Task<> ShowAsync(Ref<ExpDiffModel> model);

 private:
  Ref<Text> _description;
};

/// A unit's new level.
class UnitRankupPopup : public RankupPopupBase {
  COMPONENT(UnitRankupPopup, RankupPopupBase);

 public:
  Task<> ShowAsync(int unitId, int before, int after);

 private:
  Ref<UnitLogo> _unitLogo;
};

}  // namespace Game
