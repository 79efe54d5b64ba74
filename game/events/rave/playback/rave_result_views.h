#pragma once

#include "game/masters/events/rave_masters.h"
#include "game/prelude.h"
#include "shared/objects/card.h"
#include "shared/logic/event_rave.h"
#include "shared/services/event_rave_service.h"

namespace Game {

class CardIcon;
struct RaveData;

/// One side's four members of a song: the shift's member trends, which of them each member matched, and the votes
/// that the members brought, each and together.
struct RaveResultMember {
  Array<Ref<EventRaveMemberTrendMaster>> MemberTrendMasters;
  /// By slot, 0 to 3.
  Map<int, Array<Ref<EventRaveMemberTrendMaster>>> UseTrendMasters;
  Array<Ref<Card>> Cards;
  int Score = 0;
  Array<int> Scores;

  RaveResultMember(Array<Ref<EventRaveMemberTrendMaster>> memberTrendMasters,
                   Map<int, Array<Ref<EventRaveMemberTrendMaster>>> useTrendMasters, Array<Ref<Card>> cards, int score,
                   Array<int> scores);
  /// The trends of a turn's members, by slot, those without a row left out.
  static Map<int, Array<Ref<EventRaveMemberTrendMaster>>> UsedTrendsOf(const EventRavePlayTurn& turn);
};

/// A member of a song with the shift's member trends under her, lit where she matched them, and what they brought.
class RaveResultMemberTrendView : public Component {
  COMPONENT(RaveResultMemberTrendView, Component);

 public:
  void ShowMember(Ref<Card> card, const Array<Ref<EventRaveMemberTrendMaster>>& trends,
                  const Array<Ref<EventRaveMemberTrendMaster>>& usedTrends, int score);

 private:
  Ref<CardIcon> _cardIcon;
  Array<Ref<RawImage>> _trendIcons;
  Ref<Text> _score;
};

/// Both sides' members of a song, side by side.
class RaveResultMemberView : public Component {
  COMPONENT(RaveResultMemberView, Component);

 public:
  void ShowData(const RaveResultMember& user, const RaveResultMember& npc);

 private:
  static void ShowMember(const RaveResultMember& member, const Array<Ref<RaveResultMemberTrendView>>& views,
                         const Ref<Text>& score);

  Array<Ref<RaveResultMemberTrendView>> _userMemberTrendViews;
  Array<Ref<RaveResultMemberTrendView>> _npcMemberTrendViews;
  Ref<Text> _userScore;
  Ref<Text> _npcScore;
};

/// One side's song of a rave: its jacket and name, the song trend groups that it is of, and the vote it makes, from
/// the trend with each penalty on its own line; a penalty that did not fall is not listed.
class RaveResultMusicView : public Component {
  COMPONENT(RaveResultMusicView, Component);

 public:
  void Show(const EventRavePlayTurn& turn, int trendScore, int sameSelectPenalty, int allSelectPenalty,
            int repeatPenalty, int musicScore);
  /// For each of `count` marks, mark i standing for group i + 1, whether the song is of that group.
  static Array<bool> MatchedTrendGroups(const Array<int>& groupIds, int count);

 private:
  static void ShowPenalty(const Ref<GameObject>& label, const Ref<Text>& text, int penalty);

  Ref<RawImage> _jacket;
  Ref<Text> _musicName;
  Array<Ref<Image>> _trendGroups;
  Ref<Text> _trendScore;
  Ref<Text> _sameSelectPenalty;
  Ref<Text> _allSelectPenalty;
  Ref<Text> _repeatPenalty;
  Ref<Text> _score;
  Ref<GameObject> _sameSelectPenaltyLabel;
  Ref<GameObject> _allSelectPenaltyLabel;
  Ref<GameObject> _repeatPenaltyLabel;
  Color _disableTrendColor{1, 1, 1, 0.14f};
};

/// Both sides' performance of a song: the recording, the deck's power and the vote they make together.
class RaveResultScoreView : public Component {
  COMPONENT(RaveResultScoreView, Component);

 public:
  void Show(const RaveScore& score);

 private:
  Ref<Text> _userRecordingScore;
  Ref<Text> _userDeckPowerScore;
  Ref<Text> _userScore;
  Ref<Text> _npcRecordingScore;
  Ref<Text> _npcDeckPowerScore;
  Ref<Text> _npcScore;
};

/// Fills the views of song `index` of a rave, both sides: the songs, the members and the performance.
void ShowRaveSong(const RaveData& data, int index, RaveResultMusicView& userMusic, RaveResultMusicView& npcMusic,
                  RaveResultMemberView& members, RaveResultScoreView& scores);
/// Lights, vote by vote (music, members, performance), the mark of each side that won or drew it.
void ShowRaveVoteWinners(const RaveScore& score, const Array<Ref<GameObject>>& userWins,
                         const Array<Ref<GameObject>>& npcWins);

}  // namespace Game
