#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class LiveResultData;

/// `<EventBoostBanner>`: the event items that a live has used, and by how much they multiply its rewards.
class LiveResultRewardEventBoostView : public Component {
  COMPONENT(LiveResultRewardEventBoostView, Component);

 public:
  void SetData(const LiveResultData& data);

 private:
  Ref<Text> _multiplier;
  Ref<Text> _text;
  Ref<RawImage> _icon;
};

/// `<VoltageBoostBanner>`: the same for voltage, or for points of an event's own.
class LiveResultRewardVoltageBoostView : public Component {
  COMPONENT(LiveResultRewardVoltageBoostView, Component);

 public:
  void SetData(const LiveResultData& data);
  /// `count` points spent, each worth `each` times the rewards, `total` times in all; shown when that is more than
  /// once.
  void SetSpentPoints(int count, float each, float total);

 private:
  Ref<Text> _count;
  Ref<Text> _multiplier;
  /// Shown and hidden by its parent.
  Ref<Text> _eachCount;
};

/// Sweeps across the screen to announce a multiplier of two or more.
class LiveResultBoostRewardCutIn : public Component {
  COMPONENT(LiveResultBoostRewardCutIn, Component);

 public:
  Task<> ShowAsync(int multiplier);

 private:
  Ref<Text> _voltageCountText;
  Ref<Text> _boostMultiplierText;
  Ref<Animation> _boostAnimation;
};

}  // namespace Game
