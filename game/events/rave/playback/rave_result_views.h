#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/playback.h"
#include "game/app/sound/outgame_se.h"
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

/// Why a song was won, drawn or lost: its animation brings the three votes in one after another, each with its parts,
/// and tells it when each count starts and stops and when it has ended.
class RaveMusicResultDialog : public Component {
  COMPONENT(RaveMusicResultDialog, Component);

 public:
  /// The share of the animation from which a skip plays it on: past the counts, before its end.
  static constexpr float SkipRange = 0.75f;

  void Initialize(const RaveData& data, const RaveScore& score, int index);
  /// Shows the dialog and completes when its animation has ended.
  Task<> OpenAsync();
  void OnSkip();
  void OnCountStart(int count);
  void OnCountStop(int count);
  void OnFinish();
  bool IsPlaying() const { return _isPlay; }

 private:
  void StopCountSound();

  Ref<Animator> _dialogAnimator;
  Ref<RaveResultMusicView> _userMusicView;
  Ref<RaveResultMusicView> _npcMusicView;
  Ref<RaveResultMemberView> _memberView;
  Ref<RaveResultScoreView> _scoreView;
  Array<Ref<GameObject>> _countAnimationViews;
  bool _isPlay = true;
  Playback _seValueChange;
};

/// On the animated object of the song result's dialog: its clips' events, handed to the dialog.
class RaveMusicResultAnimation : public Component {
  COMPONENT(RaveMusicResultAnimation, Component);
  MARKS(AwaitsSignals{{"OnFinish"}});

 public:
  void PlaySE(OutgameSE sound);
  void OnCountStart(int count);
  void OnCountStop(int count);
  void OnFinish();

 private:
  Ref<RaveMusicResultDialog> _dialog;
};

/// Fills the views of song `index` of a rave, both sides: the songs, the members and the performance.
void ShowRaveSong(const RaveData& data, const RaveScore& score, int index, RaveResultMusicView& userMusic,
                  RaveResultMusicView& npcMusic, RaveResultMemberView& members, RaveResultScoreView& scores);
/// Lights, vote by vote (music, members, performance), the mark of each side that won or drew it.
void ShowRaveVoteWinners(const RaveScore& score, const Array<Ref<GameObject>>& userWins,
                         const Array<Ref<GameObject>>& npcWins);

}  // namespace Game
