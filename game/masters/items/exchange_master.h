#pragma once

#include "game/masters/common/reward_master.h"
#include "game/masters/master.h"
#include "shared/enums/common_enums.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// One exchange shop. Its term spans the terms of its items.
struct ExchangeMaster : MasterBase<int, ExchangeMaster> {
  int Id = 0;
  NullableString Name;
  bool IsTabVisible = false;
  bool IsPollingPlace = false;  ///< Its items are candidates to vote for.
  NullableString CategoryName;
  int Order = 0;
  bool IsSecret = false;  ///< Its items show `SecretName` and no picture.
  NullableString SecretName;
  int DeliveryEffectId = 0;  ///< Above 0, exchanges are deliveries.
  DateTime DeliveryDate;
  bool ShowPollingGauge = false;
  Array<NullableString> GaugeColorCodes;
  MASTER(ExchangeMaster, (Id), Id, Name, IsTabVisible, IsPollingPlace, CategoryName, Order, IsSecret, SecretName,
         DeliveryEffectId, DeliveryDate, ShowPollingGauge, GaugeColorCodes);

  Array<Ref<ExchangeItemMaster>> GetItems() const;
  DateTime StartDate() const;
  DateTime EndDate() const;
  /// A shop without items is never in term.
  bool IsValidTerm(std::optional<DateTime> time = std::nullopt) const;
  /// The stocks that its current items cost, each once.
  Array<int> GetRequiredStocks() const;

  std::string GetBannerImagePath() const;
  TextureTask GetBannerImageAsync() const { return LoadMasterTexture(GetBannerImagePath()); }
};

/// One offer of an exchange shop.
struct ExchangeItemMaster : MasterBase<int, ExchangeItemMaster>, ITermMaster<ExchangeItemMaster> {
  int Id = 0;
  MASTER_REFERENCE(ExchangeMaster, Exchange);
  Shared::RewardCategory RewardCategory{};
  int RewardId = 0;
  int RewardAmount = 0;
  int ExchangeCount = 0;  ///< 0 for no limit.
  DateSelectCategory ResetType{};
  int ResetValue = 0;  ///< A cycle of days, a weekday or a day of the month.
  bool Recommend = false;
  DateTime StartDate;
  DateTime EndDate;
  int RequiredStockId1 = 0;
  int RequiredAmount1 = 0;
  int RequiredStockId2 = 0;
  int RequiredAmount2 = 0;
  int RequiredStockId3 = 0;
  int RequiredAmount3 = 0;
  int RequiredStockId4 = 0;
  int RequiredAmount4 = 0;
  Array<int> PrerequisiteItems;  ///< Items that must be sold out before this one is offered.
  MASTER(ExchangeItemMaster, (Id), Id, ExchangePrimaryKey, RewardCategory, RewardId, RewardAmount, ExchangeCount,
         ResetType, ResetValue, Recommend, StartDate, EndDate, RequiredStockId1, RequiredAmount1, RequiredStockId2,
         RequiredAmount2, RequiredStockId3, RequiredAmount3, RequiredStockId4, RequiredAmount4, PrerequisiteItems);

  Array<RequiredStock> GetRequiredStocks() const;
  /// What one exchange gives the player; a card already owned comes as a duplicate.
  Ref<Reward> ToReward() const;

  std::string GetPollingPlaceCandidateImagePath() const;
  TextureTask GetPollingPlaceCandidateImage() const { return LoadMasterTexture(GetPollingPlaceCandidateImagePath()); }
};

}  // namespace Game
