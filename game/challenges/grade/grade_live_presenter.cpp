#include "game/challenges/grade/grade_live_presenter.h"

#include "game/app/links/route.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/player_cards.h"
#include "game/app/settings/assist_option.h"
#include "game/challenges/grade/grade_data.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_mode.h"
#include "game/live/live_start_info.h"
#include "game/live/pause/pause_manager.h"
#include "game/masters/cards/card_master.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(GradeLivePresenter);

namespace {

const Route nextRoute(Routes::GradeNextLive, [] { return GradeLivePresenter::PlayNextAsync(); });

}  // namespace

Task<> GradeLivePresenter::PlayNextAsync() {
  const auto run = GradeData::Current();
  run->MusicCount++;
  const auto opened = co_await LiveStartCutinModuleBase::OpenLiveOrWithdrawAsync(
                          SceneManager::LoadSceneAsync<GradeLivePresenter>(GradeData::CurrentStartInfo()))
                          .Settled();
  // A refused start leaves the results of the chart before, from which the same chart is tried again.
  if (!opened.IsSucceeded()) run->MusicCount--;
  opened.Result();
}

Task<> GradeLivePresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  // Every assist is off for a graded run; the stored settings come back with the next live.
  AssistOption::Current()->SetOffAll();
  co_await _mainModule->InitializeAsync(startInfo, New<NormalPauseManager>(startInfo, false));
  co_await startInfo->Mode().StartAsync(startInfo);
}

std::int64_t GradeLivePresenter::PlayId() const { return GradeData::Current()->PlayId; }

}  // namespace Game
