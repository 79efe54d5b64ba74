#pragma once

#include "game/masters/common/condition_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/master.h"
#include "shared/enums/club_enums.h"

namespace Game {

/// The name of what an effect applies to.
std::string GetName(ClubItemTargetType type, int targetId);

/// One place on the club stage.
struct ClubItemSpotMaster : MasterBase<int, ClubItemSpotMaster> {
  int Id = 0;
  NullableString Name;
  ClubItemSpotCategory Catgory{};
  MASTER(ClubItemSpotMaster, (Id), Id, Name, Catgory);

  static constexpr int BackgroundId = 11;
  static constexpr int MonitorId = 12;
  static constexpr int LeftDiskId = 22;
  static constexpr int RightDiskId = 23;

  /// The two disks take the same items, so they count as the left one.
  int MergedId() const { return Id == RightDiskId ? LeftDiskId : Id; }
  bool IsDisk() const { return MergedId() == LeftDiskId; }
  bool CanSet(const Ref<ClubItemSpotMaster>& other) const { return MergedId() == other->MergedId(); }
};

/// One category of club items.
struct ClubItemCategoryMaster : MasterBase<int, ClubItemCategoryMaster> {
  int Id = 0;
  NullableString Name;
  MASTER(ClubItemCategoryMaster, (Id), Id, Name);
};

/// One decoration of the club stage.
struct ClubItemMaster : MasterBase<int, ClubItemMaster>, ITermMaster<ClubItemMaster> {
  int Id = 0;
  int GroupId = 0;
  NullableString Name;
  NullableString Description;
  MASTER_REFERENCE(ClubItemSpotMaster, Spot);
  int DetailId = 0;  ///< The id of its levels in `ClubItemDetailMaster`.
  MASTER_REFERENCE(ClubItemCategoryMaster, Category);
  int ConditionCardId = 0;  ///< A card needed to exchange for it, or 0.
  DateTime StartDate;
  DateTime EndDate;
  int DuplicateId = 0;
  NullableString SearchWords;
  MASTER(ClubItemMaster, (Id), Id, GroupId, Name, Description, SpotPrimaryKey, DetailId, CategoryPrimaryKey,
         ConditionCardId, StartDate, EndDate, DuplicateId, SearchWords);

  int MaxLevel() const;
  /// Empty when the item has no such level.
  Ref<ClubItemDetailMaster> GetDetail(int level) const;

  std::string GetTexturePath() const;
  TextureTask GetTextureAsync() const { return LoadMasterTexture(GetTexturePath()); }
  std::string GetIconPath() const;
  TextureTask GetIconAsync() const { return LoadMasterTexture(GetIconPath()); }
};

/// One level of a club item: its effect on cards, and its price.
struct ClubItemDetailMaster : MasterBase<std::tuple<int, int>, ClubItemDetailMaster>,
                              IConditionalMaster<ClubItemDetailMaster> {
  int Id = 0;
  int Level = 0;
  ClubItemTargetType TargetType{};
  int TargetId = 0;          ///< A unit, attribute or character id, or a parameter's position.
  float EffectValue = 0.0f;  ///< Percent.
  MASTER_REFERENCES(ConditionMaster, Conditions);
  int RequiredStockId1 = 0;
  int RequiredAmount1 = 0;
  int RequiredStockId2 = 0;
  int RequiredAmount2 = 0;
  int RequiredStockId3 = 0;
  int RequiredAmount3 = 0;
  int RequiredStockId4 = 0;
  int RequiredAmount4 = 0;
  int RequiredStockId5 = 0;
  int RequiredAmount5 = 0;
  MASTER(ClubItemDetailMaster, (Id, Level), Id, Level, TargetType, TargetId, EffectValue, ConditionsPrimaryKey,
         RequiredStockId1, RequiredAmount1, RequiredStockId2, RequiredAmount2, RequiredStockId3, RequiredAmount3,
         RequiredStockId4, RequiredAmount4, RequiredStockId5, RequiredAmount5);

  bool IsEffectTarget(const Ref<CardMaster>& card, int parameterIndex) const;
  float GetEffectValue(const Ref<CardMaster>& card, int parameterIndex) const {
    return IsEffectTarget(card, parameterIndex) ? EffectValue : 0.0f;
  }
  /// What this level adds to a card that has the given parameters.
  int GetEffectDiff(const Ref<CardMaster>& card, const Array<int>& parameters) const;
  /// What it adds to the player's cards together; empty entries are skipped.
  int GetEffectTotalDiff(const Array<Ref<Card>>& cards) const;
  std::string GetEffectString() const;
  Array<RequiredStock> GetRequiredStocks() const;
};

}  // namespace Game
