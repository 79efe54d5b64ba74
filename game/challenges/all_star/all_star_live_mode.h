#pragma once

#include "game/live/solo_live_mode.h"

namespace Game {

class LiveStartAllStarDeckInfoBase;
class LiveStartRaidAllStarInfo;
class LiveStartTowerInfo;

/// A live played by the sixteen of an all-star deck, a floor of the tower or a raid boss of the all-star event: the
/// deck stands in for the player's, and each has a start of its own at the server.
class AllStarDeckLiveMode : public SoloLiveMode {
 public:
  const Ref<LiveStartAllStarDeckInfoBase>& AllStarDeck() const { return _deck; }
  /// The floor's deck, for a tower live; none for a raid.
  Ref<LiveStartTowerInfo> TowerInfo() const;
  /// The raid's deck, for an all-star raid live; none for a floor.
  Ref<LiveStartRaidAllStarInfo> RaidAllStarInfo() const;
  bool IsTower() const { return TowerInfo() != nullptr; }

  int DeckPower(LiveStartInfo& info) const override;
  PassiveSkillData PassiveSkills(const LiveStartInfo& info) const override;
  Task<std::int64_t> StartAsync(Ref<LiveStartInfo> info) const override = 0;

 protected:
  explicit AllStarDeckLiveMode(Ref<LiveStartAllStarDeckInfoBase> deck);

 private:
  Ref<LiveStartAllStarDeckInfoBase> _deck;
};

namespace LiveModes {

/// An all-star raid boss, fought by the sixteen of the all-star deck.
Ref<LiveMode> AllStar(Ref<LiveStartRaidAllStarInfo> deck);

}  // namespace LiveModes

}  // namespace Game
