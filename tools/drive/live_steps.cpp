#include "engine/async/time.h"
#include "engine/serialization/json.h"
#include "game/app/player.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_model.h"
#include "game/live/live_start_info.h"
#include "game/live/show/start/live_start_cutin_module.h"
#include "game/live/single_live_presenter.h"
#include "game/live/sound/sound_manager.h"
#include "game/live/training/training_live_presenter.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/music_select/movie_mode_save_data.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/scene/scene_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/live_performer.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using namespace Game;

Ref<LiveMainPresenter> CurrentLive() {
  const auto scene = SceneManager::CurrentScene();
  return scene ? scene->GetComponentInChildren<LiveMainPresenter>() : nullptr;
}

/// Waits until the music has begun.
Ref<LiveMainPresenter> RunningLive(Driver& driver) {
  driver.WaitOut(
      [] { return CurrentLive() && CurrentLive()->GetSoundManager()->Time() > 0 ? "" : "no live is running"; }, 30);
  return CurrentLive();
}

void Finish(Driver& driver, const Task<>& task, const char* complaint) {
  driver.WaitOut([&] { return task.IsCompleted() ? "" : complaint; }, 30);
  task.Result();
}

void StartLive(Driver& driver, const Step& step) {
  const auto info = New<LiveStartInfo>();
  for (int i = 0; i < step.Count(); ++i) {
    const auto chart = ChartMaster::Get(static_cast<int>(step.Number(i)));
    info->Charts.Add(New<ChartModel>(chart, Player::Data()->ChartClearInfos.GetValueOrDefault(chart->Id)));
  }
  info->DeckId = Player::Data()->MainDeckId;
  info->IsTraining = step.NumberOption("training", 0) != 0;
  info->VoltageUseCount = info->IsTraining ? 0 : static_cast<int>(step.NumberOption("voltage", 1));
  info->IsRehearsal = info->VoltageUseCount == 0;
  info->IsSimpleMode = AssistOption::Current()->IsSimpleMode;
  info->AssistStatus = AssistOption::Current()->StatusCode();

  if (step.NumberOption("movie", 0) != 0) {
    const auto music = info->Charts.First()->Master->Music();
    MovieModeSaveData::Instance()->OnMusicIds.Add(music->Id);
    Finish(driver, RevisionManager::Instance->DownloadAsync(music->MoviePath()), "the video did not arrive");
  }
  if (step.NumberOption("intro", 0) != 0) {
    const auto cards = CardMaster::Where([](const auto& card) { return card->RarityPrimaryKey == 4; }).Take(4);
    Finish(driver, LiveStartCutinModule::ShowAsync(cards, SceneManager::CurrentScene()),
           "the introduction did not end");
  }

  const auto initialize = [info](auto scene) { return scene->InitializeAsync(info); };
  const Task<> change = info->IsTraining ? SceneManager::LoadSceneAsync<TrainingLivePresenter>(initialize)
                                         : SceneManager::LoadSceneAsync<SingleLivePresenter>(initialize);
  Finish(driver, change, "the live did not open");
}

void Perform(Driver& driver, const Step& step) {
  const auto live = RunningLive(driver);
  const auto sound = live->GetSoundManager();
  const double until = step.NumberOption("until", std::numeric_limits<double>::infinity());
  const auto shot = step.Option("shot");
  std::optional<LivePerformer> performer;
  if (step.Count() == 0) {
    performer.emplace(live, static_cast<float>(step.NumberOption("late", 0) - step.NumberOption("early", 0)) / 1000);
  } else if (step.Text(0) != "idle") {
    throw StepFailure("perform takes no word but idle");
  }
  while (IsAlive(live) && !sound->IsFinished() && sound->Time() < until) {
    if (sound->IsPaused() && Time::TimeScale() == 0) throw StepFailure("the live is paused");
    if (performer) performer->PlayFrame();
    driver.RunFrame();
  }
  if (shot) driver.Shoot(shot->Text);
}

const StepDefinition live("live CHART... [voltage=COUNT] [training=1] [movie=1] [intro=1]",
                          "opens a live of those chart ids with the main deck; without voltage it is a rehearsal",
                          &StartLive);
const StepDefinition perform("perform [idle] [early=MS] [late=MS] [until=SECONDS] [shot=NAME]",
                             "plays the running live with fingers, or lets it pass, to its end or that time", &Perform);

}  // namespace
}  // namespace Tools
