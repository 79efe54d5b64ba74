#pragma once

#include "game/masters/cards/card_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/live/option_preset_masters.h"
#include "game/masters/master.h"
#include "shared/enums/card_enums.h"
#include "shared/enums/common_enums.h"
#include "shared/enums/live_enums.h"
#include "shared/enums/music_enums.h"

namespace Game {

/// A map of numbered blocks, a few more of which open each game day until it resets.
struct QuestMapMaster : MasterBase<int, QuestMapMaster>, ITermMaster<QuestMapMaster> {
  int Id = 0;
  NullableString Name;
  DateTime StartDate;
  DateTime EndDate;
  int MaxPlayableCount = 0;  ///< The blocks that open each game day.
  NullableString BGM;
  NullableString BackgroundPrefabFileName;
  int RecoveryStockId = 0;  ///< Below 1 when blocks cannot be recovered.
  int RecoveryStockAmount = 0;
  DateSelectCategory ResetType{};
  int ResetValue = 0;  ///< A cycle of days, a weekday or a day of the month.
  MASTER(QuestMapMaster, (Id), Id, Name, StartDate, EndDate, MaxPlayableCount, BGM, BackgroundPrefabFileName,
         RecoveryStockId, RecoveryStockAmount, ResetType, ResetValue);

  bool HasBGM() const { return !BGM.empty(); }
  bool HasReset() const { return ResetType != DateSelectCategory::None; }
  /// The start of the cycle that `now` lies in.
  DateTime GetStartDate(DateTime now) const;
  /// The highest block that can be played at `now`.
  int GetPlayableOrder(DateTime now) const;

  static std::string QuestBannerUrl(int id);
  TextureTask GetLogoTextureAsync() const { return LoadMasterTexture(QuestBannerUrl(Id)); }
};

/// One live of a quest map.
struct QuestBlockMaster : MasterBase<int, QuestBlockMaster> {
  int Id = 0;
  MASTER_REFERENCE(QuestMapMaster, Map);
  int Order = 0;
  int ChartId = 0;
  ChartSectionType ChartSection{};
  int DeckId = 0;
  int ClubDeckId = 0;
  QuestConditionType ConditionType{};
  int ConditionValue = 0;
  int ClubFormationId = 0;
  int DeckPower = 0;
  MASTER_REFERENCE(OptionPresetMaster, Option);
  MASTER_REFERENCE(AssistOptionPresetMaster, AssistOption);
  MASTER_REFERENCES(RewardMaster, FirstRewards);
  MASTER_REFERENCES(RewardMaster, LoopRewards);
  NullableString Name;
  MASTER(QuestBlockMaster, (Id), Id, MapPrimaryKey, Order, ChartId, ChartSection, DeckId, ClubDeckId, ConditionType,
         ConditionValue, ClubFormationId, DeckPower, OptionPrimaryKey, AssistOptionPrimaryKey, FirstRewardsPrimaryKey,
         LoopRewardsPrimaryKey, Name);

  std::string BlockName() const;
  /// The fixed deck and club, fully upgraded.
  Array<Ref<Card>> GetCards() const;
  Ref<Club> GetClub() const;
  bool IsSuccess(const ScoreData& scoreData) const;
};

/// One card of a block's fixed deck.
struct QuestDeckMaster : MasterBase<std::tuple<int, int>, QuestDeckMaster> {
  int Id = 0;
  int Order = 0;
  MASTER_REFERENCE(CardMaster, Card);
  CardIllustType IllustType{};
  MASTER(QuestDeckMaster, (Id, Order), Id, Order, CardPrimaryKey, IllustType);
};

/// One item of a block's fixed club.
struct QuestClubDeckMaster : MasterBase<std::tuple<int, int>, QuestClubDeckMaster> {
  int Id = 0;
  MASTER_REFERENCE(ClubItemSpotMaster, Spot);
  MASTER_REFERENCE(ClubItemMaster, Item);
  int EffectIndex = 0;
  MASTER(QuestClubDeckMaster, (Id, SpotPrimaryKey), Id, SpotPrimaryKey, ItemPrimaryKey, EffectIndex);
};

}  // namespace Game
