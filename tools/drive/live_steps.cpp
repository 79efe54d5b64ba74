/*
 * Defines the steps that open a live, play it and check how it stands, and the functions by which
 * other code finds the live that is running. StartLive fills a LiveStartInfo from the step's words
 * and loads the scene that suits it. Perform and ExpectJudged then get the live from RunningLive,
 * which runs the wait until its sound has begun, so they can follow a `live` step that did not
 * wait for the scene. Perform feeds one frame of input before each frame it runs, while
 * ExpectJudged only reads the model's counts.
 */
#include <iostream>

#include "engine/async/time.h"
#include "engine/core/numbers.h"
#include "game/app/player_cards.h"
#include "game/app/player_songs.h"
#include "game/app/save_data/movie_mode_save_data.h"
#include "game/app/settings/assist_option.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_model.h"
#include "game/live/live_start_info.h"
#include "game/live/medley_live_mode.h"
#include "game/live/notes/note_manager.h"
#include "game/live/show/start/live_start_cutin_module.h"
#include "game/live/single_live_presenter.h"
#include "game/live/solo_live_mode.h"
#include "game/live/sound/sound_manager.h"
#include "game/live/training/training_live_mode.h"
#include "game/live/training/training_live_presenter.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/live_calculator.h"
#include "tools/drive/driver.h"
#include "tools/drive/live_key_performer.h"
#include "tools/drive/live_performer.h"
#include "tools/drive/running_live.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using namespace Game;

Ref<ChartMaster> DensestChart() {
  // Each chart is counted by itself, as a list of one.
  return ChartMaster::GetList().MaxBy(
      [](const auto& chart) { return LiveCalculator::GetTotalNoteCount({chart}, false); });
}

void Finish(Driver& driver, const Task<>& task, const char* complaint) {
  // An empty string tells WaitOut that nothing stands in the way any more; until then it is given
  // the complaint, for up to 30 seconds. Result is asked for only after that, when the task has
  // completed.
  driver.WaitOut([&] { return task.IsCompleted() ? "" : complaint; }, 30);
  task.Result();
}

void StartLive(Driver& driver, const Step& step) {
  Array<Ref<ChartModel>> charts;
  for (int i = 0; i < step.Count(); ++i) {
    // A word is either `densest` or the number of a chart, and both kinds can be mixed in one
    // step.
    const auto chart = step.Text(i) == "densest" ? DensestChart() : ChartMaster::Get(static_cast<int>(step.Number(i)));
    charts.Add(New<ChartModel>(chart, Player::Songs().FindClearInfo(chart->Id)));
  }
  const bool isTraining = step.NumberOption("training", 0) != 0;
  // Training wins over the number of charts; otherwise two or more make a medley and one makes a
  // solo live. The casts give both branches the one type that the conditional needs.
  const auto info = New<LiveStartInfo>(isTraining           ? LiveModes::Training()
                                       : charts.Count() > 1 ? Ref<LiveMode>(New<MedleyLiveMode>())
                                                            : Ref<LiveMode>(New<SoloLiveMode>()));
  info->Charts = charts;
  info->DeckId = Player::Cards().MainDeckId();
  info->VoltageUseCount = isTraining ? 0 : static_cast<int>(step.NumberOption("voltage", 1));
  info->IsRehearsal = info->VoltageUseCount == 0;
  info->IsSimpleMode = AssistOption::Current()->IsSimpleMode;
  info->AssistStatus = AssistOption::Current()->StatusCode();

  if (step.NumberOption("movie", 0) != 0) {
    // Only the first chart's music gets its video, even in a medley. It is downloaded before the
    // scene is loaded, so the live does not open while the file is still on its way.
    const auto music = info->Charts.First()->Master->Music();
    MovieModeSaveData::Instance()->OnMusicIds.Add(music->Id);
    Finish(driver, RevisionManager::Instance->DownloadAsync(music->MoviePath()), "the video did not arrive");
  }
  if (step.NumberOption("intro", 0) != 0) {
    // At most four cards of rarity key 4 are shown, over the scene that is current before the live
    // replaces it.
    const auto cards = CardMaster::Where([](const auto& card) { return card->RarityPrimaryKey == 4; }).Take(4);
    Finish(driver, LiveStartCutinModule::ShowAsync(cards, SceneManager::CurrentScene()),
           "the introduction did not end");
  }

  const Task<> change = isTraining ? SceneManager::LoadSceneAsync<TrainingLivePresenter>(info)
                                   : SceneManager::LoadSceneAsync<SingleLivePresenter>(info);
  // With wait=0 the change goes on by itself while the next step runs, so that step can look at
  // the screen during the loading.
  if (step.NumberOption("wait", 1) == 0) return change.Forget();
  Finish(driver, change, "the live did not open");
}

