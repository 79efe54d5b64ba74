/*
 * Fills the three popups of the box gacha: what the box holds, what a draw gave, and which prize
 * becomes the jackpot. Their ShowAsync coroutines turn master rows and counts into list entries
 * and hand them to the lists, whose cells write the texts, icons and marks. The jackpot popup also
 * keeps its selection in a context that the cells read, so a change of the selection has to be
 * followed by a redraw of the list. Its result is read only after the popup has hidden.
 */
#include "game/gacha/box/box_gacha_popups.h"

#include "engine/core/format.h"
#include "game/app/player.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/ui/popup/message.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(BoxGachaCheckRewardListCellView, _rewardIcon, _getImages, _stockName, _stockNum, _jackpotEffect);
REGISTER(BoxGachaCheckRewardListView);
REGISTER(BoxGachaCheckRewardPopup, _rewardLists);
REGISTER(BoxGachaGetRewardListCellView, _rewardIcon, _text);
REGISTER(BoxGachaGetRewardListView);
REGISTER(BoxGachaGetRewardPopup, _list);
REGISTER(BoxGachaJackpotListCellView, _nameText, _rewardIcon, _getImages, _selectedFrame);
REGISTER(BoxGachaJackpotListView);
REGISTER(BoxGachaSelectJackpotPopup, _list);

// The reward is built from the TableMaster member, because the parameter has already been moved
// from by then.
BoxGachaJackpotListModel::BoxGachaJackpotListModel(Ref<BoxGachaTableMaster> tableMaster)
    : TableMaster(std::move(tableMaster)), Reward(TableMaster->ToReward()) {}

BoxGachaRewardListModel::BoxGachaRewardListModel(Ref<BoxGachaTableMaster> tableMaster, int leftCount)
    : BoxGachaJackpotListModel(std::move(tableMaster)), LeftCount(leftCount) {}

void BoxGachaCheckRewardListCellView::SetData(const Ref<BoxGachaRewardListModel>& model, const BoxGachaMaster& master) {
  _stockName->SetText(model->Reward->NameAndNum());
  _rewardIcon->SetIconAsync(model->Reward).Forget();
  _stockNum->SetText(Format("{0}/{1}", model->LeftCount, model->TableMaster->MaxCount));
  // The marks show at exactly zero left, while the order of the list counts anything at or below
  // zero as used up.
  for (const auto& mark : _getImages) mark->SetActive(model->LeftCount == 0);
  if (_jackpotEffect) _jackpotEffect->SetActive(model->TableMaster->IsJackpot(master.Id));
}

void BoxGachaCheckRewardListView::SetData(const Array<Ref<BoxGachaRewardListModel>>& models,
                                          const Ref<BoxGachaMaster>& master) {
  Fill(models, [&](const Ref<BoxGachaCheckRewardListCellView>& cell, const Ref<BoxGachaRewardListModel>& model) {
    cell->SetData(model, *master);
  });
}

Task<> BoxGachaCheckRewardPopup::ShowAsync(Ref<BoxGachaMaster> master, Ref<Shared::BoxGachaStatus> status) {
  SetTitle(GameText::BoxGachaRewardList);
  co_await AddCloseButtonAsync();
  Array<Ref<BoxGachaRewardListModel>> models;
  for (const auto& [id, count] : status->LeftRewards)
    models.Add(New<BoxGachaRewardListModel>(BoxGachaTableMaster::Get(id), count));
  // False sorts before true, so prizes still in the box come first and used up ones sink to the
  // end; the row id settles equal sort ids and keeps the order stable between openings.
  models = models.OrderBy([](const auto& model) {
    return std::tuple(model->LeftCount <= 0, model->TableMaster->AscendingSortId, model->TableMaster->Id);
  });
  // While no jackpot is chosen, no row matches the selected id, so the first list stays empty and
  // the second takes all the prizes.
  const auto isJackpot = [&](const auto& model) { return model->TableMaster->Id == status->SelectedJackpotId; };
  _rewardLists[0]->SetData(models.Where(isJackpot), master);
  _rewardLists[1]->SetData(models.Where([&](const auto& model) { return !isJackpot(model); }), master);
  co_await Base::ShowAsync();
}

void BoxGachaGetRewardListCellView::SetData(const Ref<Reward>& reward, const std::string& text) {
  _rewardIcon->SetIconAsync(reward, false, {}, /*hideStockNum=*/true).Forget();
  _text->SetText(text);
}

