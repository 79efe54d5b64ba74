/*
 * Runs the experience scene from result to exit. Initialization builds the model, hands its parts
 * to the panels and sets what a tap on next does. Presentation then plays in a fixed order: base
 * amounts, boost, gauges with their popups, items, and last the mode's own step. Leaving is
 * offered to the mode first, and the common event scene loads only if the mode does not take it
 * over.
 */
#include "game/live_result/exp/live_result_exp_presenter.h"

#include <memory>

#include "game/live/live_mode.h"

#include "game/app/event_kind.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/live.h"
#include "game/live/live_result_data.h"
#include "game/live_result/event/live_result_event_presenter.h"
#include "game/live_result/exp/live_result_boost_views.h"
#include "game/live_result/exp/live_result_exp_model.h"
#include "game/live_result/exp/live_result_exp_panels.h"
#include "game/live_result/exp/live_result_exp_view.h"
#include "game/live_result/exp/rankup_popups.h"
#include "game/live_result/frame/live_result_common_module.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_result_texts.h"
#include "game/ui/reward/reward_list_popup.h"
#include "shared/services/live_result.h"

namespace Game {
namespace {

Task<> GoToEventResultAsync(Ref<LiveResultData> data) {
  // A true answer means that the mode has handled the way on, so the event scene must not be
  // loaded as well.
  if (co_await data->LiveStartInfo->Mode().GoToEventResultAsync(data)) co_return;
  co_await LiveResultPresenterBase::LoadAsync<LiveResultEventPresenter>(data);
}

/// Goes on one tap at a time: a tap while a growth battle's outcome loads would play it, and the score after it, over
/// again; one after a way on that failed tries it again.
Task<> GoOnOnceAsync(Ref<LiveResultData> data, std::shared_ptr<bool> going) {
  if (*going) co_return;
  *going = true;
  // Settled holds a failure back until the flag is cleared; Result then passes it on. Awaiting
  // directly would skip the reset and leave every later tap ignored.
  const auto gone = co_await GoToEventResultAsync(data).Settled();
  *going = false;
  gone.Result();
}

}  // namespace

REGISTER(LiveResultExpPresenter, _view, _userExpView, _cardAffectionView, _unitExpView, _itemView, _boostCutIn);
const Route route = Route::ToScene<LiveResultExpPresenter>("scene:LiveResultExp");
const Route resultsRoute(Routes::LiveExpResults, [](Ref<LiveResultData> data) {
  return LiveResultPresenterBase::LoadAsync<LiveResultExpPresenter>(data);
});

Task<> LiveResultExpPresenter::InitializeInternalAsync() {
  // Comes first because the panels below are filled from it.
  _model = New<LiveResultExpModel>(*_data->LiveStartInfo, *_data->LiveResult);
  _userExpView->SetData({_model->UserModel});
  const auto cardCells = _cardAffectionView->SetData(_model->CardAffectionModels);
  const auto unitCells = _unitExpView->SetData(_model->UnitModels.Values());
  // Needs the cells that both SetData calls returned. The pictures load on their own, so the scene
  // does not wait for them.
  _view->SetDataAsync(*_data, cardCells, _model->UnitModels.Keys(), unitCells).Forget();
  _itemView->SetData(*_data);

  _commonModule->ToggleChartInfoView(false);
  _commonModule->ShowMiniScoreRank(*_data);
  // The flag is shared, so all taps see the same one even if the callback is copied. Data and flag
  // are captured by value and the presenter is not, so the way on does not depend on its lifetime.
  _commonModule->OnTapNext(
      [data = _data, going = std::make_shared<bool>(false)] { return GoOnOnceAsync(data, going); });
  return {};
}

Task<> LiveResultExpPresenter::PresentAsync() {
  co_await ShowAmountsAsync();
  co_await RaiseGaugesAsync();
  co_await _itemView->AnimateAsync();
  co_await _data->LiveStartInfo->Mode().OnExperienceShownAsync(_data);
}

void LiveResultExpPresenter::ShowButtons() {
  // The event's results follow, unless its kind shows them only after the lives played for them and this was another.
  const auto event = _data->LiveResult->EventData.FirstOrDefault();
  const LiveStartInfo& info = *_data->LiveStartInfo;
  // Only the first event decides. Without one the back buttons show; with one they show only if
  // both later conditions hold.
  if (!event || (!EventKind::OfRecord(*event->EventData).ShowsResultOfEveryLive() &&
                 !info.Mode().Results(info).PlaysForEventResult)) {
    _commonModule->ShowBackButtons(_data);
  }
}

Task<> LiveResultExpPresenter::ShowAmountsAsync() {
  const Ref<LiveResult> result = _data->LiveResult;
  const int multiplier = result->BoostMultiplier;
  // Gives the amount before the boost, such as 30 for 90 at a multiplier of 3. It divides just as
  // BoostAnimateAsync does, so the count starts from the number already on screen. The check for 0
  // avoids a division by zero.
  const auto baseOf = [multiplier](int amount) { return multiplier == 0 ? 0 : amount / multiplier; };
  co_await WhenAll(_userExpView->ShowExpAsync(baseOf(result->UserExp)),
                   _cardAffectionView->ShowExpAsync(baseOf(result->CardAffectionExp)),
                   _unitExpView->ShowExpAsync(baseOf(result->UnitExp)));
  // A boost paid with event items has no cut-in; its numbers simply count up.
  if (!_data->StockUseInfo) co_await _boostCutIn->ShowAsync(multiplier);
  co_await WhenAll(_userExpView->BoostAnimateAsync(multiplier, result->UserExp),
                   _cardAffectionView->BoostAnimateAsync(multiplier, result->CardAffectionExp),
                   _unitExpView->BoostAnimateAsync(multiplier, result->UnitExp));
}

Task<> LiveResultExpPresenter::RaiseGaugesAsync() {
  // Each kind finishes its gauges before its popups are shown, and the next panel slides in only
  // after those awaits.
  co_await _userExpView->GaugeAnimateAsync();
  if (_model->UserModel->IsLevelUp()) co_await ShowPopupAsync<PlayerRankupPopup>(_model->UserModel);

  co_await _cardAffectionView->GaugeAnimateAsync();
  co_await RewardListPopup::ShowAsync(GameText::AffectionReachRewards, "", _model->AffectionRewards);
  co_await RewardListPopup::ShowAsync(GameText::CharacterRankUpRewards, "", _model->CharacterRankUpRewards);

  co_await _unitExpView->GaugeAnimateAsync();
  // Several units can rise in one live, and each gets its own popup in turn.
  for (const auto& [unitId, unit] : _model->UnitModels) {
    if (unit->IsLevelUp())
      co_await ShowPopupAsync<UnitRankupPopup>(unitId, unit->Levels().first, unit->Levels().second);
  }
}

}  // namespace Game
