/*
 * Opens the training scene and hands control to the TrainingLiveManager found under the main
 * presenter. Initialization has to run first, because it fills in _training, which the main loop
 * is then started on.
 */
#include "game/live/training/training_live_presenter.h"

#include "game/app/links/route.h"
#include "game/app/links/routes/live.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_mode.h"
#include "game/live/live_start_info.h"
#include "game/live/training/training_live_manager.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"

namespace Game {

REGISTER(TrainingLivePresenter, _main);
const Route route = Route::ToScene<TrainingLivePresenter>("scene:TrainingLive");
// From the deck select.
const Route startRoute(Routes::TrainingLive, [](Ref<LiveStartInfo> info) {
  return SceneManager::LoadSceneAsync<TrainingLivePresenter>(info);
});

Task<> TrainingLivePresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  // The start call is awaited first, so if it throws, the manager is never set up.
  co_await startInfo->Mode().StartAsync(startInfo);
  _training = _main->GetComponentInChildren<TrainingLiveManager>(true);
  co_await _training->InitializeAsync(startInfo);
  _main->ShowOptionTips(GameText::TrainingLiveFinish);
}

Task<> TrainingLivePresenter::FinishOpenAsync() {
  _main->ShowKeyHint();
  // The main loop's own task is returned, so this one ends when that loop does.
  return _training->MainLoopAsync();
}

}  // namespace Game
