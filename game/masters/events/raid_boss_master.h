#pragma once

#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/master.h"
#include "shared/enums/event_enums.h"

namespace Game {

/// One raid boss. Everything names it by the id of its tally.
struct RaidBossMaster : MasterBase<int, RaidBossMaster>, ITermMaster<RaidBossMaster>, IParameterBonusMaster {
  MASTER_REFERENCE(EventAggregationBaseMaster, Aggregation);
  int RoomId = 0;  ///< The `MultiRoomMaster` row for fighting it together.
  int EventId = 0;
  NullableString Name;
  int64_t Hp = 0;
  DateTime StartDate;
  DateTime EndDate;
  Array<int> SpecificBonusCharacterIds;
  MASTER_REFERENCE(ParameterBonusMaster, CharacterMatchParameterBonus);
  bool UseRandomUnitImage = false;  ///< It appears as a unit that is not in the deck.
  Array<int> BonusCardIds;
  MASTER_REFERENCES(ParameterBonusMaster, CardMatchParameterBonuses);
  Array<int> DailyRewardMultipliers;
  int OverrideImageNumber = 0;  ///< Above 0, another boss's pictures.
  int ClubFormationId = 0;
  int ClubDeckId = 0;
  MASTER(RaidBossMaster, (AggregationPrimaryKey), AggregationPrimaryKey, RoomId, EventId, Name, Hp, StartDate, EndDate,
         SpecificBonusCharacterIds, CharacterMatchParameterBonusPrimaryKey, UseRandomUnitImage, BonusCardIds,
         CardMatchParameterBonusesPrimaryKey, DailyRewardMultipliers, OverrideImageNumber, ClubFormationId, ClubDeckId);

  bool IsSpecial() const;
  /// Whether its gauge fills with damage instead of emptying.
  bool IsIncreaseHpMode() const;
  float GetHpRate(float currentHp) const { return currentHp / static_cast<float>(Hp); }
  /// Whole percents; a boss that still stands never shows 0.
  std::string GetHpPercentageString(float currentHp) const;
  /// The stage of its live; empty when that is the player's own club.
  Ref<Club> GetClub() const;
  void GetParameterBonusPercents(const Ref<CardMaster>& card, Array<int>& result) const override;
  Ref<ParameterBonusMaster> GetCardMatchParameterBonus(int index) const {
    return GetBonusByPosition(CardMatchParameterBonuses(), index);
  }

  int ImageNumber() const { return OverrideImageNumber > 0 ? OverrideImageNumber : AggregationPrimaryKey; }
  /// Picks the unit that the boss appears as from now on, if it is one that does.
  void SetRandomTextureId(const Array<int>& deckCardIds);
  std::string GetTexturePath(int scoreRank) const;
  TextureTask GetTextureAsync(int scoreRank) const { return LoadMasterTexture(GetTexturePath(scoreRank)); }
  std::string GetRoomBannerPath() const;
  TextureTask GetRoomBannerTextureAsync() const { return LoadMasterTexture(GetRoomBannerPath()); }
  std::string GetRoomBannerDropStockPath() const;
  TextureTask GetRoomBannerDropStockTextureAsync() const { return LoadMasterTexture(GetRoomBannerDropStockPath()); }
  std::string GetNameTexturePath() const;
  TextureTask GetNameTextureAsync() const { return LoadMasterTexture(GetNameTexturePath()); }
  std::string GetResultTexturePath() const;
  TextureTask GetResultTextureAsync() const { return LoadMasterTexture(GetResultTexturePath()); }

 private:
  std::string _textureId;
};

/// A group of bosses that cost the event's item to fight.
struct RaidSpecialBossMaster : MasterBase<int, RaidSpecialBossMaster> {
  int GroupId = 0;
  Array<int> BossIds;
  int EventId = 0;
  Shared::BossLoopType BossLoopType{};
  Shared::RaidType RaidType{};
  MASTER(RaidSpecialBossMaster, (GroupId), GroupId, BossIds, EventId, BossLoopType, RaidType);

  /// The group that holds a boss; empty for an ordinary boss.
  static Ref<RaidSpecialBossMaster> GetByBossId(int bossId);

  Ref<EventMaster> Event() const { return EventMaster::GetOrDefault(EventId); }
  Ref<StockMaster> RequiredStock() const;
  /// How many fights the player can pay for.
  int ChallengeCount() const;
  /// The bosses of all of the event's groups.
  Array<int> EventSpecialRaidBossIds() const;
  bool IsOpenSpecialRaid() const;
};

/// One item on the stage of a boss's live.
struct RaidClubDeckMaster : MasterBase<std::tuple<int, int>, RaidClubDeckMaster> {
  int Id = 0;
  MASTER_REFERENCE(ClubItemSpotMaster, Spot);
  MASTER_REFERENCE(ClubItemMaster, Item);
  int EffectIndex = 0;
  MASTER(RaidClubDeckMaster, (Id, SpotPrimaryKey), Id, SpotPrimaryKey, ItemPrimaryKey, EffectIndex);
};

/// An event's replacement of one picture on the raid screens.
struct EventRaidResourceOverwriteMaster : MasterBase<int, EventRaidResourceOverwriteMaster> {
  int Id = 0;
  int EventId = 0;
  RaidResourceType ResourceType{};
  NullableString OverwriteFileName;
  MASTER(EventRaidResourceOverwriteMaster, (Id), Id, EventId, ResourceType, OverwriteFileName);

  std::string GetTexturePath() const;
  TextureTask GetTextureAsync() const { return LoadMasterTexture(GetTexturePath()); }
};

/// Shows the replacement of that kind in `image`, if `rows` hold one.
Task<> OverwriteResourceImageAsync(const Array<Ref<EventRaidResourceOverwriteMaster>>& rows, Ref<PictureGraphic> image,
                                   RaidResourceType type);

/// Replaces the raid buttons' words with the event's own caption art of each kind that it has, and waits for them all.
/// A caption lies in a node of its own beside the words that it stands for, which hide while it shows.
Task<> OverwriteRaidCaptionsAsync(Ref<EventMaster> event, Array<std::pair<Ref<RawImage>, RaidResourceType>> captions);

}  // namespace Game
