#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/enums/user_enums.h"

namespace Game {

/// `<MileageRankIcon size="160"/>`: a rank's medal, with its name.
class MileageRankIcon : public Component {
  COMPONENT(MileageRankIcon, Component);

 public:
  void SetRank(MileageRank rank);

 private:
  Ref<Image> _emblemImage;
  Ref<Text> _rankName;
  /// By rank.
  Array<Color> _emblemColors;
};

/// The days of the login bonus that a rank brings. It can be filled once.
class MileageRewardView : public Component {
  COMPONENT(MileageRewardView, Component);

 public:
  void Render(MileageRank rank);

 private:
  Ref<RewardIcon> _iconBase;
  /// {0} is the rank's name.
  Ref<Text> _notFoundText;
};

/// A rank with whichever of its medal, period and rewards the layout has.
class MileageCommonView : public Component {
  COMPONENT(MileageCommonView, Component);

 public:
  /// With `isPeriod` it is this month's rank, which holds until the update; otherwise next month's.
  void Render(MileageRank rank, bool isPeriod);

 private:
  OptionalRef<MileageRankIcon> _icon;
  OptionalRef<Text> _period;
  OptionalRef<MileageRewardView> _reward;
};

/// `<MileageNextRankGauge>`: how far a point total is on the way to the next rank.
class MileageNextRankGauge : public Component {
  COMPONENT(MileageNextRankGauge, Component);

 public:
  void SetData(int point);
  void PlayGaugeAnimation(int before, int after);

 private:
  Ref<MileageRankIcon> _nextRank;
  Ref<Text> _nextRankName;
  Ref<Gauge> _gauge;
  Ref<Text> _remainNextPoint;
  Ref<GameObject> _rankGauge;
  Ref<GameObject> _rankMax;
  Ref<Text> _increaseAmountText;
  Ref<Animation> _pointIncreaseAnimation;
};

}  // namespace Game
