#pragma once

#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/master.h"
#include "shared/enums/event_enums.h"

namespace Game {

/// One club of the rave events.
struct EventRaveClubMaster : MasterBase<int, EventRaveClubMaster> {
  int Id = 0;
  NullableString Name;
  int RankingRewardGroupId = 0;
  MASTER(EventRaveClubMaster, (Id), Id, Name, RankingRewardGroupId);
};

/// One tier of a club. A club's rows stand from the lowest tier up.
struct EventRaveClubTierMaster : MasterBase<int, EventRaveClubTierMaster> {
  int Id = 0;
  int ClubId = 0;
  RAVEClubTierType Type{};
  int AudienceCount = 0;
  int TopUserBorder = 0;  ///< The worst rank that it admits; 0 for any.
  int MatchingTypeId = 0;
  MASTER(EventRaveClubTierMaster, (Id), Id, ClubId, Type, AudienceCount, TopUserBorder, MatchingTypeId);

  /// The highest tier reached, or empty. An unranked player passes the largest integer.
  static Ref<EventRaveClubTierMaster> GetCurrentClubTier(int clubId, int audienceCount, int tierRank);
};

/// The time during which one club is open.
struct EventRaveShiftMaster : MasterBase<int, EventRaveShiftMaster>, ITermMaster<EventRaveShiftMaster> {
  int Id = 0;
  NullableString Name;
  DateTime StartDate;
  DateTime EndDate;
  int ClubId = 0;  ///< 0 for a stand-by shift.
  int RankingRewardGroupId = 0;
  MASTER(EventRaveShiftMaster, (Id), Id, Name, StartDate, EndDate, ClubId, RankingRewardGroupId);
};

/// An event's place in a season of raves.
struct EventRaveSeasonMaster : MasterBase<std::tuple<int, int>, EventRaveSeasonMaster> {
  int SeasonId = 0;
  MASTER_REFERENCE(EventMaster, Event);
  bool IsFinalEvent = false;
  MASTER(EventRaveSeasonMaster, (SeasonId, EventPrimaryKey), SeasonId, EventPrimaryKey, IsFinalEvent);
};

/// One kind of member trend.
struct EventRaveMemberTrendGroupMaster : MasterBase<RaveMemberTrendGroupCategory, EventRaveMemberTrendGroupMaster> {
  RaveMemberTrendGroupCategory Category{};
  NullableString Name;
  int Rate = 0;
  MASTER(EventRaveMemberTrendGroupMaster, (Category), Category, Name, Rate);
};

/// One trend that favours some cards.
struct EventRaveMemberTrendMaster : MasterBase<int, EventRaveMemberTrendMaster> {
  int Id = 0;
  RaveMemberTrendGroupCategory Category{};
  int TrendValue = 0;  ///< The id or value that is in fashion.
  int EffectValue = 0;
  int Rate = 0;
  NullableString Description;
  MASTER(EventRaveMemberTrendMaster, (Id), Id, Category, TrendValue, EffectValue, Rate, Description);

  std::string GetTrendIconPath() const;
  TextureTask LoadTrendIconAsync() const { return LoadMasterTexture(GetTrendIconPath()); }
};

/// One group of songs that a trend can favour.
struct EventRaveMusicTrendGroupMaster : MasterBase<int, EventRaveMusicTrendGroupMaster> {
  int Id = 0;
  NullableString Name;
  int PickUpTrendCount = 0;
  int HintMusicCount = 0;
  int EffectValue = 0;
  int PenaltyLine = 0;
  MASTER(EventRaveMusicTrendGroupMaster, (Id), Id, Name, PickUpTrendCount, HintMusicCount, EffectValue, PenaltyLine);
};

/// One computer opponent.
struct EventRaveNPCMaster : MasterBase<int, EventRaveNPCMaster> {
  int Id = 0;
  int ClubId = 0;
  NullableString Name;
  int AudienceCount = 0;
  int DeckId = 0;
  int MusicTableId = 0;
  int ScoreRate = 0;
  MASTER(EventRaveNPCMaster, (Id), Id, ClubId, Name, AudienceCount, DeckId, MusicTableId, ScoreRate);
};

/// One card of such an opponent's deck.
struct EventRaveNPCDeckMaster : MasterBase<int, EventRaveNPCDeckMaster> {
  int Id = 0;
  int DeckId = 0;
  int Sequence = 0;
  MASTER_REFERENCE(CardMaster, Card);
  int Level = 0;
  int LimitBreakCount = 0;
  int StackCount = 0;
  int SkillLevel = 0;
  MASTER(EventRaveNPCDeckMaster, (Id), Id, DeckId, Sequence, CardPrimaryKey, Level, LimitBreakCount, StackCount,
         SkillLevel);
};

/// One bonus to recorded scores.
struct EventRaveRecordingBonusMaster : MasterBase<int, EventRaveRecordingBonusMaster> {
  int Id = 0;
  NullableString Description;
  int EffectValue = 0;  ///< Hundredths of a percent.
  MASTER(EventRaveRecordingBonusMaster, (Id), Id, Description, EffectValue);
};

/// A card that earns a recording bonus in the running rave.
struct EventRaveRecordingBonusCardMaster : MasterBase<int, EventRaveRecordingBonusCardMaster>,
                                           ISpecialScoreBonusMaster {
  int Id = 0;
  int BonusId = 0;
  MASTER_REFERENCE(CardMaster, Card);
  MASTER(EventRaveRecordingBonusCardMaster, (Id), Id, BonusId, CardPrimaryKey);

  /// The deck's bonus as the percent shown, or as the factor of its scores.
  static float GetTotalEffectValue(const Array<int>& cardIds, bool isDisplayValue);
  /// The score with that bonus.
  static int GetRecordingBonusTotalEffectValue(int score, const Array<int>& cardIds);

  Ref<EventRaveRecordingBonusMaster> BonusMaster() const {
    return EventRaveRecordingBonusMaster::GetOrDefault(BonusId);
  }
  int CardId() const override { return Card()->Id; }
  std::string GetScoreBonusText() const override;
};

}  // namespace Game
