#pragma once

#include "game/app/exp_models.h"
#include "shared/objects/reward.h"
#include "shared/services/live_result.h"

namespace Game {

class LiveStartInfo;

/// Each level that a live has raised, before and after. Making it stores the new levels and cards in the player.
class LiveResultExpModel : public RefCounted {
 public:
  LiveResultExpModel(const LiveStartInfo& startInfo, const LiveResult& result);

  Ref<ExpDiffModel> UserModel;
  /// One for each card of the result. A card that is not the player's stays at level 0.
  Array<Ref<ExpDiffModel>> CardAffectionModels;
  /// The units that can be trained, by id in ascending order.
  Map<int, Ref<ExpDiffModel>> UnitModels;
  /// For each affection level that a card has reached.
  Array<Ref<Reward>> AffectionRewards;
  Array<Ref<Reward>> CharacterRankUpRewards;

 private:
  void AddCard(const Ref<Card>& card, bool isBorrowed);
};

}  // namespace Game
