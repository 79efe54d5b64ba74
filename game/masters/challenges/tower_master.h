#pragma once

#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/master.h"
#include "pumice/asset_management/master_forward_reference.h"

namespace Game {

/// A series of stages that admits only some cards and favours others.
struct TowerMaster : MasterBase<int, TowerMaster>, ITermMaster<TowerMaster>, IParameterBonusMaster {
  int Id = 0;
  NullableString Name;
  NullableString Category;           ///< The tab that lists it.
  Array<int> AvailableCharacterIds;  ///< Empty for any.
  Array<int> AvailableAttributeIds;  ///< Empty for any.
  Array<int> BonusCharacterIds;
  MASTER_OPTIONAL_REFERENCE(ParameterBonusMaster, CharacterMatchParameterBonus);  ///< None for a tower without one.
  Array<int> BonusAttributeIds;
  MASTER_OPTIONAL_REFERENCE(ParameterBonusMaster, AttributeMatchParameterBonus);
  Array<int> BonusCardIds;
  MASTER_REFERENCES(ParameterBonusMaster, CardMatchParameterBonuses);
  DateTime StartDate;
  DateTime EndDate;
  MASTER(TowerMaster, (Id), Id, Name, Category, AvailableCharacterIds, AvailableAttributeIds, BonusCharacterIds,
         CharacterMatchParameterBonusPrimaryKey, BonusAttributeIds, AttributeMatchParameterBonusPrimaryKey,
         BonusCardIds, CardMatchParameterBonusesPrimaryKey, StartDate, EndDate);

  /// Whether the card may be used.
  bool IsAvailable(const Ref<CardMaster>& master) const;
  void GetParameterBonusPercents(const Ref<CardMaster>& master, Array<int>& result) const override;
  Ref<ParameterBonusMaster> GetCardMatchParameterBonus(int index) const {
    return GetBonusByPosition(CardMatchParameterBonuses(), index);
  }
  std::string GetBannerPath() const;
};

/// One stage of a tower.
struct TowerStageMaster : MasterBase<std::tuple<int, int>, TowerStageMaster> {
  MASTER_REFERENCE(TowerMaster, Tower);
  int Order = 0;
  NullableString Name;
  MASTER_FORWARD_REFERENCES(MusicMaster, Musics);
  int TargetScore = 0;
  MASTER_REFERENCES(RewardMaster, Rewards);
  MASTER(TowerStageMaster, (TowerPrimaryKey, Order), TowerPrimaryKey, Order, Name, MusicsPrimaryKey, TargetScore,
         RewardsPrimaryKey);

  std::string StageName() const;
};

}  // namespace Game
