#include "game/live/single_live_presenter.h"

#include "engine/rpc/rpc_exception.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/live.h"
#include "game/app/network/return_to_title.h"
#include "game/app/player_updates.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_mode.h"
#include "game/live/live_start_info.h"
#include "game/live/pause/pause_manager.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/tips/tips_pop_up.h"
#include "shared/objects/action_codes.h"
#include "shared/objects/tutorial_phase.h"

namespace Game {

REGISTER(SingleLivePresenter, _main);
const Route route = Route::ToScene<SingleLivePresenter>("scene:SingleLive");
// From the deck select.
const Route startRoute(Routes::SoloLive,
                       [](Ref<LiveStartInfo> info) { return SceneManager::LoadSceneAsync<SingleLivePresenter>(info); });

Task<> SingleLivePresenter::PrepareAsync(Ref<LiveStartInfo> startInfo) {
  const bool canRetry = startInfo->IsRehearsal && !startInfo->IsMedley();
  return _main->InitializeAsync(startInfo, New<NormalPauseManager>(startInfo, canRetry));
}

Task<> SingleLivePresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  co_await PrepareAsync(startInfo);
  _playIdx = co_await startInfo->Mode().StartAsync(startInfo);
}

Task<> SingleLivePresenter::OpenAsync() { return _main->PlayMusicInfoAnimationAsync(); }

Task<> SingleLivePresenter::FinishOpenAsync() {
  // Only the first tutorial's live explains the notes; the club's tutorial, which comes later, plays lives as they are.
  if (TutorialManager::IsBeginnerTutorial()) {
    co_await ExplainToBeginnerAsync();
  }
  co_await _main->PlayAsync(_playIdx);
}

Task<> SingleLivePresenter::ExplainToBeginnerAsync() {
  co_await TipsPopUp::ShowAsync(GameText::Help, "ondemand/tips/SingleLive_{0:00}.jpg", true);
  // The report is only a log. A failure that the pipeline has told of, and that leaves the player here, must not end
  // the flow: the live has no way out before it starts, so its stage would stand still for good.
  const auto report =
      co_await TutorialActionId::SendTutorialActionAsync(TutorialActionType::StartTutorialLive).Settled();
  if (IsReturningToTitle()) report.Result();
  _main->ShowOptionTips();
}

}  // namespace Game
