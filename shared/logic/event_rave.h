#pragma once

#include <limits>

#include "shared/objects/card.h"
#include "shared/services/event_rave_service.h"

namespace Shared {

/// One side of one song of a rave, as the audience votes on it: the song, the members and the performance.
struct RaveUserScore {
  int MusicTrendScore = 0;
  int SameSelectPenalty = 0;
  int AllSameSelectPenalty = 0;
  int RepeatPenalty = 0;
  int MusicScore = 0;
  Array<int> MemberScores = {0, 0, 0, 0};
  int MemberScore = 0;
  int RecordingScore = 0;
  int DeckPowerScore = 0;
  int PlayScore = 0;

  RaveUserScore() = default;
  explicit RaveUserScore(const EventRavePlayTurn& turn);

  bool IsUnmeasurable() const;
};

/// Both sides of song `index` of a decided rave.
struct RaveScore {
  RaveUserScore User;
  RaveUserScore Npc;

  RaveScore(const EventRavePlayResult& result, int index);
  RaveScore(RaveUserScore user, RaveUserScore npc) : User(std::move(user)), Npc(std::move(npc)) {}

  /// The three votes summed, each +1 for the player, 0 for a tie and -1 for the opponent: below 0 the song is lost,
  /// else won (a draw counts as won).
  int ResultStatus() const;
};

/// The rules by which a rave is played out. The server decides a rave with them when it starts, and the client reads
/// the answer with the same ones, so that what it shows is what was decided.
class EventRave {
 public:
  /// The score of a side that cannot be measured.
  static constexpr int UnmeasurableScore = std::numeric_limits<int>::max();
  /// Each further unit deck on a song that the player has already given to another one.
  static constexpr int SameSelectPenalty = -2000;
  /// Both sides playing one song in the same turn.
  static constexpr int AllSameSelectPenalty = -1000;
  /// A song that the player brought to their last rave of the shift as well.
  static constexpr int RepeatPenalty = -500;

  /// The audience a rave brings before the flyer, for each rave point spent.
  static constexpr int BaseAudience = 100;
  static constexpr int VictoryAudience = 300;
  static constexpr int AudiencePerTrendMatch = 20;
  static constexpr int AudiencePerVote = 10;

  /// +1, 0 or -1.
  static int CompareVote(int player, int opponent);
  /// The share of the audience that votes for the player, 0 to 1.
  static float VotingRate(int player, int opponent);
  /// Two songs won or drawn of four win the rave.
  static bool IsWin(int wonOrDrawnSongs) { return wonOrDrawnSongs >= 2; }

  /// A unit deck's part of the performance vote: a tenth of its members' parameters. Cards are given with their
  /// owner's parameter levels, or with none for a club's own characters.
  static int DeckPowerScore(const Array<Ref<Card>>& unitCards, const IParameterCalculable* owner);
  /// The shift's member trends that a card matches, in the order given.
  static Array<int> MatchingMemberTrends(const Card& card, const Array<int>& trendIds,
                                         const IParameterCalculable* owner);
  /// The song trend groups of the shift whose songs include the song.
  static Array<int> MatchingMusicTrendGroups(int musicId, const Map<int, Array<int>>& musicTrends);

  /// The audience that a decided rave gains: its base, the win, the trends matched and the votes taken, for each
  /// rave point spent, and the flyer's bonus on top.
  static Ref<EventRaveAudience> Audience(const EventRavePlayResult& result, int ravePoints, bool flyer,
                                         int flyerBonusPerMille);

  /// Adds without leaving the range of an int.
  static int SaturatingSum(std::int64_t a, std::int64_t b);
  /// The audience that a player has gathered in all the clubs of an event, by club; what the event's story counts.
  static int AudienceTotal(const Map<int, int>& audienceByClub);
};

}  // namespace Shared
