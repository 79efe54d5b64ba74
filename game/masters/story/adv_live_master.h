#pragma once

#include "game/masters/cards/card_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/live/option_preset_masters.h"
#include "game/masters/master.h"
#include "shared/enums/card_enums.h"
#include "shared/enums/live_enums.h"
#include "shared/enums/music_enums.h"

namespace Game {

/// A live that a story hands over to, with a fixed deck and club.
struct ADVLiveMaster : MasterBase<int, ADVLiveMaster> {
  int Id = 0;
  int MusicId = 0;
  ChartSectionType ChartSection{};
  int DeckId = 0;
  int ClubDeckId = 0;
  int ClubFormationId = 0;
  MASTER_REFERENCE(OptionPresetMaster, Option);
  bool IsAuto = false;  ///< The live plays itself.
  bool IsMVOn = false;
  bool AutoMiss = false;  ///< Nothing is judged.
  QuestConditionType ConditionType{};
  int ConditionValue = 0;
  int DeckPower = 0;
  MASTER(ADVLiveMaster, (Id), Id, MusicId, ChartSection, DeckId, ClubDeckId, ClubFormationId, OptionPrimaryKey, IsAuto,
         IsMVOn, AutoMiss, ConditionType, ConditionValue, DeckPower);

  /// The fixed deck and club, fully upgraded.
  Array<Ref<Card>> GetCards() const;
  Ref<Club> GetClub() const;
  bool IsSuccess(const ScoreData& scoreData) const;
};

/// One card of a story live's deck; `Order` counts from 1.
struct ADVLiveDeckMaster : MasterBase<std::tuple<int, int>, ADVLiveDeckMaster> {
  int Id = 0;
  NullableString Name;
  int Order = 0;
  MASTER_REFERENCE(CardMaster, Card);
  CardIllustType IllustType{};
  MASTER(ADVLiveDeckMaster, (Id, Order), Id, Name, Order, CardPrimaryKey, IllustType);
};

/// One item of a story live's club.
struct ADVLiveClubDeckMaster : MasterBase<std::tuple<int, int>, ADVLiveClubDeckMaster> {
  int Id = 0;
  MASTER_REFERENCE(ClubItemSpotMaster, Spot);
  MASTER_REFERENCE(ClubItemMaster, Item);
  int EffectIndex = 0;
  MASTER(ADVLiveClubDeckMaster, (Id, SpotPrimaryKey), Id, SpotPrimaryKey, ItemPrimaryKey, EffectIndex);
};

}  // namespace Game
