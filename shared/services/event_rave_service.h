#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/enums/item_enums.h"
#include "shared/objects/card.h"
#include "shared/objects/event_data.h"
#include "shared/objects/inventory.h"
#include "shared/objects/reward.h"
#include "shared/objects/stamina.h"
#include "shared/objects/user_profile.h"
#include "shared/services/event_service.h"

namespace Shared {

ENUM(RaveTutorialPhase, int, Completed = 0, Start = 1000, IsRecording = 1010);

ENUM(RaveRankingType, int, EachClubChallengerTotalPoint = 1, CurrentShiftTotalPoint);

/// The player's state in a rave event.
struct EventRaveData : EventDataBase {
  static constexpr int PartyDeckCount = 4;
  static constexpr int TotalDeckCount = 16;
  static constexpr int RaveMusicCount = 4;

  Map<int, Array<int>> Decks;  // Deck id to card ids.
  bool UpdateRecordingLive = false;
  int RemainBoostBonusCount = 0;
  RaveTutorialPhase TutorialPhase{};
  DERIVED_RECORD(EventRaveData, EventDataBase, Decks, UpdateRecordingLive, RemainBoostBonusCount, TutorialPhase);
};

/// The state after spending stocks on boost bonuses.
struct RecoveryBoostResult : RefCounted {
  Map<int, int> AffectedStocks;  // Stock id to new amount.
  int RemainBoostBonusCount = 0;
  RECORD(RecoveryBoostResult, AffectedStocks, RemainBoostBonusCount);
};

/// A score that the player has recorded for use in raves.
struct EventRaveRecordingLive : RefCounted {
  int MusicId = 0;
  int Score = 0;
  DateTime CreateDateTime;
  Array<int> TrendGroupIds;
  RECORD(EventRaveRecordingLive, MusicId, Score, CreateDateTime, TrendGroupIds);
};

/// The player's recordings and the songs in trend.
struct EventRaveMusicInfo : RefCounted {
  Array<Ref<EventRaveRecordingLive>> RecordingLiveData;
  Array<int> TrendMusicIds;
  Map<int, Array<int>> KnownMusicTrends;
  RECORD(EventRaveMusicInfo, RecordingLiveData, TrendMusicIds, KnownMusicTrends);
};

/// The audience and the trends of one shift.
struct EventRaveShift : RefCounted {
  int AudienceCount = 0;
  Map<int, Array<int>> CurrentMusicIds;  // Hints, by trend group id.
  Map<int, Array<int>> NextMusicIds;
  Array<int> CurrentMemberTrendIds;
  Array<int> NextMemberTrendIds;
  int TierRank = 0;
  RECORD(EventRaveShift, AudienceCount, CurrentMusicIds, NextMusicIds, CurrentMemberTrendIds, NextMemberTrendIds,
         TierRank);
};

/// An opponent to choose.
struct EventRavePlayTarget : RefCounted {
  std::int64_t Id = 0;
  Ref<UserProfile> Profile;
  Array<int> MusicIds;
  Array<Ref<Card>> DeckCards;
  int AudienceCount = 0;
  int TierRank = 0;
  RECORD(EventRavePlayTarget, Id, Profile, MusicIds, DeckCards, AudienceCount, TierRank);
};

/// The club, opponent, deck and songs of a rave.
struct EventRavePlayRequest : RefCounted {
  int EventId = 0;
  int ShiftId = 0;
  int ClubId = 0;
  int DeckId = 0;
  std::int64_t TargetId = 0;
  int StaminaUseCount = 0;
  Array<int> MusicIds;
  RECORD(EventRavePlayRequest, EventId, ShiftId, ClubId, DeckId, TargetId, StaminaUseCount, MusicIds);
};

/// One side's turn on one song.
struct EventRavePlayTurn : RefCounted {
  int MusicId = 0;
  Array<int> MusicTrendGroupIds;
  int PlayerSameSelectPenalty = 0;
  int AllSameSelectPenalty = 0;
  int RepeatPenalty = 0;
  Map<int, Array<int>> MemberTrendIds;  // By deck slot.
  int RecordingScore = 0;
  int DeckPowerScore = 0;
  RECORD(EventRavePlayTurn, MusicId, MusicTrendGroupIds, PlayerSameSelectPenalty, AllSameSelectPenalty, RepeatPenalty,
         MemberTrendIds, RecordingScore, DeckPowerScore);
};

/// The audience that a rave won, and what for.
struct EventRaveAudience : RefCounted {
  int AddCount = 0;
  int BaseScore = 0;
  int VictoryOrDefeatScore = 0;
  int MatchingScore = 0;
  int JudgementScore = 0;
  int CurrentCount = 0;
  int Rank = 0;
  RECORD(EventRaveAudience, AddCount, BaseScore, VictoryOrDefeatScore, MatchingScore, JudgementScore, CurrentCount,
         Rank);
};

/// A rave as the server has played it out.
struct EventRavePlayResult : RefCounted {
  Map<StaminaCategory, Ref<Stamina>> Staminas;
  Array<Ref<EventRavePlayTurn>> UserTurns;
  Array<Ref<EventRavePlayTurn>> NPCTurns;
  Ref<Shared::Inventory> Inventory;
  int RavePointUseCount = 0;
  int BoostBonusUseCount = 0;
  int RemainBoostBonusCount = 0;
  Ref<EventRaveAudience> Audience;
  Array<Ref<Reward>> DropRewards;
  Map<std::pair<int, int>, Ref<EventRank>> Ranks;  // By aggregation id and number.
  Map<int, int> LastRewardRequiredPoints;          // Aggregation id to the points already rewarded.
  RECORD(EventRavePlayResult, Staminas, UserTurns, NPCTurns, Inventory, RavePointUseCount, BoostBonusUseCount,
         RemainBoostBonusCount, Audience, DropRewards, Ranks, LastRewardRequiredPoints);
};

/// The rankings of a rave event.
struct EventRaveRanking : RefCounted {
  std::pair<int, Ref<EventRankingInfo>> SplitRanking;                 // With its aggregation id.
  Map<std::pair<int, int>, Ref<EventRankingInfo>> ChallengerRanking;  // By aggregation id and club id.
  std::pair<int, Ref<EventRankingInfo>> ShiftRanking;                 // With its aggregation id.
  RECORD(EventRaveRanking, SplitRanking, ChallengerRanking, ShiftRanking);
};

/// Shifts, decks, opponents and raves.
struct IEventRaveService : Service<IEventRaveService> {
  OPERATION(UpdateTutorialPhaseAsync, void(RaveTutorialPhase tutorialPhase));
  OPERATION(GetTutorialPhaseAsync, RaveTutorialPhase());
  OPERATION(ModifyDeckAsync, void(int deckId, Array<int> cardIds));
  OPERATION(GetMusicInfoAsync, Ref<EventRaveMusicInfo>(int eventId));
  OPERATION(GetAllAudienceCountsAsync, Map<int, int>(int eventId));
  OPERATION(GetShiftInfoAsync, Ref<EventRaveShift>(int eventId, int shiftId));
  OPERATION(GetRecommendDeckAsync, Array<int>(int eventId, int shiftId, int clubId));
  OPERATION(GetRankingAsync, Ref<EventRaveRanking>(int eventId));
  OPERATION(GetPlayTargetAsync, Array<Ref<EventRavePlayTarget>>(int eventId, int shiftId, int clubId));
  MARKED_OPERATION(UseRequestToken, PlayRaveAsync, Ref<EventRavePlayResult>(Ref<EventRavePlayRequest> request));
  MARKED_OPERATION(UseRequestToken, RecoveryBoostAsync, Ref<RecoveryBoostResult>(Map<int, int> useStocks));
};

}  // namespace Shared
