#include "game/music_select/single_music_select_presenter.h"

#include "game/app/links/route.h"
#include "game/app/links/routes/live.h"
#include "game/app/links/routes/story.h"
#include "game/app/save_data/music_select_save_data.h"
#include "game/app/save_data/slot_auto_save_data.h"
#include "game/app/settings/assist_option.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/live/live_start_info.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/story/adv_live_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/music_select/deck_select/live_deck_select_presenter.h"
#include "game/music_select/detail/music_detail_window_view.h"
#include "game/music_select/lesson_navigator.h"
#include "game/music_select/music_select_module.h"
#include "game/scaffold/back_button_module.h"
#include "game/story/adv_live_info.h"
#include "game/story/adv_player.h"
#include "game/ui/popup/message.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/action_codes.h"

namespace Game {

namespace {

/// Optionally song ids joined by "_", then a difficulty, then "true" to record the technical score.
const Route route =
    Route::ToScene<SingleMusicSelectPresenter>(Routes::SingleMusicSelect.Target, [](Route::Parameters parameters) {
      SingleMusicSelectParam param;
      if (parameters.HasIndex(0)) {
        param.FilteredMusicIds = Split(parameters[0], '_').Select([](const std::string& id) { return ParseInt(id); });
      }
      if (parameters.HasIndex(1)) param.FilteredDifficulty = static_cast<ChartDifficulty>(ParseInt(parameters[1]));
      param.RecordTechnicalScore = parameters.HasIndex(2) && ToLower(parameters[2]) == "true";
      return SingleMusicSelectPresenter::LoadAsync(param);
    });

const Route codeRoute(Routes::SingleMusicSelect, [](Array<int> musicIds, ChartDifficulty difficulty) {
  return SingleMusicSelectPresenter::LoadAsync({.FilteredMusicIds = musicIds, .FilteredDifficulty = difficulty});
});
const Route raidRoute(Routes::RaidBossMusicSelect, [](Ref<RaidBossMaster> boss) {
  return SingleMusicSelectPresenter::LoadAsync({.RaidBossMaster = boss});
});
// A story's live: its one song, from the easiest chart.
const Route storyRoute(Routes::StoryLiveMusicSelect, [](Ref<ADVLiveInfo> live) {
  return SingleMusicSelectPresenter::LoadAsync(
      {.FilteredMusicIds = {live->Master->MusicId}, .FilteredDifficulty = ChartDifficulty::Easy, .ADVLiveInfo = live});
});

const Route recordingRoute(Routes::RecordingMusicSelect, [](Ref<EventMaster> event) {
  return SingleMusicSelectPresenter::LoadAsync({.RecordingEvent = event});
});

}  // namespace

REGISTER(SingleMusicSelectPresenter, _musicSelectModule, _detailWindow, _movieModeButtonCover, _liveSkipButton);

Task<> SingleMusicSelectPresenter::LoadAsync(SingleMusicSelectParam param) {
  return SceneManager::LoadSceneAsync<SingleMusicSelectPresenter>(param);
}

Task<> SingleMusicSelectPresenter::InitializeAsync(SingleMusicSelectParam param) {
  _param = param;
  const auto boss = param.RaidBossMaster;
  SetTitle(boss                 ? std::string(boss->Name)
           : param.RecordingEvent ? std::string(GameText::RecordingLive)
                                  : std::string(GameText::FreeLive),
           GameText::MusicSelect);
  _backButtonModule->SetButtonActive(!param.ADVLiveInfo);
  _movieModeButtonCover->SetActive(ForcesMovie());
  _liveSkipButton->SetActive(param.ADVLiveInfo && param.ADVLiveInfo->IsAlreadyRead);
  AddSE(_liveSkipButton->OnClick()).Subscribe(this, [this] { return SkipLiveAsync(); });
  _detailWindow->OnDecide()
      .Where([this] { return _deciding.IsCompleted(); })
      .Subscribe(this, [this](const Ref<ChartModel>& chart) { return _deciding = DecideAsync(chart); });

  if (param.FilteredMusicIds.Any()) {
    return _musicSelectModule->InitializeAsFilteredAsync(_detailWindow, param.FilteredMusicIds,
                                                         param.FilteredDifficulty);
  }
  return _musicSelectModule->InitializeAsync(_detailWindow, {.ShowLesson = !boss, .IsRated = !boss});
}

Task<> SingleMusicSelectPresenter::FinishOpenAsync() {
  // The hint goes with the scene.
  if (TutorialManager::IsBeginnerTutorial()) TutorialNavigator::Show(nullptr, GameText::PleaseChooseMusicAndDifficulty);
  return Base::FinishOpenAsync();
}

bool SingleMusicSelectPresenter::ForcesMovie() const {
  if (!_param.ADVLiveInfo || !_param.ADVLiveInfo->Master->IsMVOn) return false;
  const int musicId = _param.FilteredMusicIds.FirstOrDefault();
  return MusicMaster::ContainsKey(musicId) && MusicMaster::Get(musicId)->HasMovie;
}

Task<> SingleMusicSelectPresenter::DecideAsync(Ref<ChartModel> chart) {
  _musicSelectModule->StopScroll();
  MusicSelectSaveData::Load()->ResetAndSaveRecommend();
  if (TutorialManager::IsBeginnerTutorial()) {
    TutorialActionId::SendTutorialActionAsync(TutorialActionType::SelectTutorialMusic, chart->Master->Id).Forget();
  } else if (!chart->Master->Music()->IsLesson()) {
    if (co_await LessonNavigator::NavigateAsync(chart->Master->Difficulty, _param.ADVLiveInfo != nullptr)) co_return;
  }

  // A story's live is played by the story's own unit.
  if (_param.ADVLiveInfo) co_return co_await Routes::StoryLiveDeckSelect.OpenAsync(CreateStartInfo(chart));
  co_await LiveDeckSelectPresenter::LoadAsync(CreateStartInfo(chart));
}

Ref<LiveStartInfo> SingleMusicSelectPresenter::CreateStartInfo(const Ref<ChartModel>& chart) const {
  const auto info = New<LiveStartInfo>();
  info->Charts = {chart};
  info->BackSceneType = &TypeOf<SingleMusicSelectPresenter>();
  info->RaidBossMaster = _param.RaidBossMaster;
  info->ADVLiveInfo = _param.ADVLiveInfo;
  info->RecordTechnicalScore = _param.RecordTechnicalScore;
  if (_param.RecordingEvent) {
    info->PlayType = SinglePlayType::Recording;
    info->BackSceneAvailableTerm = _param.RecordingEvent;
  }
  info->IsSimpleMode = AssistOption::Current()->IsSimpleMode;
  info->IsActiveSlotBonusTime = SlotAutoSaveData::Load()->IsBonusTime();
  return info;
}

Task<> SingleMusicSelectPresenter::SkipLiveAsync() {
  if (!co_await ShowConfirmAsync(GameText::LiveSkipConfirm)) co_return;
  co_await AdvPlayer::ResumeAfterLiveAsync(_param.ADVLiveInfo);
}

}  // namespace Game
