/*
 * Puts the votes of one rave song on screen for both sides, and runs the dialog whose animation
 * counts them up. ShowRaveSong pairs the song's two turns with a finished RaveScore and hands them
 * to the music, member and score views; no vote is added up here, the figures are shown as they
 * arrive. RaveMusicResultDialog fills itself through that function in Initialize, which belongs
 * before OpenAsync so that the dialog comes up with its song. From then on the animation drives
 * it: RaveMusicResultAnimation passes clip events on, they switch the count views and one held
 * sound, and OnFinish ends the wait in OpenAsync.
 */
#include "game/events/rave/playback/rave_result_views.h"

#include "engine/animation/animator.h"
#include "engine/async/waits.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/events/rave/rave_state.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/music_master.h"
#include "shared/logic/event_rave.h"
#include "game/ui/card/card_icon.h"

namespace Game {

REGISTER(RaveResultMemberTrendView, _cardIcon, _trendIcons, _score);
REGISTER(RaveResultMemberView, _userMemberTrendViews, _npcMemberTrendViews, _userScore, _npcScore);
REGISTER(RaveResultMusicView, _jacket, _musicName, _trendGroups, _trendScore, _sameSelectPenalty, _allSelectPenalty,
         _repeatPenalty, _score, _sameSelectPenaltyLabel, _allSelectPenaltyLabel, _repeatPenaltyLabel,
         _disableTrendColor);
// `_isPlay` and `_seValueChange` stay out of this list: they are the dialog's running state, set
// by its own methods.
REGISTER(RaveMusicResultDialog, _dialogAnimator, _userMusicView, _npcMusicView, _memberView, _scoreView,
         _countAnimationViews);
// Beside its field, this names the four methods that the clips' events call.
REGISTER(RaveMusicResultAnimation, _dialog, PlaySE, OnCountStart, OnCountStop, OnFinish);
REGISTER(RaveResultScoreView, _userRecordingScore, _userDeckPowerScore, _userScore, _npcRecordingScore,
         _npcDeckPowerScore, _npcScore);

namespace {

/// A trend that the member did not match stands faint beside those that she did.
constexpr float UnmatchedAlpha = 0.25f;

}  // namespace

// The arguments are taken by value and then moved, so ShowRaveSong can pass the same `trends` to
// both sides and each keeps its own array.
RaveResultMember::RaveResultMember(Array<Ref<EventRaveMemberTrendMaster>> memberTrendMasters,
                                   Map<int, Array<Ref<EventRaveMemberTrendMaster>>> useTrendMasters,
                                   Array<Ref<Card>> cards, int score, Array<int> scores)
    : MemberTrendMasters(std::move(memberTrendMasters)), UseTrendMasters(std::move(useTrendMasters)),
      Cards(std::move(cards)), Score(score), Scores(std::move(scores)) {}

// A slot keeps its entry even when none of its ids has a row. Ids {5, 9} with no row for 9 give
// that slot one trend; with neither known it gets an empty list, which later shows as nothing
// matched.
Map<int, Array<Ref<EventRaveMemberTrendMaster>>> RaveResultMember::UsedTrendsOf(const EventRavePlayTurn& turn) {
  Map<int, Array<Ref<EventRaveMemberTrendMaster>>> used;
  for (const auto& [slot, ids] : turn.MemberTrendIds) {
    Array<Ref<EventRaveMemberTrendMaster>> rows;
    for (const int id : ids) {
      if (const auto row = EventRaveMemberTrendMaster::GetOrDefault(id)) rows.Add(row);
    }
    used.Set(slot, rows);
  }
  return used;
}

void RaveResultMemberTrendView::ShowMember(Ref<Card> card, const Array<Ref<EventRaveMemberTrendMaster>>& trends,
                                           const Array<Ref<EventRaveMemberTrendMaster>>& usedTrends, int score) {
  _cardIcon->SetDataAsync(card, CardIcon::Settings::NoDetail).Forget();
  // The view may have shown another song before, so its icons go dark first; those beyond the
  // number of trends then stay hidden, and trends beyond the number of icons are not shown.
  for (const auto& icon : _trendIcons) icon->SetActive(false);
  for (int i = 0; i < std::min(_trendIcons.Count(), trends.Count()); ++i) {
    const auto& icon = _trendIcons[i];
    icon->SetActive(true);
    icon->SetAlpha(usedTrends.Contains(trends[i]) ? 1.0f : UnmatchedAlpha);
    // The picture arrives in its own time: neither this method nor its callers wait for it.
    BindAsync(trends[i]->LoadTrendIconAsync(), icon).Forget();
  }
  _score->SetText(RaveResultHelper::ToPoint(score));
}

void RaveResultMemberView::ShowData(const RaveResultMember& user, const RaveResultMember& npc) {
  ShowMember(user, _userMemberTrendViews, _userScore);
  ShowMember(npc, _npcMemberTrendViews, _npcScore);
}

void RaveResultMemberView::ShowMember(const RaveResultMember& member,
                                      const Array<Ref<RaveResultMemberTrendView>>& views, const Ref<Text>& score) {
  // The views set the count, not the data: a slot with no entry in the map gets an empty list, so
  // its trends all stand faint.
  for (int slot = 0; slot < views.Count(); ++slot) {
    const auto* used = member.UseTrendMasters.Find(slot);
    views[slot]->ShowMember(member.Cards.ElementAtOrDefault(slot), member.MemberTrendMasters,
                            used ? *used : Array<Ref<EventRaveMemberTrendMaster>>(),
                            member.Scores.ElementAtOrDefault(slot));
  }
  score->SetText(RaveResultHelper::ToPoint(member.Score));
}

Array<bool> RaveResultMusicView::MatchedTrendGroups(const Array<int>& groupIds, int count) {
  Array<bool> matched;
  // Groups count from 1 and marks from 0: groups {1, 3} with four marks give true, false, true,
  // false. A group id above `count` has no mark and is passed over.
  for (int i = 0; i < count; ++i) matched.Add(groupIds.Contains(i + 1));
  return matched;
}

void RaveResultMusicView::Show(const EventRavePlayTurn& turn, int trendScore, int sameSelectPenalty,
                               int allSelectPenalty, int repeatPenalty, int musicScore) {
  // A song that the device does not know keeps the jacket it had.
  if (const auto music = MusicMaster::GetOrDefault(turn.MusicId)) {
    _musicName->SetText(std::string(music->Name));
    BindAsync(music->GetTextureAsync(), _jacket).Forget();
  }
  const auto matched = MatchedTrendGroups(turn.MusicTrendGroupIds, _trendGroups.Count());
  for (int i = 0; i < _trendGroups.Count(); ++i) _trendGroups[i]->SetColor(matched[i] ? Color::White : _disableTrendColor);
  _trendScore->SetText(RaveResultHelper::ToPoint(trendScore));
  ShowPenalty(_sameSelectPenaltyLabel, _sameSelectPenalty, sameSelectPenalty);
  ShowPenalty(_allSelectPenaltyLabel, _allSelectPenalty, allSelectPenalty);
  ShowPenalty(_repeatPenaltyLabel, _repeatPenalty, repeatPenalty);
  _score->SetText(RaveResultHelper::ToPoint(musicScore));
}

void RaveResultMusicView::ShowPenalty(const Ref<GameObject>& label, const Ref<Text>& text, int penalty) {
  // Any value but 0 counts as a penalty that fell, whatever its sign. Label and figure are
  // switched together, both ways, so a view used again for another song brings back a line that
  // was hidden.
  label->SetActive(penalty != 0);
  text->GetGameObject()->SetActive(penalty != 0);
  text->SetText(RaveResultHelper::ToPoint(penalty));
}

void RaveResultScoreView::Show(const RaveScore& score) {
  _userRecordingScore->SetText(RaveResultHelper::ToPoint(score.User.RecordingScore));
  _userDeckPowerScore->SetText(RaveResultHelper::ToPoint(score.User.DeckPowerScore));
  _userScore->SetText(RaveResultHelper::ToPoint(score.User.PlayScore));
  _npcRecordingScore->SetText(RaveResultHelper::ToPoint(score.Npc.RecordingScore));
  _npcDeckPowerScore->SetText(RaveResultHelper::ToPoint(score.Npc.DeckPowerScore));
  _npcScore->SetText(RaveResultHelper::ToPoint(score.Npc.PlayScore));
}

// `index` has to lie within both UserTurns and NPCTurns, as it is not checked here. The user's
// cards come from RaveDeckHelper by index alone, not from `data`, so the helper has to hold the
// deck that played this rave.
void ShowRaveSong(const RaveData& data, const RaveScore& score, int index, RaveResultMusicView& userMusic,
                  RaveResultMusicView& npcMusic, RaveResultMemberView& members, RaveResultScoreView& scores) {
  const auto& userTurn = *data.Result->UserTurns[index];
  const auto& npcTurn = *data.Result->NPCTurns[index];
  const auto userTrends = RaveResultMember::UsedTrendsOf(userTurn);
  const auto npcTrends = RaveResultMember::UsedTrendsOf(npcTurn);
  // The shift's member trends; a rave shown again after a launch knows only those that its members matched.
  Array<Ref<EventRaveMemberTrendMaster>> trends;
  if (const auto shift = data.Model->EventRaveShiftData) {
    for (const int id : shift->CurrentMemberTrendIds) {
      if (const auto row = EventRaveMemberTrendMaster::GetOrDefault(id)) trends.Add(row);
    }
  } else {
    // Both sides' matches are merged without repeats: if the user's members matched A and B and
    // the opponent's B and C, the list is A, B and C. Both sides then get this one list, so an
    // icon in a given place means the same trend under each member.
    for (const auto& used : {userTrends, npcTrends}) {
      for (const auto& [slot, rows] : used) {
        for (const auto& row : rows)
          if (!trends.Contains(row)) trends.Add(row);
      }
    }
  }
  // Five whole numbers in a row follow the turn, so a swapped pair would still compile; their
  // order has to stay that of RaveResultMusicView::Show.
  const auto showMusic = [](RaveResultMusicView& view, const EventRavePlayTurn& turn, const RaveUserScore& side) {
    view.Show(turn, side.MusicTrendScore, side.SameSelectPenalty, side.AllSameSelectPenalty, side.RepeatPenalty,
              side.MusicScore);
  };
  showMusic(userMusic, userTurn, score.User);
  showMusic(npcMusic, npcTurn, score.Npc);
  members.ShowData(RaveResultMember(trends, userTrends, RaveDeckHelper::GetDeckCardFromDeckIndex(index),
                                    score.User.MemberScore, score.User.MemberScores),
                   RaveResultMember(trends, npcTrends, RaveDeckHelper::GetCardFromDeckIndex(data.Model->CardDatas, index),
                                    score.Npc.MemberScore, score.Npc.MemberScores));
  scores.Show(score);
}

void ShowRaveVoteWinners(const RaveScore& score, const Array<Ref<GameObject>>& userWins,
                         const Array<Ref<GameObject>>& npcWins) {
  // The row order is the order of the marks: row v lights userWins[v] and npcWins[v].
  const int votes[][2] = {{score.User.MusicScore, score.Npc.MusicScore},
                          {score.User.MemberScore, score.Npc.MemberScore},
                          {score.User.PlayScore, score.Npc.PlayScore}};
  for (int v = 0; v < 3; ++v) {
    // A result of 0 lights both marks, one above 0 the user's alone, one below 0 the opponent's
    // alone. A side with fewer than three marks goes without the missing ones.
    const int compared = EventRave::CompareVote(votes[v][0], votes[v][1]);
    if (v < userWins.Count()) userWins[v]->SetActive(compared >= 0);
    if (v < npcWins.Count()) npcWins[v]->SetActive(compared <= 0);
  }
}

void RaveMusicResultDialog::Initialize(const RaveData& data, const RaveScore& score, int index) {
  ShowRaveSong(data, score, index, *_userMusicView, *_npcMusicView, *_memberView, *_scoreView);
}

// `_isPlay` starts out true, so the wait holds from the first frame, before the animation has sent
// any event, until OnFinish clears it.
Task<> RaveMusicResultDialog::OpenAsync() {
  GetGameObject()->SetActive(true);
  for (const auto& view : _countAnimationViews) view->SetActive(false);
  while (_isPlay) co_await NextFrame();
}

void RaveMusicResultDialog::OnSkip() {
  const auto state = _dialogAnimator->CurrentState(0);
  // Past the mark a jump would run the animation backwards: at 0.3 a skip moves on to 0.75, while
  // at 0.8 it does nothing and the rest plays out.
  if (state.NormalizedTime > SkipRange) return;
  // The animation still has its last quarter to play, so OpenAsync goes on waiting until OnFinish.
  _isPlay = true;
  _dialogAnimator->Play(state.Name, 0, SkipRange);
  // The jump can land in the middle of a count, whose sound and view are therefore ended here
  // instead of being left to its stop event.
  StopCountSound();
  for (const auto& view : _countAnimationViews) view->SetActive(false);
}

void RaveMusicResultDialog::OnCountStart(int count) {
  // A number without a view skips just the view; the sound plays all the same.
  if (count >= 0 && count < _countAnimationViews.Count()) _countAnimationViews[count]->SetActive(true);
  // The running sound ends before its handle is replaced; otherwise nothing could stop it any
  // more.
  StopCountSound();
  _seValueChange = SoundPlayer::Play(OutgameSE::ValueChange);
}

void RaveMusicResultDialog::OnCountStop(int count) {
  if (count >= 0 && count < _countAnimationViews.Count()) _countAnimationViews[count]->SetActive(false);
  StopCountSound();
  // This closing sound is not held, so a skip or the next count does not cut it off.
  SoundPlayer::Play(OutgameSE::CountdownAlart);
}

void RaveMusicResultDialog::OnFinish() {
  // Covers an animation that ends with a count still open, so that its sound does not outlast the
  // dialog's run.
  StopCountSound();
  _isPlay = false;
}

// Also runs when no count sound is on, as at the first count, so it must work on an empty handle.
// Clearing the handle afterwards keeps a later call from reaching a sound already stopped.
void RaveMusicResultDialog::StopCountSound() {
  _seValueChange.Stop();
  _seValueChange = {};
}

// Goes straight to the player, past the dialog, so StopCountSound has no hold on these sounds.
void RaveMusicResultAnimation::PlaySE(OutgameSE sound) { SoundPlayer::Play(sound); }
void RaveMusicResultAnimation::OnCountStart(int count) { _dialog->OnCountStart(count); }
void RaveMusicResultAnimation::OnCountStop(int count) { _dialog->OnCountStop(count); }
void RaveMusicResultAnimation::OnFinish() { _dialog->OnFinish(); }

}  // namespace Game
