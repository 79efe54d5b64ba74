#pragma once

#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

class Gauge;

/// `<RaidSpecialGauge>`: how far the event's item has gathered. With an item that has no ceiling it shows the way to
/// the next special challenge; otherwise the item held of the most that can be held.
class RaidSpecialGauge : public Component {
  COMPONENT(RaidSpecialGauge, Component);

 public:
  /// From the player's item of the event.
  void Initialize(const Ref<EventMaster>& event);
  void Initialize(int count, int maximum);

  float FillAmount() const;

  /// What the gauge shows of `count` held: the count and the whole that it fills.
  static std::pair<int, int> ShareOf(const EventMaster& event, const StockMaster& stock, int count);

 private:
  Ref<Gauge> _fillGaugeImage;
};

}  // namespace Game
