#include "game/challenges/championship/championship_live_presenter.h"

#include "game/app/api_client.h"
#include "game/app/player_cards.h"
#include "game/app/settings/assist_option.h"
#include "game/app/term_filter.h"
#include "game/challenges/championship/championship_scenes.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_start_info.h"
#include "game/live/pause/pause_manager.h"
#include "game/live/show/start/live_start_cutin_module.h"
#include "game/masters/cards/card_master.h"
#include "game/ui/popup/message.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(ChampionshipLivePresenter, _waitingView);

Task<> ChampionshipLivePresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  _startInfo = startInfo;
  // Every assist is off for a set list; the stored settings come back with the next live.
  AssistOption::Current()->SetOffAll();
  co_await _mainModule->InitializeAsync(startInfo, New<NormalPauseManager>(startInfo, false));
  const auto [playId, sync] = co_await UnlessEventEndedAsync(
      ApiClient::Create<IChampionshipService>().StartAsync.Handling(TermEnded)(startInfo->ChampionshipInfo->Id));
  _playId = playId;
  _syncInfo = sync;
}

Task<> ChampionshipLivePresenter::FinishOpenAsync() {
  if (_syncInfo) {
    _waitingView->SetActive(true);
    const auto waited = co_await _syncInfo->WaitAsync().Settled();
    _waitingView->SetActive(false);
    if (!waited.IsSucceeded()) {
      // The play was counted at its start, as the caution before it said.
      co_await ShowMessageAsync("ほかの参加者と接続できなかったため、ライブを開始できませんでした。");
      SceneManager::BackToAsync(TypeOf<ChampionshipSetlistSelectPresenter>()).Forget();
      co_return;
    }
  }
  co_await Base::FinishOpenAsync();
}

}  // namespace Game
