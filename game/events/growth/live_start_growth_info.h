#pragma once

#include "engine/core/map.h"
#include "game/masters/fwd.h"
#include "shared/logic/deck_parameter_detail.h"

namespace Shared {
struct GrowthMember;
}

namespace Game {

/// What makes a live a battle of the growth event: the run's members against an enemy of the board.
class LiveStartGrowthInfo : public RefCounted {
 public:
  LiveStartGrowthInfo(int battleEnemyId, const Array<Ref<GrowthMember>>& members);
  /// A battle against the event's first enemy, fought by the members it offers, for developers.
  static Ref<LiveStartGrowthInfo> CreateMock(int eventId);

  /// Made-up cards that carry what the members have trained, in deck order.
  const Array<Ref<Card>>& Cards() const { return _cards; }
  void SwapCards(int first, int second) { std::swap(_cards[first], _cards[second]); }

  /// None when there is no such row.
  Ref<GrowthBattleEnemyMaster> BattleEnemyMaster() const;
  bool IsCleared(int liveScore) const;

  int BattleEnemyId;
  /// Spot id to club item id.
  Map<int, int> ClubItems = Map<int, int>::Empty();
  DeckParameterDetail Parameters;

 private:
  Array<Ref<Card>> _cards;
};

}  // namespace Game
