/*
 * Opens the results with the score gauge, then the rank, and in a room the members' outcomes over
 * the stage. Two paths run side by side: PresentAsync fills the gauge and shows the rank, while
 * ReportToRoomAsync sends the player's result and waits for the others. Either can finish first,
 * and _isRankShown tells the room's path whether the rank has to be drawn again.
 */
#include "game/live/live_mode.h"
#include "game/live/live_room.h"
#include "game/live_result/gauge/live_result_score_gauge_presenter.h"

#include "game/app/links/route.h"
#include "game/app/links/routes/live.h"
#include "game/app/sound/sound_player.h"
#include "game/live/live_result_data.h"
#include "game/live/stage/club_background_module.h"
#include "game/live_result/frame/live_result_common_module.h"
#include "game/live_result/gauge/live_result_multi_view.h"
#include "game/live_result/gauge/live_result_score_gauge_view.h"
#include "game/live_result/score/live_result_score_presenter.h"

namespace Game {

REGISTER(LiveResultScoreGaugePresenter, _scoreGauge, _waitingMessage, _view, _confetti);
const Route route = Route::ToScene<LiveResultScoreGaugePresenter>("scene:LiveResultScoreGauge");
// The live's way on, once the server has taken its finish.
const Route resultsRoute(Routes::LiveResults, [](Ref<LiveResultData> data) {
  return LiveResultPresenterBase::LoadAsync<LiveResultScoreGaugePresenter>(data);
});

Task<> LiveResultScoreGaugePresenter::InitializeInternalAsync() {
  // Captures the data and not the scene, so the action held by the frame doesn't depend on this
  // object.
  _commonModule->OnTapNext([data = _data] { return LoadAsync<LiveResultScorePresenter>(data); });
  _scoreGauge->Initialize(*_data->LiveStartInfo);
  if (_data->MultiScore) _scoreGauge->ShowRoomTotal();
  _confetti->SetActive(_data->IsCleared());
  return IsInRoom() ? ReportToRoomAsync() : Task<>();
}

Task<> LiveResultScoreGaugePresenter::OpenAsync() {
  const Task<> fade = Base::OpenAsync();
  const auto stage = co_await ClubBackgroundModule::GetInstanceAsync();
  // Opening ends only when both the scene's own fade and the characters' fade are done.
  co_await WhenAll(fade, stage->FadeCharactersAsync(1, FadeTime));
}

Task<> LiveResultScoreGaugePresenter::PresentAsync() {
  const Ref<LiveModel> model = _data->LiveModel;
  const Ref<MultiScoreData> room = _data->MultiScore;
  // In a room the gauge measures the members' sum against the room's target, otherwise the
  // player's score against the live's own.
  co_await _scoreGauge->AnimateAsync(
      room ? room->Scores.Sum() : model->Score(), room ? room->TargetScore : model->TargetScore(),
      model->ShowTechnicalScore() ? std::optional(model->TechnicalScore()) : std::nullopt);
  SoundPlayer::Play(OutgameSE::LiveResultAchieved);
  // Set only after the gauge has filled, so room scores that arrive earlier don't reveal the rank
  // too soon.
  _isRankShown = true;
  ShowScoreRank();
}

void LiveResultScoreGaugePresenter::ShowScoreRank() {
  const LiveStartInfo& info = *_data->LiveStartInfo;
  const auto viewType =
      info.Mode().Results(info).OnlyTechnicalScore ? ScoreViewType::TechnicalScore : ScoreViewType::Score;
  _commonModule->ShowScoreRank(*_data, viewType, _data->MultiScore != nullptr, _data->EndsRun());
}

Task<> LiveResultScoreGaugePresenter::ReportToRoomAsync() {
  _waitingMessage->SetActive(true);
  // Listens before sending, since this player's result may be the one that completes the room.
  // First keeps the view from being set up twice.
  _holder->Receiver()->OnAllUserLiveEndedAsObservable().First().Subscribe(this, [this] { return ShowRoomAsync(); });

  const auto result = New<MultiLiveResult>();
  result->LiveFinishRequest = _data->LiveFinishRequest;
  result->ClearRank = _data->LiveModel->ClearRank();
  return _holder->SendResultAsync(result);
}

Task<> LiveResultScoreGaugePresenter::ShowRoomAsync() {
  _waitingMessage->SetActive(false);
  // Corrects the totals before the wait below, so the gauge doesn't lag behind the members'
  // panels.
  TakeRoomScores();
  co_await _view->InitializeAsync(_holder, _commonModule->ClubCamera(), _data->LiveResult->FriendStatuses);
  _view->SetActive(true);
}

void LiveResultScoreGaugePresenter::TakeRoomScores() {
  // The live summed what the members sent while it played; a member's last score may come with the finish alone,
  // after the player's live had ended. Once every member has finished, the room's scores are their finishes, the
  // same that their panels show.
  const Ref<MultiScoreData> room = _data->MultiScore;
  if (!room) return;
  const auto& users = _holder->Users();
  for (int seat = 0; seat < room->Scores.Count(); ++seat) {
    // Seats without a member count as 0: with five scores and three users, the last two are
    // cleared. A member without play data gets a default entry's score.
    room->Scores[seat] =
        seat < users.Count() ? _holder->PlayData().GetValueOrDefault(users[seat]->Id).ScoreData.Score : 0;
  }
  _scoreGauge->ChangeScore(room->Scores.Sum());
  // The new sum may change the room's rank, so one already on screen is drawn again; otherwise
  // PresentAsync shows it later from these scores.
  if (_isRankShown) ShowScoreRank();
}

}  // namespace Game
