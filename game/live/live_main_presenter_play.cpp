#include "engine/core/failures.h"
#include "game/app/links/routes/live.h"
#include "game/app/network/kept_finish.h"
#include "game/app/network/return_to_title.h"
#include "game/app/save_data/login_save_data.h"
#include "game/app/save_data/recommend_save_data.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/live/input/input_manager.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_model.h"
#include "game/live/live_result_data.h"
#include "game/live/live_room.h"
#include "game/live/live_start_info.h"
#include "game/live/notes/note_manager.h"
#include "game/live/pause/pause_manager.h"
#include "game/live/show/live_finish_animation.h"
#include "game/live/show/live_movie_manager.h"
#include "game/live/show/score_view.h"
#include "game/live/show/stage/live_character_manager.h"
#include "game/live/show/stage/live_stage.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"

namespace Game {
Task<> LiveMainPresenter::PlayAsync(std::int64_t playIdx) {
  _mode->OnPlayStarted(*_startInfo, _model);
  _model->LogId = playIdx;

  const Ref<LiveCharacterManager> characters = _stage->CharacterManager();
  if (!_isMovieMode) co_await _mode->BringOpponentAsync(_startInfo, characters);
  _scoreView->OnScoreRankChanged().Subscribe(this,
                                             [characters](ScoreRank rank) { characters->OnScoreRankChanged(rank); });

  // Whole as its last note is judged: the live is the player's from then on, however the game ends before its results.
  _noteManager->OnAllJudged().Subscribe(this, [this] { _finishKeep.KeepAsJudged(*_startInfo, CreateFinishRequest()); });
  _isPlaying = true;
  if (_isMovieMode) _movieManager->Play();
  co_await _noteManager->MainLoopAsync();
  characters->SendOffOpponent();
  if (_pauseManager->IsExit()) {
    _finishKeep.GiveUp();
    co_await _mode->OnExitedAsync(_startInfo);
    throw OperationCanceled();
  }

  const auto request = CreateFinishRequest();
  _finishKeep.KeepAtEnd(*_startInfo, request);
  const LiveEnding ending = _mode->EndingOf(*_startInfo, request->ScoreData);
  co_await _finishAnimation->PlayAsync(_startInfo, _model, ending);
  // A mode's own way on that fails, such as a story's return into its episode, leads away as a finish that fails does:
  // the live's end would stay on the screen with nothing to touch.
  const auto instead = co_await _mode->InsteadOfResultsAsync(_startInfo, ending).Settled();
  if (!instead.IsSucceeded()) co_return co_await LeaveUnfinishedAsync(instead);
  if (instead.Result()) co_return;

  SoundPlayer::PlayBGM();
  co_await ShowResultsAsync(request);
}

Ref<LiveFinishRequest> LiveMainPresenter::CreateFinishRequest() const {
  const auto request = New<LiveFinishRequest>();
  request->PlayIdx = _model->LogId;
  request->ScoreData = _model->ToScoreData();
  request->IsConnecting = _room && _room->IsConnecting();
  request->Logs = _inputManager->GetLogs();
  request->ClubItemIds = _mode->ClubItems(*_startInfo);
  request->RecordTechnicalScore = _startInfo->RecordTechnicalScore;
  request->IsFairUse = Option::Current()->IsShowOnlyFairUseMusic;
  request->DisableMusicRecommend = RecommendSaveData::Load()->IsSkipRecommend();
  request->PartialFullCombo = _model->PartialFullCombo();
  request->IsSimpleMode = _startInfo->IsSimpleMode;
  _mode->CompleteFinishRequest(*_startInfo, *request);
  return request;
}

// Whatever the server has kept of the live, home shows at the next login; here the player is only led away.
Task<> LiveMainPresenter::LeaveUnfinishedAsync(Task<> finish) {
  // The request pipeline's explanation of a refusal may have been the way to the title.
  if (finish.IsCanceled() || IsReturningToTitle()) throw OperationCanceled();
  if (!Failures::IsExplained(finish.Failure())) {
    // Not a refusal but a fault of ours, which the log must show; the player still needs a way out.
    Failures::Report(finish.Failure());
    co_await ShowMessageAsync(GameText::ServerErrorOccurred);
  }
  co_await BackToOrHomeAsync(_startInfo->BackSceneType);
}

namespace {

/// A finish that failed on its way or whose answer was lost or came spoilt, kept on the device for its token.
bool IsUnanswered(const Task<Ref<LiveResultData>>& finish) {
  return finish.IsFaulted() && !IsReturningToTitle() &&
         KeptFinish::IsUnanswered(LoginSaveData::Instance()->PlayerId());
}

}  // namespace

Task<> LiveMainPresenter::ShowResultsAsync(Ref<LiveFinishRequest> request) {
  _mode->OnPlayEnded(*_startInfo, *_model);
  const auto finishAsync = [this, request] {
    return LiveResultData::CreateAsync(_startInfo, _model, _scoreView->MultiData, request);
  };
  auto finish = co_await finishAsync().Settled();
  // Once the player has been told, the same finish goes once more with its token, which the server answers from what
  // it has counted. Still unanswered, it goes again from the title's sign-in, before another live can start.
  if (IsUnanswered(finish)) {
    finish = co_await finishAsync().Settled();
    if (IsUnanswered(finish)) {
      ReturnToTitle();
      throw OperationCanceled();
    }
  }
  // A refusal for good that the mode has told its own way, as an event that has ended, is told with its cost.
  if (!finish.IsSucceeded() && !IsReturningToTitle()) co_await KeptFinish::TellRefusedAsync();
  if (!finish.IsSucceeded()) co_return co_await LeaveUnfinishedAsync(finish);
  const auto data = finish.Result();
  _hasHandedOverToResults = true;
  co_await Routes::LiveResults.OpenAsync(data);
}

}  // namespace Game
