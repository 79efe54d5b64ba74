/*
 * Shows an all-star deck before its live, lets the player change, swap or fill its slots, and
 * starts the live. The tower and raid scenes load their deck and set the title, bonus and gauge
 * scales, then call the base, which wires the buttons and draws. The base reaches the deck only
 * through AllStarDeckInfo, so a scene must have set and loaded its deck by then. Edits go to the
 * deck first, and the screen is drawn from it afterwards.
 */
#include "game/challenges/all_star/all_star_unit_deck_select_base.h"

#include "engine/core/format.h"
#include "game/app/links/routes/club.h"
#include "game/app/settings/assist_option.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/deck/deck_selector.h"
#include "game/challenges/all_star/all_star_live_mode.h"
#include "game/challenges/all_star/all_star_live_presenter.h"
#include "game/challenges/all_star/all_star_unit_deck_card_select_base.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/challenges/all_star/tower_bonus_view.h"
#include "game/live/chart_info_view.h"
#include "game/live/live_start_info.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/challenges_all_star_texts.h"
#include "game/masters/text/challenges_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/music_select/deck_select/pre_live_module.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/list/swapper.h"
#include "game/ui/popup/message.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/live_calculator.h"

namespace Game {

REGISTER(AllStarUnitDeckSelectBase, _bonusView, _preLiveModule, _recommendButton, _swapper, _mainCards, _gaugeView,
         _deckPowerText, _clubDetailButton, _chartInfoView);
REGISTER(TowerDeckSelectPresenter);
REGISTER(RaidAllStarUnitDeckSelectPresenter);

namespace {

/// A deck of the power that a live's target scores are reckoned for stands at this share of the gauge.
constexpr float ReferenceShare = LiveCalculator::GaugeMultiplier;
// Full scale of a raid's gauge, and the figure from which a tower's full scale is worked out.
constexpr float RaidGaugeMaximum = 210000;

}  // namespace

Task<> AllStarUnitDeckSelectBase::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  _startInfo = startInfo;
  // The live must have at least one chart; the first one's music is the preview.
  _previewMusic = startInfo->Charts.First()->Master->Music();
  _chartInfoView->SetData(*startInfo);
  _swapper->Initialize();
  for (int slot = 0; slot < _mainCards.Count(); ++slot) {
    // The slot is captured by value, so each icon's handler keeps its own index after the loop has
    // moved on.
    AddSE(_mainCards[slot]->OnClick()).Subscribe(this, [this, slot] { return TapSlotAsync(slot); });
  }
  AddSE(_recommendButton->OnClick()).Subscribe(this, [this] { return RecommendAsync(); });
  AddSE(_clubDetailButton->OnClick()).Subscribe(this, [this] { return ShowClubItemsAsync(); });
  _preLiveModule->Initialize({.UseVoltage = false});
  _preLiveModule->StartButton()->OnClick().Subscribe(this, [this] { return StartAsync(); });
  RenderCards();
  RenderGauges(*AllStarDeckInfo());
  co_return;
}

Task<> AllStarUnitDeckSelectBase::FinishOpenAsync() {
  // Not awaited, so opening the scene does not wait for the music.
  _previewMusic->PlayPreviewAsync().Forget();
  return Base::FinishOpenAsync();
}

void AllStarUnitDeckSelectBase::SetGaugeScales(float maximum, const Array<DeckPowerGauge::ScaleMark>& marks) {
  _gaugeView->SetScales(maximum, marks);
}

Task<> AllStarUnitDeckSelectBase::TapSlotAsync(int slotIndex) {
  // The same tap has two meanings: it opens the card selection while the swapper is off, and
  // otherwise goes to the swapper, which calls back with the two slots to exchange.
  if (!_swapper->IsActive()) co_return co_await LoadSceneDeckCardSelectAsync(slotIndex);
  co_await _swapper->SelectSwapTargetAsync(slotIndex, _mainCards[slotIndex]->GetRectTransform(),
                                           [this](int first, int second) { return SwapAsync(first, second); });
}

Task<> AllStarUnitDeckSelectBase::SwapAsync(int first, int second) {
  // Only two ids change places, so the deck holds the same cards and the gauges are left as they
  // are.
  co_await AllStarDeckInfo()->SetCardAsync([=](Array<int>& ids) { std::swap(ids[first], ids[second]); });
  RenderCards();
}

Task<> AllStarUnitDeckSelectBase::RecommendAsync() {
  // The recommendation is written over the player's deck, so a refusal here leaves before anything
  // changes.
  if (!co_await ShowConfirmAsync(GameText::TowerRecommendAttention)) co_return;
  co_await AllStarDeckInfo()->SetRecommendAsync();
  RenderCards();
  // Other cards may bring another power, so the gauges are drawn again too, unlike after a swap.
  RenderGauges(*AllStarDeckInfo());
}

