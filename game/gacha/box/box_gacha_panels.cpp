/*
 * Drives the two panels of the box gacha: the information panel with its draw buttons, and the
 * result panel with the rewards and a further draw. Both take the box's master in Initialize,
 * which has to come before UpdateView, and show whatever status they are given. Clicks leave as
 * observables that carry the number of draws; the panels themselves perform no draw.
 */
#include "game/gacha/box/box_gacha_panels.h"

#include "engine/animation/tween.h"
#include "engine/render/canvas_group.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/gacha/box/box_gacha_rules.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/stock/exchange_item_required_view.h"
#include "pumice/input/input_block_controller.h"

namespace Game {

REGISTER(BoxGachaPanelViewBase, _canvasGroup);
REGISTER(BoxGachaInformationView, _currentStep, _textLeftBoxCount, _jackpotIcon, _emptyIcon, _jackpotGlowEffect,
         _jackpotGetImages, _nextBoxButton, _rewardCheckButton, _selectJackpotButton, _ownStockView, _ownStockName,
         _drawButtons, _drawHint, _drawButtonTexts, _requireStockViews);
REGISTER(BoxGachaResultDrawListCellView, _rewardIcon, _jackpotEffect);
REGISTER(BoxGachaResultDrawList);
REGISTER(BoxGachaResultView, _list, _backButton, _drawButton, _drawButtonText, _drawStockView, _ownStockView);

Task<> BoxGachaPanelViewBase::SetActiveAsync(bool isActive, float duration) {
  InputBlockController::Block();
  // Releases the input on every way out of the coroutine, an exception during the fade included.
  const Disposable release([] { InputBlockController::Release(); });
  // Switched on before fading in and off only after fading out, so that the fade can be seen both
  // ways.
  if (isActive) SetActive(true);
  const auto fade = Tween::Fade(_canvasGroup, isActive ? 1.0f : 0.0f, duration);
  // A later fade of this panel completes this one at once, end state and all.
  co_await fade.CompleteOn(_fadeCanceller.Token());
  if (!isActive) SetActive(false);
}

void BoxGachaInformationView::Initialize(const Ref<BoxGachaMaster>& master) {
  BoxGachaPanelViewBase::Initialize(master);
  _drawCounts = Array<int>::Repeat(0, _drawButtons.Count());
  // The handler keeps the index and looks up the count at the click, so it follows the latest
  // UpdateView without a new subscription. Until the first one the count is 0.
  for (int i = 0; i < _drawButtons.Count(); ++i)
    AddSE(_drawButtons[i]->OnClick()).Subscribe(this, [this, i] { _onDraw.OnNext(_drawCounts[i]); });
}

Observable<> BoxGachaInformationView::OnSetJackpot() const { return AddSE(_selectJackpotButton->OnClick()); }
Observable<> BoxGachaInformationView::OnShowRewardList() const { return AddSE(_rewardCheckButton->OnClick()); }
Observable<> BoxGachaInformationView::OnShiftNextBox() const { return AddSE(_nextBoxButton->OnClick()); }

void BoxGachaInformationView::UpdateView(const Ref<Shared::BoxGachaStatus>& status) {
  // An id below 1 means that no jackpot is chosen. The panel then offers the choice and hides the
  // draw buttons.
  const bool isChosen = status->SelectedJackpotId >= 1;
  _jackpotIcon->SetActive(isChosen);
  _jackpotGlowEffect->SetActive(isChosen);
  for (const auto& button : _drawButtons) button->SetActive(isChosen);
  if (_drawHint) _drawHint->SetActive(!isChosen);
  if (isChosen) {
    _jackpotIcon
        ->SetIconAsync(BoxGachaTableMaster::Get(status->SelectedJackpotId)->ToReward(), false)
        .Forget();
  }
  _emptyIcon->SetActive(!isChosen);
  _selectJackpotButton->SetActive(!isChosen);

  const auto stock = _boxGachaMaster->Stock();
  const int owned = stock->GetStockNumOnConsume();
  _ownStockView->Render(stock->Id, owned);
  _ownStockName->SetText(GameText::BoxGachaOwnedStock.Format(stock->Name));
  // One count for each button. The texts and stock views are read by the same index, so the scene
  // has to hold as many of them as there are buttons.
  _drawCounts = BoxGachaRules::DrawCounts(*status, _drawButtons.Count());
  for (int i = 0; i < _drawButtons.Count(); ++i) {
    const int count = _drawCounts[i];
    const int price = count * _boxGachaMaster->StockAmount;
    _drawButtonTexts[i]->SetText(GameText::BoxGachaDraw.Format(count));
    // Needs a chosen jackpot, enough stock and a box that allows the count. At a StockAmount of 5,
    // ten draws cost 50, and 49 owned disables the button.
    _drawButtons[i]->SetInteractable(isChosen && owned >= price && status->CanDraw(count));
    _requireStockViews[i]->Render(stock->Id, price);
  }
  for (const auto& mark : _jackpotGetImages) mark->SetActive(status->GotJackpot());
  _nextBoxButton->SetInteractable(BoxGachaRules::CanShiftNextBox(*_boxGachaMaster, *status));
  _rewardCheckButton->SetInteractable(isChosen);
  _textLeftBoxCount->SetText(BoxGachaRules::LeftCountText(*_boxGachaMaster, *status));
  _currentStep->SetText(GameText::BoxGachaCurrentStep.Format(status->StepNumber));
}

// Reward and IsJackpot read the member, since the parameter has been moved from by then. Members
// are set up in the order of their declaration, so TableMaster has to stay declared before both.
BoxGachaResultDrawListModel::BoxGachaResultDrawListModel(Ref<BoxGachaTableMaster> tableMaster, int selectedJackpotId)
    : TableMaster(std::move(tableMaster)),
      Reward(TableMaster->ToReward()),
      IsJackpot(TableMaster->Id == selectedJackpotId) {}

void BoxGachaResultDrawListCellView::UpdateData(const Ref<BoxGachaResultDrawListModel>& model) {
  _rewardIcon->SetIconAsync(model->Reward).Forget();
  // Set either way, so a cell that is given another model does not keep the effect of the one
  // before.
  _jackpotEffect->SetActive(model->IsJackpot);
}

void BoxGachaResultView::Initialize(const Ref<BoxGachaMaster>& master) {
  BoxGachaPanelViewBase::Initialize(master);
  _list->Initialize();
}

Observable<> BoxGachaResultView::OnBack() const { return AddSE(_backButton->OnClick()); }

Observable<int> BoxGachaResultView::OnDrawOnceMore() const {
  // The count is read at the click and not when subscribing, so it is the one from the latest
  // UpdateView.
  return AddSE(_drawButton->OnClick()).Select([this] { return _drawCount; });
}

void BoxGachaResultView::UpdateView(const Ref<Shared::BoxGachaResponse>& response,
                                    const Ref<Shared::BoxGachaStatus>& status, int drawCount) {
  const int left = BoxGachaRules::LeftCount(*status);
  // Offers no more than the box still holds: ten asked with 3 left gives 3. With none left it
  // stays at 1, so the label and price never show a draw of 0. The price below uses this reduced
  // count.
  _drawCount = left < 1 ? 1 : std::min(drawCount, left);
  // An id that was won twice gives two entries, and each entry equal to the selected jackpot gets
  // the effect.
  _list->SetList(response->GotRewardIds.Select([&](int id) {
    return New<BoxGachaResultDrawListModel>(BoxGachaTableMaster::Get(id), status->SelectedJackpotId);
  }));
  const auto stock = _boxGachaMaster->Stock();
  const int price = _boxGachaMaster->StockAmount * _drawCount;
  _drawStockView->Render(stock->Id, price);
  _drawButtonText->SetText(GameText::BoxGachaDraw.Format(_drawCount));
  // The emptiness test is needed beside the price, because the count never falls below 1 even for
  // an empty box.
  _drawButton->SetInteractable(stock->GetStockNumOnConsume() >= price && !status->IsEmpty());
  _ownStockView->Render(stock->Id, Player::Wallet().GetStockNum(stock->Id, true));
}

}  // namespace Game