void Perform(Driver& driver, const Step& step) {
  const auto live = RunningLive(driver);
  const auto sound = live->GetSoundManager();
  // Without `until` the limit is infinite, and the sound's end or the live's own is what stops the
  // play.
  const double until = step.NumberOption("until", std::numeric_limits<double>::infinity());
  const auto shot = step.Option("shot");
  // At most one of the two is filled, and with `idle` neither is. Both are destroyed when the step
  // ends, which lifts their fingers or keys.
  std::optional<LivePerformer> performer;
  std::optional<LiveKeyPerformer> keyPerformer;
  if (step.Count() == 0) {
    // Late counts up and early counts down: early=20 gives a shift of -0.02 s, and late=30 with
    // early=10 gives 0.02 s.
    performer.emplace(live, static_cast<float>(step.NumberOption("late", 0) - step.NumberOption("early", 0)) / 1000);
  } else if (step.Text(0) == "keys") {
    keyPerformer.emplace(live);
  } else if (step.Text(0) != "idle") {
    throw StepFailure("perform takes no word but idle or keys");
  }
  // Shared by the three stretches below, so that the same performer, with what it holds and has
  // played, carries on from one to the next.
  const auto playWhile = [&](const auto& condition) {
    while (IsAlive(live) && !sound->IsFinished() && condition()) {
      // While time stands still the sound does not reach its end, and a condition on its clock
      // would keep this loop going for ever.
      if (sound->IsPaused() && Time::TimeScale() == 0) throw StepFailure("the live is paused");
      if (performer) performer->PlayFrame();
      if (keyPerformer) keyPerformer->PlayFrame();
      driver.RunFrame();
    }
  };
  playWhile([&] { return sound->Time() < until; });
  // Checked as the step `shot` checks one, but the live plays on meanwhile: a note due while nobody played would be
  // missed.
  if (shot) {
    // ShootChecked asks for time to pass through this function. It is measured on the unscaled
    // clock, so the wait lasts its real length whatever the time scale of the live.
    driver.ShootChecked(shot->Text, [&](double seconds) {
      const double end = Time::UnscaledNow() + seconds;
      playWhile([&] { return !Time::HasReached(end, Clock::Unscaled); });
    });
  }
  // Lifting the fingers now would break what they hold.
  playWhile([&] { return (performer || keyPerformer) && live->GetNoteManager()->HoldingNotes().Any(); });
}

Map<std::string, std::string> StateOf(const LiveMainPresenter& live) {
  const LiveModel& model = *live.Model();
  const ScoreData counts = model.ToScoreData();
  // The time is rounded to whole seconds, so 11.6 s is compared as 12.
  const Map<std::string, int> numbers = {{"time", RoundToInt(live.GetSoundManager()->Time())},
                                         {"score", counts.Score},
                                         {"combo", model.Combo()},
                                         {"life", counts.Hp},
                                         {"just", counts.JustPerfectCount},
                                         {"perfect", counts.PerfectCount},
                                         {"great", counts.GreatCount},
                                         {"good", counts.GoodCount},
                                         {"bad", counts.BadCount},
                                         {"miss", counts.MissCount},
                                         {"fast", model.FastCounts().Sum()}};
  // The rank goes in as its name and the rest as decimal text, so that one map serves both the
  // summary and the comparison.
  Map<std::string, std::string> state = {{"rank", ToString(model.ClearRank())}};
  for (const auto& [name, number] : numbers) state.Add(name, std::to_string(number));
  return state;
}

