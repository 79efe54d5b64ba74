/*
 * Prepares a graded run and starts its first chart. InitializeAsync drops the run before and fills
 * GradeData::Current() with one start info per chart, while a separate info of all the charts
 * feeds the screen and the run's total. StartAsync then writes the chosen deck into these infos,
 * builds the total and hands the first chart to GradeLivePresenter. The later charts read the same
 * shared run, so it must be complete before the first live opens.
 */
#include "game/challenges/grade/grade_deck_select_presenter.h"

#include "game/app/links/route.h"
#include "game/app/links/routes/account.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/links/routes/missions.h"
#include "game/app/player_cards.h"
#include "game/app/player_songs.h"
#include "game/app/sound/sound_player.h"
#include "game/challenges/deck/championship_deck_selector.h"
#include "game/challenges/deck/saved_deck_choice.h"
#include "game/challenges/grade/grade_data.h"
#include "game/challenges/grade/grade_live_mode.h"
#include "game/challenges/grade/grade_live_presenter.h"
#include "game/live/chart_info_view.h"
#include "game/live/live_model.h"
#include "game/live/live_start_info.h"
#include "game/masters/challenges/grade_masters.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/challenges_grade_texts.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(GradeDeckSelectPresenter, _startButton, _deckSelector, _chartInfoView, _optionButton, _maxHP, _evaluationRate,
         _startButtonText);

namespace {

const Route route = Route::ToScene<GradeDeckSelectPresenter>(Routes::GradeDeckSelect, [](int gradeId) {
  return SceneManager::LoadSceneAsync<GradeDeckSelectPresenter>(gradeId);
});

/// A live of some of the grade's charts, which returns to the missions.
Ref<LiveStartInfo> StartInfoOf(const Ref<GradeMusicListMaster>& grade, const Array<int>& chartIds) {
  const auto info = New<LiveStartInfo>(LiveModes::Grade(grade));
  for (const int chartId : chartIds) {
    info->Charts.Add(New<ChartModel>(ChartMaster::Get(chartId), Player::Songs().FindClearInfo(chartId)));
  }
  // GradeLiveMode checks whether the way back leads to the missions to choose the back button's
  // text and to reopen them.
  info->BackSceneType = Routes::MissionTop.SceneType();
  return info;
}

}  // namespace

std::string GradeDeckSelectPresenter::RateText(int rate) {
  constexpr const char* minusColor = "#449EBC";
  constexpr const char* plusColor = "#E3642D";
  constexpr const char* white = "#ffffff";
  // A rate of 5 gives "+5" in plusColor and -20 gives "-20" in minusColor, its sign coming from
  // the number itself; 0 stays unsigned and white.
  const char* colour = rate < 0 ? minusColor : rate > 0 ? plusColor : white;
  return Format("<color={0}>{1}{2}</color>", colour, rate > 0 ? "+" : "", rate);
}

Task<> GradeDeckSelectPresenter::InitializeAsync(int gradeId) {
  _grade = GradeMusicListMaster::Get(gradeId);
  // The reset must come first: Current() would otherwise hand back the run before, and the charts
  // below would be added after its own.
  GradeData::Reset();
  const auto run = GradeData::Current();
  run->GradeMaster = _grade;
  run->Life = _grade->MaxHP;
  // The slots exist from the start because OnPlayStarted assigns each chart's model by index; a
  // slot stays null until its chart begins.
  run->LiveModels.Resize(_grade->Charts.Count());
  // One info per chart, in the grade's order, so that MusicCount indexes the infos and the models
  // alike.
  for (const int chartId : _grade->Charts) run->StartInfos.Add(StartInfoOf(_grade, {chartId}));

  SetTitle(_grade->Name, GameText::UnitSelect);
  _totalInfo = StartInfoOf(_grade, _grade->Charts);
  _chartInfoView->SetData(*_totalInfo);
  _startButtonText->SetText(Format("{0}{1}", _grade->Charts.Count(), GameText::GradeStartButtonText));
  _maxHP->SetText(Format("{0}", _grade->MaxHP));
  for (int i = 0; i < _evaluationRate.Count(); ++i) {
    // A text beyond the grade's rates falls back to 0 and shows a white 0.
    _evaluationRate[i]->SetText(RateText(_grade->EvaluationRate.ElementAtOrDefault(i)));
  }

  _deckChoice.Initialize(Ref<Object>(this), _deckSelector, _startButton, _grade->Name);
  AddSE(_optionButton->OnClick()).Subscribe(this, [] { return Routes::LiveOption.OpenAsync(); });
  AddSE(_startButton->OnClick()).Subscribe(this, [this] { return StartAsync(); });
  co_return;
}

Task<> GradeDeckSelectPresenter::FinishOpenAsync() {
  _totalInfo->Charts.First()->Master->Music()->PlayPreviewAsync().Forget();
  return Base::FinishOpenAsync();
}

Task<> GradeDeckSelectPresenter::StartAsync() {
  if (!co_await ShowConfirmAsync(GameText::GradeChallengePopup)) co_return;
  const auto run = GradeData::Current();
  // The deck is settled only now, and each chart's start request takes its DeckId from its own
  // info, so every info needs it and not just the first.
  for (const auto& info : run->StartInfos) info->DeckId = _deckChoice.DeckId();
  _totalInfo->DeckId = _deckChoice.DeckId();
  // The total must be in the run before the first chart opens, since OnPrepared refreshes its base
  // score.
  run->LiveModel = New<LiveModel>(_totalInfo, Array<Ref<LiveSkillModel>>{});
  // The lambda asks for the current run when called, so it finds the models that later charts put
  // in their slots, and it holds no reference back to the run that owns this total.
  run->LiveModel->TotalsRunOf([] { return GradeData::Current()->LiveModels; });
  co_await GradeLivePresenter::StartAsync(run->StartInfos.First(), this);
}

}  // namespace Game
