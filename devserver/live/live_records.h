#pragma once

#include "devserver/frame/account.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/fwd.h"
#include "shared/objects/chart_data.h"
#include "shared/objects/clear_info.h"
#include "shared/objects/reward.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_start.h"

namespace DevServer {

/// A finished play, as the shared rules judge it.
struct JudgedPlay {
  /// Refuses the call when the report cannot have come from those charts played by a deck of that power: counts beyond
  /// the notes, a score beyond what the counts earn, or a tap log that does not fit the counts.
  JudgedPlay(const LiveStartRequest& start, const Ref<LiveFinishRequest>& report, int deckPower);
  /// The same with the most that the deck's skills and passives multiply one note's points by, and the played charts'
  /// notes where their files can be read: each note that only a touch can judge needs its entry in the tap log.
  JudgedPlay(const LiveStartRequest& start, const Ref<LiveFinishRequest>& report, int deckPower, float noteMultiplier,
             const Array<Ref<ChartData>>& notes = {});

  bool IsCleared() const { return ClearRank != Shared::ClearRank::NotClear; }

  Ref<LiveFinishRequest> Report;
  Array<Ref<ChartMaster>> Charts;
  Shared::ClearRank ClearRank{};
  Shared::ScoreRank ScoreRank{};
  Shared::ComboRank ComboRank{};
  int TechnicalScore = 0;
};

/// Whether those charts can give a deck of that power the score, as a live reports it while it runs: no count or combo
/// beyond the notes, counts that add up to no more, and a score within what the counts earn.
bool IsPossibleScore(const ScoreData& score, const Array<Ref<ChartMaster>>& charts, bool isSimpleMode, int deckPower,
                     float noteMultiplier);

/// The notes of a chart as the server publishes them, or none when its file is missing or cannot be read.
Ref<ChartData> ReadChartNotes(Call& call, int chartId);
/// Those of each chart of a play, in its order, for a judgement that holds its tap log to them.
Array<Ref<ChartData>> ReadChartNotes(Call& call, const LiveStartRequest& start);
/// When each note of a live of those charts comes, in seconds from the live's first sound, in order: a medley plays one
/// section of each song, end to end. None when a chart's notes cannot be read or a medley's sections cannot be laid
/// out.
Array<float> NoteTimesOf(Call& call, const Array<int>& chartIds);

/// The most a deck of the account can bring to a live: its power with every club item the player owns and the
/// strongest bonus of any event open now, what its skills, all at once, and its passives multiply one note's points
/// by, and what a room's fever can multiply them by on top.
struct DeckCeiling {
  int Power = 0;
  float NoteMultiplier = 1;
  /// What a room's fever multiplies one note's points by at most, with the deck's fever bonus.
  float FeverMultiplier = 1;
  /// What the passives alone multiply one note's points by at most, for a live that fires no skills.
  float PassiveMultiplier = 1;
};
DeckCeiling CeilingOf(const UserResponse& user, const Deck& deck);
/// The same for an all-star deck of those card ids (0 for an empty slot), with every club item that the player owns
/// and the mode's own bonus.
DeckCeiling AllStarCeiling(const UserResponse& user, const Array<int>& cardIds,
                           const Ref<IParameterBonusMaster>& modeBonus);
/// What a play of the account's may score at most: its deck's ceiling, with what its notes' points are multiplied by
/// at most in an event's own live, or in a room's with the room's fever.
DeckCeiling PlayCeiling(const Account& account, const LiveStartRequest& start, bool isRoomPlay);
/// Judges a finished play of the account's as the finish does: against its deck's ceiling and its charts' notes, and
/// for a room's play with the room's fever.
JudgedPlay JudgeFinish(Call& call, const Account& account, const LiveStartRequest& start,
                       const Ref<LiveFinishRequest>& report, bool isRoomPlay);

/// Merges a play into the account's best records, pays the achievements that it completes, and returns the records by
/// chart id. A medley only counts as one clear of each of its charts.
Map<int, Ref<ClearInfo>> RecordPlay(const Account& account, const JudgedPlay& play);

/// The rating on the profile: the sum over the account's best songs.
int TotalRating(const Account& account);
/// What the account's records are worth in that rating.
int RatingValue(const Account& account, const Ref<RatingMaster>& rating);
/// Notes the scores that count in the open ratings, which stand once a rating has closed.
void KeepRatingScores(const Account& account);
/// Pays, once each, the steps that the account has reached in the open ratings.
Array<Ref<Reward>> GrantRatingRewards(const Account& account);

}  // namespace DevServer