void ExpectJudged(Driver& driver, const Step& step) {
  const auto live = RunningLive(driver);
  const auto state = StateOf(*live);
  const std::string summary =
      Join(" ", state.Entries().Select([](const auto& entry) { return entry.Key + "=" + entry.Value; }));
  // Without options the step checks nothing and prints the summary, and the loop below has nothing
  // to go through.
  if (step.Options().empty()) std::cout << summary << std::endl;
  for (const auto& [name, word] : step.Options()) {
    // An option that names nothing in the state is passed over.
    if (!state.ContainsKey(name)) continue;
    std::string wanted = word.Text;
    if (wanted == "theory") {
      const auto info = live->StartInfo();
      // The theoretical score comes from the charts and deck that this live was started with, and
      // is then compared as if its digits had been written in the step.
      wanted = std::to_string(LiveCalculator::GetDeckTheoryScore(info->ChartMasters(), info->GetDeckPower()));
    }
    // std::stoi stops at the plus, so `score=500+` compares with 500 and holds at 620. Without a
    // plus the texts have to be equal, which also serves the rank.
    const bool holds = wanted.ends_with('+') ? std::stoi(state[name]) >= std::stoi(wanted) : state[name] == wanted;
    if (!holds) throw StepFailure(name + " is not " + wanted + ": " + summary);
  }
}

const StepDefinition fullScore("full-score",
                               "gives the running live most of a perfect play's score at once, as a developer does",
                               [](Driver& driver, const Step&) {
                                 RunningLive(driver)->SetFullScore();
                                 // One frame runs with the new score before the next step begins.
                                 driver.RunFrame();
                               });
const StepDefinition judged(
    "judged [rank=NAME] [time=N] [score=N] [combo=N] [life=N] [just=N] [perfect=N] [great=N] [good=N] [bad=N] [miss=N] "
    "[fast=N]",
    "checks or prints how the live stands; N+ is at least N, and a score can be theory", &ExpectJudged);
const StepDefinition live("live CHART... [voltage=COUNT] [training=1] [movie=1] [intro=1] [wait=0]",
                          "opens a live of those chart ids with the main deck; without voltage it is a rehearsal",
                          &StartLive);
const StepDefinition perform("perform [idle|keys] [early=MS] [late=MS] [until=SECONDS] [shot=NAME]",
                             "plays the running live with fingers or keys, or lets it pass, to its end or that time, and "
                             "takes a shot there as shot does, playing on while it waits",
                             &Perform);

}  // namespace

Ref<LiveMainPresenter> CurrentLive() {
  const auto scene = SceneManager::CurrentScene();
  // Null both when there is no scene and when the scene holds no live, so callers need a single
  // check.
  return scene ? scene->GetComponentInChildren<LiveMainPresenter>() : nullptr;
}

bool IsLivePlaying() {
  const auto live = CurrentLive();
  if (!live) return false;
  const auto& sound = *live->GetSoundManager();
  // A time of 0 means that the music has not begun, such as while the live is still opening.
  return sound.Time() > 0 && !sound.IsPaused() && !sound.IsFinished();
}

Ref<LiveMainPresenter> RunningLive(Driver& driver) {
  // The live is looked up again at each try, as the scene may change during the wait. A paused
  // live passes too, since only the time is asked for.
  driver.WaitOut(
      [] { return CurrentLive() && CurrentLive()->GetSoundManager()->Time() > 0 ? "" : "no live is running"; }, 30);
  return CurrentLive();
}

}  // namespace Tools
