#pragma once

#include "game/masters/gacha/gacha_master.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

class Gauge;
class GaugeSubBalloon;
class RewardIcon;

/// A gauge that filling earns a bonus: how far it is, and what it gives.
class GachaBonusGauge : public Component {
  COMPONENT(GachaBonusGauge, Component);

 public:
  /// Hidden, and otherwise left as it was, for a gauge without a maximum.
  void Render(int maxValue, int current);
  void RenderBalloons(const Ref<GachaMaster>& gachaMaster);

 private:
  /// Puts a balloon at a share of the gauge's length.
  static void PlaceAt(const Ref<GaugeSubBalloon>& balloon, float share);

  Ref<Gauge> _gauge;
  Ref<Text> _bonusMaxValueText;
  Ref<Text> _currentValueText;
  Ref<GameObject> _bonusBalloon;
  Ref<Text> _bonusBalloonText;
  /// Also the template of a festival gauge's goal marks.
  Ref<GaugeSubBalloon> _subBonusBalloon;
  Ref<Text> _subBonusBalloonText;
  OptionalRef<RectTransform> _balloonFame;
  OptionalRef<RectTransform> _subBalloonFame;
  Array<Ref<GaugeSubBalloon>> _instantiatedSubBalloons;
};

/// A gacha's four gauges: its bonus, its select bonus, its random bonus and its festival roulette. Shown only when
/// one of them has a maximum.
class GachaBonusGaugeContainer : public Component {
  COMPONENT(GachaBonusGaugeContainer, Component);

 public:
  void Render(const Ref<GachaMaster>& master, int bonusCount, int selectBonusCount, int randomBonusCount,
              int fesRouletteBonusCount);

 private:
  Ref<GachaBonusGauge> _bonusGauge;
  Ref<GachaBonusGauge> _selectableCardBonusGauge;
  Ref<GachaBonusGauge> _randomBonusGauge;
  Ref<GachaBonusGauge> _fesRouletteBonusGauge;
};

/// One choice of a select bonus.
class GachaSelectBonusItemView : public SelectableListItemViewBase<Ref<Reward>> {
  COMPONENT(GachaSelectBonusItemView, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<Reward>& data) override;

 private:
  Ref<RewardIcon> _icon;
  Ref<Text> _name;
  Ref<GameObject> _ownedCover;
  Ref<Text> _buttonName;
};

class GachaSelectBonusListView : public SelectableVerticalGridListManager<GachaSelectBonusItemView, Ref<Reward>> {
  COMPONENT(GachaSelectBonusListView, SelectableVerticalGridListManager);
};

/// Asks before a select bonus is taken.
class GachaSelectBonusConfirmPopup : public ZVNPopupContentBase {
  COMPONENT(GachaSelectBonusConfirmPopup, ZVNPopupContentBase);

 public:
  /// True for OK.
  Task<bool> ShowAsync(Ref<Reward> reward);

 private:
  Ref<RewardIcon> _icon;
  Ref<Text> _name;
};

/// A full select-bonus gauge: the player picks one card or reward, and it is sent for. It has no button to close it,
/// and ends once a pick has been received.
class GachaSelectBonusListPopup : public ZVNPopupContentBase {
  COMPONENT(GachaSelectBonusListPopup, ZVNPopupContentBase);

 public:
  /// The gacha's select-bonus count afterwards.
  Task<int> ShowAsync(Ref<GachaMaster> master);

  /// Whether the count has reached a maximum that there is.
  static bool IsFull(const GachaMaster& master, int count) {
    return master.SelectBonusMaxValue >= 1 && count >= master.SelectBonusMaxValue;
  }

 private:
  Task<> ClaimAsync(Ref<Reward> reward);

  Ref<GachaSelectBonusListView> _list;
  Ref<GachaMaster> _master;
  Array<Ref<Reward>> _rewardChoices;
  Ref<Reward> _claimed;
  /// The server has refused the claim: the count that the popup was opened for is not its own.
  bool _isRefused = false;
  int _count = 0;
  bool _isClaiming = false;
};

}  // namespace Game
