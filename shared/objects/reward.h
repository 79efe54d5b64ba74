#pragma once

#include "engine/serialization/record.h"
#include "shared/enums/episode_enums.h"
#include "shared/enums/item_enums.h"

namespace Shared {

/// An amount of something that a player is given.
struct Reward : RefCounted {
  RewardCategory Category{};
  int Id = 0;
  int Num = 0;
  RECORD(Reward, Category, Id, Num);

  /// Names stock 1 as free diamonds.
  bool NeedsPrefixFreeDiamond = false;
  /// With `Id`, names the episode of an episode reward.
  Shared::EpisodeCategory EpisodeCategory{};

  static Ref<Reward> Create(RewardCategory category, int id, int num);

  /// Whether the master tables hold what it names; a category without rows is always known. A reward of a newer
  /// server, or a damaged answer's, may be unknown: it is named `MysteriousReward` and drawn as a mystery.
  bool IsKnown() const;
  std::string Name() const;
  std::string NameAndNum() const;
};

}  // namespace Shared
