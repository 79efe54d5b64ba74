/*
 * Carries a growth battle through three scenes: choosing the song, confirming the members, and
 * playing the live. The song scene wraps the enemy id and the members into a LiveStartInfo of the
 * growth mode, and that one object travels on from scene to scene. The confirmation scene reads
 * the battle back out of it, reorders members by way of the server, and adds the assist options
 * and voltage count just before the start. The live scene gets its play id while it initializes,
 * shows the score to beat, and then plays.
 */
#include "game/events/growth/event_growth_music_select.h"

#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/links/routes/club.h"
#include "game/app/settings/assist_option.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/cards/deck/deck_power_view.h"
#include "game/events/growth/event_growth_map.h"
#include "game/events/growth/growth_live_mode.h"
#include "game/events/growth/growth_start_cutin_module.h"
#include "game/events/growth/live_start_growth_info.h"
#include "game/live/chart_info_view.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_mode.h"
#include "game/live/live_start_info.h"
#include "game/live/pause/pause_manager.h"
#include "game/live/show/start/live_start_cutin_module.h"
#include "game/live/show/start/live_start_cutin_module_base.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/growth_enemy_master.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_texts.h"
#include "game/masters/text/live_texts.h"
#include "game/music_select/deck_select/pre_live_module.h"
#include "game/music_select/detail/music_detail_window_view.h"
#include "game/music_select/music_select_module.h"
#include "game/scaffold/status_header_module.h"
#include "game/ui/card/card_detail_popup.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/list/swapper.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/live_calculator.h"

