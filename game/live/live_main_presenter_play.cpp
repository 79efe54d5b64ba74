#include "engine/core/failures.h"
#include "game/app/links/routes/live.h"
#include "game/app/network/return_to_title.h"
#include "game/app/save_data/grade_data.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/events/growth/live_start_growth_info.h"
#include "game/live/input/input_manager.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_model.h"
#include "game/live/live_room.h"
#include "game/live/live_start_info.h"
#include "game/live/notes/note_manager.h"
#include "game/live/pause/pause_manager.h"
#include "game/live/show/live_finish_animation.h"
#include "game/live/show/live_movie_manager.h"
#include "game/live/show/score_view.h"
#include "game/live_result/live_result_data.h"
#include "game/live_result/recommend_save_data.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/story/adv_live_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/story/adv_live_info.h"
#include "game/story/adv_player.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/not_yet_available.h"
#include "game/ui/reward/reward_list_popup.h"

namespace Game {
namespace {

using FinishType = LiveFinishAnimation::Type;

FinishType FinishTypeOf(const LiveStartInfo& info, const ScoreData& score) {
  const auto mission = [](bool isMet) { return isMet ? FinishType::MissionSuccess : FinishType::MissionFailed; };
  if (info.IsQuest()) return mission(info.QuestBlockMaster->IsSuccess(score));
  if (info.IsTower()) return mission(score.Score >= info.TowerInfo->Master->TargetScore);
  if (info.IsGrowth()) return FinishType::LiveFinish;
  const bool isCleared = info.IsADVLive() ? info.ADVLiveInfo->Master->IsSuccess(score) : score.Hp > 0;
  return isCleared ? FinishType::Clear : FinishType::Dead;
}

}  // namespace

Task<> LiveMainPresenter::PlayAsync(std::int64_t playIdx) {
  if (_startInfo->IsGrade()) GradeData::Current()->LiveModels[GradeData::Current()->MusicCount] = _model;
  _model->LogId = playIdx;

  _isPlaying = true;
  if (_isMovieMode) _movieManager->Play();
  co_await _noteManager->MainLoopAsync();
  if (_pauseManager->IsExit()) {
    if (_startInfo->IsADVLive()) {
      co_await RewardListPopup::ShowAsync(GameText::EpisodeBonus, GameText::RewardReceived,
                                          _startInfo->ADVLiveInfo->Rewards);
    }
    throw OperationCanceled();
  }

  const auto request = CreateFinishRequest();
  const FinishType type = FinishTypeOf(*_startInfo, request->ScoreData);
  co_await _finishAnimation->PlayAsync(_startInfo, _model, type);
  if (_startInfo->IsQuest() && type == FinishType::MissionFailed) {
    co_return co_await BackToOrHomeAsync(_startInfo->BackSceneType);
  }

  SoundPlayer::PlayBGM();
  co_await (_startInfo->IsADVLive() ? ReturnToStoryAsync() : ShowResultsAsync(request));
}

Ref<LiveFinishRequest> LiveMainPresenter::CreateFinishRequest() const {
  const auto request = New<LiveFinishRequest>();
  request->PlayIdx = _model->LogId;
  request->ScoreData = _model->ToScoreData();
  request->IsConnecting = _room && _room->IsConnecting();
  request->Logs = _inputManager->GetLogs();
  request->IsSharedSetList = _startInfo->IsSharedSetList;
  request->ClubItemIds = _startInfo->IsTower()    ? _startInfo->TowerInfo->ClubItems()
                         : _startInfo->IsGrowth() ? _startInfo->GrowthInfo->ClubItems
                                                  : _startInfo->ClubEffectItemIds;
  request->RecordTechnicalScore = _startInfo->RecordTechnicalScore;
  request->IsFairUse = Option::Current()->IsShowOnlyFairUseMusic;
  request->DisableMusicRecommend = RecommendSaveData::Load()->IsSkipRecommend();
  request->PartialFullCombo = _model->PartialFullCombo();
  request->IsSimpleMode = _startInfo->IsSimpleMode;
  request->IsRaveRecording = _startInfo->PlayType == SinglePlayType::Recording;
  return request;
}

Task<> LiveMainPresenter::ReturnToStoryAsync() {
  co_await AdvPlayer::ResumeAfterLiveAsync(_startInfo->ADVLiveInfo);
  throw OperationCanceled();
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

Task<> LiveMainPresenter::ShowResultsAsync(Ref<LiveFinishRequest> request) {
  if (_startInfo->IsGrade()) GradeData::Current()->Life = _model->HP();
  const auto finish =
      co_await LiveResultData::CreateAsync(_startInfo, _model, _scoreView->MultiData, request).Settled();
  if (!finish.IsSucceeded()) co_return co_await LeaveUnfinishedAsync(finish);
  const auto data = finish.Result();
  _hasHandedOverToResults = true;
  co_await Routes::LiveResults.OpenAsync(data);
}

}  // namespace Game
