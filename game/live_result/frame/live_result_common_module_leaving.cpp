#include "game/app/links/routes/home.h"
#include "game/app/links/routes/story.h"
#include "game/app/network/kept_finish.h"
#include "game/app/save_data/recommend_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/live/live_mode.h"
#include "game/live/live_result_data.h"
#include "game/live_result/frame/live_result_common_module.h"
#include "game/live_result/recommend/live_result_recommend_presenter.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

namespace {

std::string GetBackButtonText(const LiveStartInfo& info) { return info.Mode().BackButtonText(info); }

bool OffersRecommendations(const LiveStartInfo& info) {
  return info.Mode().Results(info).RecommendsSongs && !TutorialManager::IsBeginnerTutorial() &&
         !RecommendSaveData::Load()->IsSkipRecommend() && !SceneManager::IsCurrentScene<LiveResultRecommendPresenter>();
}

Task<> LeaveAtOnceAsync(Ref<LiveResultData> data) {
  co_await data->LiveStartInfo->Mode().BeforeLeavingAsync(data);
  co_await LiveResultCommonModule::BackSceneAsync(data);
}

/// Cancels the caller when a story leads on by itself: the story goes home when it ends.
Task<> PlayLiveResultAdvAsync(Ref<LiveStartInfo> info) {
  if (TutorialManager::IsBeginnerTutorial()) co_return co_await TutorialManager::OnFinishLiveAsync();
  if (info->IsRehearsal || !info->Mode().Results(*info).PlaysStoryOnHome) co_return;
  co_await Routes::LiveResultStory.OpenAsync(info->DeckId);
}

/// The event's top is reached as the way back to it is: the finished live's song and deck select are left behind, as
/// the back button leaves them, and so is what led from an earlier visit of the top to the live.
Task<> GoToEventAsync() {
  const auto event = EventMaster::GetCurrentOrDefault();
  if (event) co_return co_await SceneManager::ReturnAsync([event] { return event->LoadTopSceneAsync(); });
  co_await ShowMessageAsync(GameText::NoEventAvailableNow);
  co_await Routes::Home.OpenAsync();
}

}  // namespace

void LiveResultCommonModule::ShowBackButtons(const Ref<LiveResultData>& data) {
  // The last page of what the live brought has shown it: a game that ends from here on has told it.
  KeptFinish::ResultsShown();
  const LiveStartInfo& info = *data->LiveStartInfo;
  if (OffersRecommendations(info)) {
    IsPlayDefaultBGM = true;
    return OnTapNext([data] { return LiveResultPresenterBase::LoadAsync<LiveResultRecommendPresenter>(data); });
  }
  if (info.Mode().Results(info).LeavesAtOnce) {
    info.Mode().OnBackOffered(*data);
    return OnTapNext([data] { return LeaveAtOnceAsync(data); });
  }
  _nextButton->SetActive(false);
  SetBackButtonListener(data);
  SetHomeButtonListener(data);
  SetEventButtonListener(data);
}

void LiveResultCommonModule::SetBackButtonListener(const Ref<LiveResultData>& data) {
  const LiveStartInfo& info = *data->LiveStartInfo;
  if (TutorialManager::IsBeginnerTutorial() || !info.Mode().OffersBack(*data)) return;

  _backButton->SetActive(true);
  _backButton->SetText(GetBackButtonText(info));
  PointAggregateTermFilter(AddSE(_backButton->OnClick()), info.BackSceneAvailableTerm).Subscribe(this, [data] {
    BackSceneAsync(data).Forget();
  });
}

void LiveResultCommonModule::SetHomeButtonListener(const Ref<LiveResultData>& data) {
  const LiveStartInfo& info = *data->LiveStartInfo;
  if (!info.Mode().Results(info).ShowsHome) return;

  _homeButton->SetActive(true);
  AddSE(_homeButton->OnClick()).Subscribe(this, [this, data] { return GoHomeAsync(data); });
  if (TutorialManager::IsBeginnerTutorial()) return _homeButton->SetText(GameText::Next);
  ShowHomeBadgeAsync().Forget();
}

Task<> LiveResultCommonModule::ShowHomeBadgeAsync() { _homeNewBadge->SetActive(co_await _townHasNew); }

void LiveResultCommonModule::SetEventButtonListener(const Ref<LiveResultData>& data) {
  _eventButton->SetActive(data->LiveResult->EventData.Any());
  AddSE(_eventButton->OnClick()).Subscribe(this, &GoToEventAsync);
}

Task<> LiveResultCommonModule::GoHomeAsync(Ref<LiveResultData> data) {
  if (IsPlayDefaultBGM) SoundPlayer::PlayBGM();
  co_await PlayLiveResultAdvAsync(data->LiveStartInfo);
  co_await Routes::Home.OpenAsync();
}

Task<> LiveResultCommonModule::BackSceneAsync(Ref<LiveResultData> data) {
  const Ref<LiveStartInfo> info = data->LiveStartInfo;
  const Type* scene = co_await info->Mode().WayBackAsync(info);
  if (info->Mode().LeavesItsOwnWay(*info)) co_return;
  if (co_await Routes::Home.BackToOrOpenAsync([scene](const Type& entry) { return &entry == scene; })) co_return;
  co_await info->Mode().ReopenWayBackAsync(info);
}

}  // namespace Game