namespace Game {

REGISTER(EventGrowthMusicSelectPresenter, _musicSelectModule, _detailWindow);
REGISTER(EventGrowthLiveDeckSelectPresenter, _preLiveModule, _cardIcons, _chartInfoView, _gaugeView, _clubDetailButton,
         _paramTexts, _totalParamText, _targetScoreText, _swapper);
REGISTER(GrowthLivePresenter, _mainModule, _targetScoreTicker, _targetScoreText);

namespace {

/// The gauge's whole width: the total that a score of 210,000 against the charts' own target needs.
constexpr float GaugeWidthScore = 210000;

}  // namespace

Task<> EventGrowthMusicSelectPresenter::InitializeAsync(Ref<EventMaster> eventMaster, int battleEnemyId,
                                                        Array<Ref<GrowthMember>> members) {
  _eventMaster = eventMaster;
  _battleEnemyId = battleEnemyId;
  _members = std::move(members);
  const auto enemy = GrowthBattleEnemyMaster::Get(battleEnemyId);
  SetTitle(enemy->GetBattleName(), GameText::MusicSelect);
  // Subscribed before the module is initialized with this window, so no decision can arrive
  // without its handler.
  _detailWindow->OnDecide().Subscribe(this, [this](const Ref<ChartModel>& chart) { return DecideAsync(chart); });
  return _musicSelectModule->InitializeAsync(_detailWindow, {.Mode = MusicSelectModule::Mode::Solo});
}

Task<> EventGrowthMusicSelectPresenter::DecideAsync(Ref<ChartModel> chart) {
  // Each decision builds a new start info, so nothing set for an earlier choice carries over into
  // the next.
  const auto info = New<LiveStartInfo>(LiveModes::Growth(New<LiveStartGrowthInfo>(_battleEnemyId, _members)));
  info->Charts = {chart};
  // The way back from the live is the board, not this song list, and it is tied to the event's
  // term.
  info->BackSceneType = &TypeOf<EventGrowthMapPresenter>();
  info->BackSceneAvailableTerm = _eventMaster;
  co_await SceneManager::LoadSceneAsync<EventGrowthLiveDeckSelectPresenter>(info, _eventMaster);
}

Task<> EventGrowthLiveDeckSelectPresenter::InitializeAsync(Ref<LiveStartInfo> startInfo, Ref<EventMaster> eventMaster) {
  _startInfo = startInfo;
  _growthInfo = startInfo->ModeAs<GrowthLiveMode>().GrowthInfo();
  _eventMaster = eventMaster;
  const auto enemy = GrowthBattleEnemyMaster::Get(_growthInfo->BattleEnemyId);
  SetTitle(enemy->GetBattleName(), GameText::UnitConfirm);
  _chartInfoView->SetData(*startInfo);
  _swapper->Initialize();
  // The index is captured by value, so each icon reports its own place, which is also the card's
  // place in Cards().
  for (int i = 0; i < _cardIcons.Count(); ++i)
    AddSE(_cardIcons[i]->OnClick()).Subscribe(this, [this, i] { return TapMemberAsync(i); });
  const int chartTarget = startInfo->GetTargetScore();
  // The enemy's score is rescaled by the chart's own target: a score to beat of 300,000 on a chart
  // with target 150,000 gives 300,000 * 210,000 / 150,000 = 420,000. The float constant keeps the
  // sum out of integer arithmetic, so the division does not truncate. A chart without a target
  // falls back to the plain width instead of dividing by zero.
  const float maximum = chartTarget > 0 ? enemy->ConditionValue * GaugeWidthScore / chartTarget : GaugeWidthScore;
  _gaugeView->SetScales(maximum, {{LiveCalculator::GaugeMultiplier, std::string(GameText::Clear)}});
  SetInt(_targetScoreText, enemy->ConditionValue);
  RenderCards();
  RenderGauge();
  AddSE(_clubDetailButton->OnClick()).Subscribe(this, [this] {
    return Routes::ClubEffectItems.OpenAsync(_growthInfo->ClubItems);
  });
  _preLiveModule->Initialize({.IsGrowth = true});
  _preLiveModule->StartButton()->OnClick().Subscribe(this, [this] { return StartAsync(); });
  _preLiveModule->OnRecovery().Subscribe(this, [this]() -> Task<> {
    // The inner lambda is the coroutine, and it captures nothing: the presenter comes in as a
    // parameter, which is kept in the coroutine's frame. A captured pointer would belong to the
    // lambda object and might not last through the popup.
    return [](Ref<EventGrowthLiveDeckSelectPresenter> self) -> Task<> {
      co_await StatusHeaderModule::ShowVoltageRecoveryPopupAsync();
      self->_preLiveModule->UpdateRecovery();
    }(Ref(this));
  });
  _preLiveModule->OnChangeVoltageUseCount().Subscribe(
      this, [this](int count) { _preLiveModule->StartButton()->SetInteractable(count > 0); });
  co_return;
}

void EventGrowthLiveDeckSelectPresenter::RenderCards() {
  const auto& cards = _growthInfo->Cards();
  CardIcon::Settings settings = CardIcon::Settings::NoDetail;  // a copy: the shared one stays as it is
  settings.ShowParameter = false;
  // The smaller count bounds the loop: icons beyond the cards are left untouched, and cards beyond
  // the icons are not drawn. The icons load side by side, and nothing waits for them.
  for (int i = 0; i < std::min(cards.Count(), _cardIcons.Count()); ++i)
    _cardIcons[i]->SetDataAsync(cards[i], settings).Forget();
}

void EventGrowthLiveDeckSelectPresenter::RenderGauge() {
  const auto& parameters = _growthInfo->Parameters;
  _gaugeView->SetData(parameters);
  // The total sums the whole parameter list, even where there are fewer labels than parameters:
  // 1,200, 900 and 1,500 show 3,600.
  SetInt(_totalParamText, parameters.Parameters.Sum());
  for (int i = 0; i < std::min(_paramTexts.Count(), parameters.Parameters.Count()); ++i)
    SetInt(_paramTexts[i], parameters.Parameters[i]);
}

// A tap has two meanings. While the swapper is active it names the second place of a swap, and the
// swapper is given SwapAsync to carry it out; otherwise it opens the card's details, with the
// overwritten parameters and skill if the card has them.
Task<> EventGrowthLiveDeckSelectPresenter::TapMemberAsync(int index) {
  if (_swapper->IsActive()) {
    co_await _swapper->SelectSwapTargetAsync(index, _cardIcons[index]->GetRectTransform(),
                                             [this](int first, int second) { return SwapAsync(first, second); });
    co_return;
  }
  const auto card = _growthInfo->Cards()[index];
  const auto overwrite = card->OverwriteParameter;
  co_await ShowPopupAsync<CardDetailPopup>(card, overwrite ? overwrite->Parameters : Array<int>(),
                                           overwrite ? overwrite->SkillId : std::nullopt);
}

Task<> EventGrowthLiveDeckSelectPresenter::SwapAsync(int first, int second) {
  // The swap is made on a separate list of ids, so _growthInfo keeps its order until the request
  // has returned. Swapping places 0 and 2 of 11, 12, 13 sends 13, 12, 11.
  auto ids = _growthInfo->Cards().Select([](const Ref<Card>& card) { return card->Id; });
  std::swap(ids[first], ids[second]);
  // The order is the server's before it is the screen's.
  co_await UnlessEventEndedAsync(
      ApiClient::Create<IEventGrowthService>().ModifyMemberDeckAsync.Handling(TermEnded)(_eventMaster->Id, ids),
      _eventMaster);
  _growthInfo->SwapCards(first, second);
  RenderCards();
  RenderGauge();
}

Task<> EventGrowthLiveDeckSelectPresenter::StartAsync() {
  if (!co_await _preLiveModule->ConfirmStartAsync()) co_return;
  // Read after the confirmation, so the live gets the options and the voltage count as they stand
  // at that moment; a declined start leaves the start info untouched.
  _startInfo->AssistStatus = AssistOption::Current()->StatusCode();
  _startInfo->IsSimpleMode = AssistOption::Current()->IsSimpleMode;
  _startInfo->VoltageUseCount = _preLiveModule->VoltageUseCount();
  const auto enemy = GrowthBattleEnemyMaster::Get(_growthInfo->BattleEnemyId);
  const auto cards = _growthInfo->Cards().Select([](const Ref<Card>& card) { return card->Master(); });
  // Enemies other than normal ones get the growth cut-in, which is given the enemy as well as the
  // cards.
  if (enemy->EnemyType != GrowthEnemyType::Normal) {
    co_await GrowthStartCutinModule::ShowAsync(cards, enemy, Ref(this));
  } else {
    co_await LiveStartCutinModule::ShowAsync(cards, Ref(this));
  }
  LiveStartCutinModuleBase::OpenLiveOrWithdrawAsync(SceneManager::LoadSceneAsync<GrowthLivePresenter>(_startInfo))
      .Forget();
}

Task<> GrowthLivePresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  _startInfo = startInfo;
  _targetScoreTicker->SetActive(false);
  // Retrying from the pause is for rehearsals of a single song; a medley cannot be retried even in
  // rehearsal.
  const bool canRetry = startInfo->IsRehearsal && !startInfo->IsMedley();
  co_await _mainModule->InitializeAsync(startInfo, New<NormalPauseManager>(startInfo, canRetry));
  // Comes after the main module is ready, and before FinishOpenAsync, which needs the id to play.
  _playId = co_await startInfo->Mode().StartAsync(startInfo);
}

Task<> GrowthLivePresenter::OpenAsync() { return _mainModule->PlayMusicInfoAnimationAsync(); }

Task<> GrowthLivePresenter::FinishOpenAsync() {
  const auto enemy = _startInfo->ModeAs<GrowthLiveMode>().GrowthInfo()->BattleEnemyMaster();
  // The song waits for the score display to fade out again, 0.25 + 2 + 0.25 = 2.5 seconds in all.
  // With no enemy master it starts at once.
  if (enemy) co_await ShowTargetScoreAsync(enemy->ConditionValue);
  co_await _mainModule->PlayAsync(_playId);
}

Task<> GrowthLivePresenter::ShowTargetScoreAsync(int score) {
  SetInt(_targetScoreText, score);
  _targetScoreTicker->SetActive(true);
  co_await Tween::Fade(_targetScoreTicker, 1, 0.25f).From(0.0f);
  co_await Delay(2);
  co_await Tween::Fade(_targetScoreTicker, 0, 0.25f);
  _targetScoreTicker->SetActive(false);
}

}  // namespace Game
