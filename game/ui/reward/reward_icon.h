#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/reward.h"

namespace Game {

/// `<RewardIcon size="160"/>`: any reward as a square. Holding it opens the detail, and tapping a stamp plays its
/// voice.
class RewardIcon : public Component {
  COMPONENT(RewardIcon, Component);

 public:
  /// The taps on whatever it shows. One subscription lasts through every later reward.
  Observable<> OnClick() const { return _clicks; }

  /// Ends when the picture is there. Only stocks show their count. A recycled icon needs no token.
  Task<> SetIconAsync(Ref<Reward> reward, bool showPerfectCard = false, CancellationToken token = {},
                      bool hideStockNum = false);
  /// The picture that it would show for the reward, to read ahead of a list that shows it.
  Task<Ref<Texture>> PreloadAsync(const Ref<Reward>& reward, bool showPerfectCard = false) const;

 private:
  void Awake() override;
  void Click();

  Ref<StockIcon> _stockIcon;
  Ref<CardIcon> _cardIcon;

  Ref<Reward> _reward;
  Subject<> _clicks;
};

}  // namespace Game
