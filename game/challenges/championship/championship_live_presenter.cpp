#include "game/challenges/championship/championship_live_presenter.h"

#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/text/text.h"
#include "game/app/player_cards.h"
#include "game/app/settings/assist_option.h"
#include "game/challenges/championship/championship_live_mode.h"
#include "game/challenges/championship/championship_scenes.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_start_info.h"
#include "game/live/pause/pause_manager.h"
#include "game/live/show/start/live_start_cutin_module.h"
#include "game/masters/cards/card_master.h"
#include "game/ui/popup/message.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(ChampionshipLivePresenter, _waitingView, _waitingDetail);

Task<> ChampionshipLivePresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  _startInfo = startInfo;
  // Every assist is off for a set list; the stored settings come back with the next live.
  AssistOption::Current()->SetOffAll();
  co_await _mainModule->InitializeAsync(startInfo, New<NormalPauseManager>(startInfo, false));
  _playId = co_await startInfo->Mode().StartAsync(startInfo);
  _syncInfo = startInfo->ModeAs<ChampionshipLiveMode>().Group();
}

Task<> ChampionshipLivePresenter::FinishOpenAsync() {
  if (_syncInfo) {
    const auto waited = co_await WaitForGroupAsync().Settled();
    if (IsDestroyed()) co_return;
    _waitingView->SetActive(false);
    if (!waited.IsSucceeded()) {
      // The play was counted at its start, as the caution before it said.
      const bool isTimeUp = _syncInfo->Count() > 0 && Time::Now(Clock::Unscaled) >= _waitEnd;
      co_await ShowMessageAsync(Format("{0}\n※挑戦権は消費されています。",
                                       isTimeUp
                                           ? "時間内に参加者がそろわなかったため、ライブを開始できませんでした。"
                                           : "ほかの参加者と接続できなかったため、ライブを開始できませんでした。"));
      SceneManager::BackToAsync(TypeOf<ChampionshipSetlistSelectPresenter>()).Forget();
      co_return;
    }
  }
  co_await Base::FinishOpenAsync();
}

Task<> ChampionshipLivePresenter::WaitForGroupAsync() {
  const double end = _waitEnd = Time::Now(Clock::Unscaled) + SyncServerInfo::WaitLimit;
  Task<> waiting = _syncInfo->WaitAsync();
  _waitingView->SetActive(true);
  while (!waiting.IsCompleted()) {
    // The places that nobody takes in time are filled before the limit, so the live may well start sooner.
    const int seconds = std::max(0, static_cast<int>(std::ceil(end - Time::Now(Clock::Unscaled))));
    _waitingDetail->SetText(Format("参加者 {0}/{1}人　最長あと {2}:{3:D2}", std::max(1, _syncInfo->Count()),
                                   _syncInfo->TargetCount, seconds / 60, seconds % 60));
    co_await DelayFrames(1);
    if (IsDestroyed()) co_return;
  }
  co_await std::move(waiting);
}

}  // namespace Game