Task<> AllStarUnitDeckSelectBase::ShowClubItemsAsync() {
  return Routes::ClubEffectItems.OpenAsync(AllStarDeckInfo()->ClubItems());
}

Task<> AllStarUnitDeckSelectBase::StartAsync() {
  // Read at the start rather than when the scene opens, so the option's value at the tap is the
  // one that counts.
  _startInfo->IsSimpleMode = AssistOption::Current()->IsSimpleMode;
  co_await AllStarLivePresenter::StartAsync(_startInfo, this);
}

void AllStarUnitDeckSelectBase::RenderCards() {
  const auto deck = AllStarDeckInfo();
  // Goes by the icons on screen; a slot beyond the deck's cards gets the default and not an error.
  for (int slot = 0; slot < _mainCards.Count(); ++slot) {
    _mainCards[slot]->SetDataAsync(deck->Cards().ElementAtOrDefault(slot)).Forget();
  }
  // A live needs at least one card; every change of the deck can empty it.
  _preLiveModule->StartButton()->SetInteractable(deck->ValidCards().Any());
}

void AllStarUnitDeckSelectBase::RenderGauges(const LiveStartAllStarDeckInfoBase& deck) {
  _gaugeView->SetData(deck.Parameters());
  _deckPowerText->SetText(Format("{0}", deck.Parameters().Total));
}

Task<> TowerDeckSelectPresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  _towerInfo = startInfo->ModeAs<AllStarDeckLiveMode>().TowerInfo();
  // The deck has to be loaded before the base draws its cards and reckons its power.
  co_await _towerInfo->LoadDeckAsync();
  SetTitle(GameText::Tower, GameText::UnitConfirm);
  _bonusView->SetData(_towerInfo->Master->Tower());
  SetGaugeScales(GaugeMaximum(_towerInfo->Master->TargetScore, startInfo->GetTargetScore()),
                 {{ReferenceShare, std::string(GameText::Clear)}});
  co_await Base::InitializeAsync(startInfo);
}

float TowerDeckSelectPresenter::GaugeMaximum(int floorTargetScore, int targetScoreAt150000) {
  // Without a positive target there is nothing to divide by, so the raid's scale is used.
  if (targetScoreAt150000 <= 0) return RaidGaugeMaximum;
  // Stretches the scale by the ratio of the two targets, so the clear mark keeps its place on the
  // gauge while the power it stands for changes. A floor target of 300000 against 200000 gives
  // 300000 * 210000 / 200000 = 315000. Power 150000 stands at 5/7 of 210000, and 225000, one and a
  // half times as much, at 5/7 of 315000.
  return static_cast<float>(floorTargetScore) * RaidGaugeMaximum / static_cast<float>(targetScoreAt150000);
}

// Null until InitializeAsync has taken the tower's deck from the live's mode.
Ref<LiveStartAllStarDeckInfoBase> TowerDeckSelectPresenter::AllStarDeckInfo() const { return _towerInfo; }

Task<> TowerDeckSelectPresenter::LoadSceneDeckCardSelectAsync(int slotIndex) {
  return SceneManager::LoadSceneAsync<TowerDeckCardSelectPresenter>(_towerInfo, slotIndex);
}

Task<> RaidAllStarUnitDeckSelectPresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  _raidInfo = startInfo->ModeAs<AllStarDeckLiveMode>().RaidAllStarInfo();
  // As for a tower, loading comes before the base call, which draws from this deck.
  co_await _raidInfo->LoadDeckAsync();
  SetTitle(std::string(_raidInfo->Master->Name), GameText::UnitConfirm);
  _bonusView->SetData(_raidInfo->Master);
  // The rank's value serves as an index, and the 1 added turns it into a count that includes SS
  // itself: were SS 4, five marks would be taken, 0 to 4.
  SetGaugeScales(RaidGaugeMaximum, ScoreRankMarks().Take(static_cast<int>(ScoreRank::SS) + 1));
  co_await Base::InitializeAsync(startInfo);
}

Ref<LiveStartAllStarDeckInfoBase> RaidAllStarUnitDeckSelectPresenter::AllStarDeckInfo() const { return _raidInfo; }

Task<> RaidAllStarUnitDeckSelectPresenter::LoadSceneDeckCardSelectAsync(int slotIndex) {
  return SceneManager::LoadSceneAsync<RaidAllStarDeckCardSelectPresenter>(_raidInfo, slotIndex);
}

}  // namespace Game