// A prize that ran out gets the "all" text in place of numbers. With 5 before, 3 after and a
// maximum of 10, the text is formatted from 5, 3 and 10; with 0 after, none of them appear.
std::string BoxGachaGetRewardPopup::LineText(const BoxGachaDrawnPrize& prize) {
  const auto reward = prize.Master->ToReward();
  const std::string count = prize.AfterCount <= 0 ? GameText::BoxGachaAllGet.ToString()
                                                  : GameText::BoxGachaLeftCount.Format(
                                                        prize.BeforeCount, prize.AfterCount, prize.Master->MaxCount);
  return reward->NameAndNum() + " " + count;
}

Task<> BoxGachaGetRewardPopup::ShowAsync(Array<BoxGachaDrawnPrize> prizes) {
  SetTitle(GameText::BoxGachaResult);
  _list->Fill(prizes, [](const Ref<BoxGachaGetRewardListCellView>& cell, const BoxGachaDrawnPrize& prize) {
    cell->SetData(prize.Master->ToReward(), LineText(prize));
  });
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
  // Waiting for the hiding lets a caller that awaits this task go on only once the player has
  // closed the popup.
  co_await WaitHideAsync();
}

void BoxGachaJackpotListCellView::UpdateData(const Ref<BoxGachaJackpotListModel>& model) {
  const bool canGet = Player::CanGetReward(model->Reward);
  _nameText->SetText(model->Reward->Name());
  _nameText->Play();
  _button->SetInteractable(canGet);
  const auto& chosen = Context()->SelectedData;
  // Compares row ids and not references, and tests for null first, since nothing is chosen at the
  // start or after a second tap.
  _selectedFrame->SetActive(chosen && chosen->TableMaster->Id == model->TableMaster->Id);
  for (const auto& mark : _getImages) mark->SetActive(!canGet);
  _rewardIcon->SetIconAsync(model->Reward).Forget();
  // A tap on the icon chooses the cell as well.
  _iconClick = _rewardIcon->OnClick().Subscribe([this] { _button->Click(); });
}

Task<int> BoxGachaSelectJackpotPopup::ShowAsync(Array<Ref<BoxGachaTableMaster>> candidates) {
  SetTitle(GameText::BoxGachaJackpotList);
  const auto cancel = co_await AddCancelButtonAsync();
  const auto select = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  select->SetText(GameText::Select);
  // Stays off until the selection handler below finds a chosen row.
  select->GetButton()->SetInteractable(false);
  AddSE(select->OnClick()).Subscribe(this, [this] { return ConfirmAsync(); });
  // Clearing the selection makes the final co_return give 0, even if a cell was chosen before
  // cancelling.
  cancel->OnClick().Subscribe(this, [this] { _context->SelectedData = nullptr; });

  // Has to exist before the next co_await, as the cancel handler and the co_return both
  // dereference it.
  _context = New<BoxGachaJackpotListContext>();
  _list->Initialize(_context);
  const auto models = candidates.Select([](const auto& row) { return New<BoxGachaJackpotListModel>(row); });
  _list->SetList(models.OrderBy([](const auto& model) {
    return std::tuple(!Player::CanGetReward(model->Reward), model->TableMaster->AscendingSortId,
                      model->TableMaster->Id);
  }));
  AddSE(_list->OnSelected(), OutgameSE::Select)
      .Subscribe(this, [this, select](const Ref<BoxGachaJackpotListModel>& model) {
        // A second tap on the chosen cell takes the choice back: with row 7 chosen, tapping 7
        // clears it and turns the button off, while tapping 8 moves the choice to 8.
        const bool isChosen =
            _context->SelectedData && _context->SelectedData->TableMaster->Id == model->TableMaster->Id;
        _context->SelectedData = isChosen ? nullptr : model;
        select->GetButton()->SetInteractable(_context->SelectedData && _context->SelectedData->TableMaster->Id > 0);
        _list->UpdateViews();
      });
  co_await Base::ShowAsync();
  co_await WaitHideAsync();
  co_return _context->SelectedData ? _context->SelectedData->TableMaster->Id : 0;
}

// Hiding the popup is what lets the waiting ShowAsync return the choice. After a refusal the popup
// stays open with its selection kept.
Task<> BoxGachaSelectJackpotPopup::ConfirmAsync() {
  if (co_await ShowConfirmAsync(GameText::BoxGachaSetJackpotConfirm)) HideAsync().Forget();
}

}  // namespace Game
