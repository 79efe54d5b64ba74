#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/enums/live_enums.h"
#include "shared/services/live_result.h"

namespace Game {

class ExpDiffModel;
class LiveResultData;
class LiveResultExpGaugeView;

/// A panel whose body waits off to the right until it slides in.
class LiveResultExpSlideInPanelBase : public Component {
  COMPONENT(LiveResultExpSlideInPanelBase, Component);

 public:
  /// Also scrolls the panel into sight.
  Tween SlideInAsync();

 protected:
  void Awake() override;

 private:
  Weak<ScrollRect> _scrollRect;
  Ref<RectTransform> _body;
};

/// One kind of experience: the amount gained, and a gauge for everyone who has gained it.
class LiveResultExpGroupView : public LiveResultExpSlideInPanelBase {
  COMPONENT(LiveResultExpGroupView, LiveResultExpSlideInPanelBase);

 public:
  /// Makes a gauge for each model, as it was before the gain, and returns their cells.
  Array<Ref<GameObject>> SetData(Array<Ref<ExpDiffModel>> models);
  Task<> ShowExpAsync(int amount);
  /// Counts from the amount before its multiplier up to `amount`.
  Task<> BoostAnimateAsync(int multiplier, int amount);
  Task<> GaugeAnimateAsync();

 private:
  void Draw(float t);

  Ref<Text> _getExpText;
  Ref<LiveResultExpGaugeView> _gaugeBase;
  Array<Ref<LiveResultExpGaugeView>> _gauges;
  Array<Ref<ExpDiffModel>> _models;
};

/// A dropped item, which lies face down until it is turned over.
class LiveResultItemCell : public Component {
  COMPONENT(LiveResultItemCell, Component);

 public:
  Ref<LiveResultItemCell> Clone(ScoreRank rank, const LiveReward& reward);
  Task<> AnimateAsync();

 private:
  Ref<Image> _background;
  /// By `ScoreRank`.
  Array<Color> _backgroundColors;
  Ref<GameObject> _specialFrame;
  Ref<StockIcon> _icon;
  Ref<RankIcon> _rankIcon;
  LiveDropRewardPlayType _playType{};
};

/// The items that a live has dropped.
class LiveResultItemView : public LiveResultExpSlideInPanelBase {
  COMPONENT(LiveResultItemView, LiveResultExpSlideInPanelBase);

 public:
  void SetData(const LiveResultData& data);
  Task<> AnimateAsync();

 private:
  Ref<LiveResultItemCell> _cellBase;
  float _rowHeight = 0;
  Array<Ref<LiveResultItemCell>> _cells;
};

}  // namespace Game
