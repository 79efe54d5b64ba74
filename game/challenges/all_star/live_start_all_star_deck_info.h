#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/core/map.h"
#include "game/app/network/unread_call.h"
#include "game/challenges/all_star/tower_stage_list_data.h"
#include "shared/logic/deck_parameter_detail.h"

namespace Shared {
struct RaidAllStarSoloLiveStartRequest;
struct TowerStartRequest;
}  // namespace Shared

namespace Game {

/// A deck of sixteen, which the server keeps once for each tower or raid event.
class LiveStartAllStarDeckInfoBase : public RefCounted {
 public:
  static constexpr int CardCount = 16;

  /// One for each slot, none where it is empty. There are no slots until the deck has been loaded.
  const Array<Ref<Card>>& Cards() const { return _cards; }
  Array<Ref<Card>> ValidCards() const;
  /// Spot id to club item id.
  const Map<int, int>& ClubItems() const { return _clubItems; }
  const DeckParameterDetail& Parameters() const { return _parameters; }

  /// Takes the stored deck, or without one the recommended cards. Loading again keeps the slots.
  Task<> LoadDeckAsync();
  /// Stores no list at all, so that the deck follows the recommendation from now on.
  Task<> SetRecommendAsync();
  /// `modifier` edits the card ids of all slots, with 0 for an empty one. They apply once the server has them.
  Task<> SetCardAsync(std::function<void(Array<int>&)> modifier);

 protected:
  virtual Ref<Game::EventSpecificBonusMaster> EventSpecificBonusMaster() const = 0;
  virtual Ref<IParameterBonusMaster> OtherBonusMaster() const = 0;
  virtual Task<Array<int>> RequestGetDeckContentAsync() const = 0;
  virtual Task<> RequestModifyDeckContentAsync(Array<int> cardIds) const = 0;
  virtual bool Admits(const Ref<Card>& card) const { return true; }

  Array<int> CardIds() const;

 private:
  Array<int> GetRecommendCardIds() const;
  void OnCardChanged(const Array<int>& cardIds);
  void CalculateClubItem();

  Array<Ref<Card>> _cards;
  Map<int, int> _clubItems = Map<int, int>::Empty();
  DeckParameterDetail _parameters;
};

/// The floor that a tower live plays, with the tower's deck.
class LiveStartTowerInfo final : public LiveStartAllStarDeckInfoBase {
 public:
  explicit LiveStartTowerInfo(const Ref<TowerStageListData>& stage) : Master(stage->Master), Status(stage->Status) {}

  Ref<TowerStartRequest> ToRequest(int chartId) const;
  /// Shows the floor's rewards if `score` is its first clear.
  void ShowRewardPopup(int score) const;

  const Ref<TowerStageMaster> Master;
  /// As it was when the floor was picked.
  const TowerStageStatus Status;

 private:
  Ref<Game::EventSpecificBonusMaster> EventSpecificBonusMaster() const override { return nullptr; }
  Ref<IParameterBonusMaster> OtherBonusMaster() const override;
  Task<Array<int>> RequestGetDeckContentAsync() const override;
  Task<> RequestModifyDeckContentAsync(Array<int> cardIds) const override;
  bool Admits(const Ref<Card>& card) const override;
};

/// The boss that an all-star raid fights, with the event's deck.
class LiveStartRaidAllStarInfo final : public LiveStartAllStarDeckInfoBase {
 public:
  explicit LiveStartRaidAllStarInfo(Ref<RaidBossMaster> master) : Master(std::move(master)) {}

  Ref<RaidAllStarSoloLiveStartRequest> ToRequest(int chartId) const;

  const Ref<RaidBossMaster> Master;
  /// A start asked for with this deck whose answer never came whole, by its request and request token: the same
  /// start asked again carries the same token, which the server answers from its record, taking the challenge once.
  UnreadCall UnreadStart;

 private:
  Ref<Game::EventSpecificBonusMaster> EventSpecificBonusMaster() const override;
  Ref<IParameterBonusMaster> OtherBonusMaster() const override;
  Task<Array<int>> RequestGetDeckContentAsync() const override;
  Task<> RequestModifyDeckContentAsync(Array<int> cardIds) const override;
};

}  // namespace Game
