/*
 * Turns the bingo reward rows of the master data into two popups: one lists what a card can still
 * pay, the other shows what a draw has just paid. In the first, a card type tab picks the model,
 * RenderView feeds the phase selector, and the selector and the category toggles each store their
 * choice and call Refill, which rebuilds the list through CellModels. Phase index, category and
 * shown model are thus shared state that has to be set before a refill. The second popup is filled
 * in full by PrepareAsync before its caller shows it.
 */
#include "game/events/bingo/bingo_rewards.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/events/event_panels.h"
#include "game/masters/events/bingo_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_bingo_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/popup/elements.h"
#include "shared/logic/event_bingo.h"

namespace Game {

REGISTER(BingoRewardPhaseSelectButton, _button, _selectedLabel, _unselectedLabel);
REGISTER(BingoRewardPhaseSelector);
REGISTER(BingoRewardCell, _itemIcon, _name, _amount, _amountInBox);
REGISTER(BingoRewardList);
REGISTER(BingoRewardConfirmPopup, _cardNumber, _phaseSelector, _categoryToggleBase, _rewardList, _cardTypeTab);
REGISTER(BingoAcquiredRewardsPopup, _rewardsContainers, _rewardViewBase);

// The ascending order matters: RenderView takes the entry at i + 1 as the following phase, and the
// selected index is later resolved by CellModels against a fresh call of this function.
Array<Ref<BingoCardMaster>> BingoPhasesOf(BingoCardType type) {
  return BingoCardMaster::Where([&](const auto& row) { return row->CardType == type; }).OrderBy([](const auto& row) {
    return row->MinCardNumber;
  });
}

Ref<Reward> ToReward(const BingoRewardMaster& row) {
  return Reward::Create(row.RewardCategory, row.RewardId, row.RewardAmount);
}

// Null when the phase has no row of the Complete category, so callers have to check the result.
Ref<BingoRewardMaster> CompleteRewardOf(const BingoCardMaster& card) {
  return BingoRewardMaster::FirstOrDefault([&](const Ref<BingoRewardMaster>& row) {
    return row->RewardPhaseId == card.RewardPhaseId && row->Category == BingoRewardCategory::Complete;
  });
}

// A phase ends one card before the next begins. With phases starting at 1, 6 and 7, the first has
// 6 - 1 = 5 cards and reads as a range from 1 to 5, the second has 7 - 6 = 1 card and shows the
// single number 6, and the last has no successor and stays open-ended.
std::string BingoRewardPhaseSelectData::Label() const {
  if (!NextMaster) return GameText::BingoCardLoopNo.Format(Master->MinCardNumber);
  if (NextMaster->MinCardNumber - Master->MinCardNumber < 2) return GameText::BingoCardNo.Format(Master->MinCardNumber);
  return GameText::BingoCardLoopNo.Format(Master->MinCardNumber) +
         GameText::BingoCardNo.Format(NextMaster->MinCardNumber - 1);
}

// Compares phase starts, not the card number itself: on card 8 of phases starting at 1, 6 and 11,
// the own phase starts at 6, so 1 is refused while 6 and 11 can be chosen.
bool BingoRewardPhaseSelectData::IsSelectable() const {
  return Master->MinCardNumber >= EventBingo::GetBingoCardMaster(CardNumber, CardType)->MinCardNumber;
}

// Both labels always carry the same text, so switching the selection needs no new text, just the
// selected label's visibility.
void BingoRewardPhaseSelectButton::UpdateContent(const BingoRewardPhaseSelectData& data, bool isSelected) {
  const std::string label = data.Label();
  _selectedLabel->SetText(label);
  _unselectedLabel->SetText(label);
  SetActiveFromParent(_selectedLabel, isSelected);
  _button->SetInteractable(data.IsSelectable());
}

Observable<> BingoRewardPhaseSelectButton::OnClick() const { return _button->OnClick(); }

// The amount is what one win pays, while the box figure counts wins: a row with a MaxCount of 10
// that was won 3 times shows 7/10.
void BingoRewardCell::UpdateData(const BingoRewardCellModel& model) {
  const auto reward = ToReward(*model.Master);
  _itemIcon->SetIconAsync(reward).Forget();
  _name->SetText(reward->Name());
  _amount->SetText("×" + std::to_string(model.Master->RewardAmount));
  _amountInBox->SetText(Format("{0}/{1}", model.RemainingNum, model.Master->MaxCount));
}

Array<BingoRewardCellModel> BingoRewardConfirmPopup::CellModels(const BingoModel& model, int phaseIndex,
                                                                BingoRewardCategory category) {
  const auto phases = BingoPhasesOf(model.CardType);
  // The index comes from the selector, so one outside the phases yields an empty list instead of a
  // bad access.
  if (phaseIndex < 0 || phaseIndex >= phases.Count()) return {};
  const auto phase = phases[phaseIndex];
  // GotRewards belongs to the card being played, so wins are subtracted just in the phase that
  // holds this card. Rows of another phase show their full MaxCount.
  const bool isShownPhase =
      phase->MinCardNumber == EventBingo::GetBingoCardMaster(model.CardNumber, model.CardType)->MinCardNumber;
  return BingoRewardMaster::Where(
             [&](const auto& row) { return row->RewardPhaseId == phase->RewardPhaseId && row->Category == category; })
      .Select([&](const Ref<BingoRewardMaster>& row) {
        const int got = isShownPhase ? model.GotRewards.GetValueOrDefault(row->Id) : 0;
        return BingoRewardCellModel{row, row->MaxCount - got};
      });
}

void BingoRewardConfirmPopup::Refill() {
  // Nothing can be listed until RenderView has stored a model, and the handlers that call this are
  // subscribed before that.
  if (!_shown) return;
  _rewardList->SetList(CellModels(*_shown, _phaseIndex, _category));
}

// Does not refill the list itself. That is left to the OnSelectChanged handler, which ShowAsync
// subscribes before its own call of this method.
void BingoRewardConfirmPopup::RenderView(const Ref<BingoModel>& model) {
  _shown = model;
  _cardNumber->SetText(GameText::BingoCardNo.Format(model->CardNumber));
  const auto phases = BingoPhasesOf(model->CardType);
  Array<BingoRewardPhaseSelectData> data;
  // Each phase travels with its successor because Label needs the next start to work out where the
  // phase ends.
  for (int i = 0; i < phases.Count(); ++i)
    data.Add({phases[i], i + 1 < phases.Count() ? phases[i + 1] : nullptr, model->CardNumber, model->CardType});
  _phaseSelector->SetData(data);
  const int own = EventBingo::GetBingoCardMaster(model->CardNumber, model->CardType)->MinCardNumber;
  const int index = phases.IndexOf(phases.FirstOrDefault([&](const auto& row) { return row->MinCardNumber == own; }));
  // The clamp turns a negative index into 0. With no phases at all it gives min(-1, 0) = -1, an
  // index for which CellModels returns no rows.
  _phaseSelector->Select(std::min(phases.Count() - 1, std::max(index, 0)));
}

Task<> BingoRewardConfirmPopup::ShowAsync(Ref<BingoCardTypeData> cardTypeData) {
  SetTitle(GameText::RewardsConfirm);
  _data = cardTypeData;
  const auto& models = cardTypeData->BingoModels;
  // A tab for each card type the player has, when there is more than one.
  Array<std::string> types;
  for (const auto& model : models) {
    if (!types.Contains(DisplayName(model->CardType))) types.Add(DisplayName(model->CardType));
  }
  const auto tabs = _cardTypeTab->Create(types.Select([](const std::string& name) { return Tab::Caption(name); }));
  _cardTypeTab->SetActive(models.Count() > 1);
  for (int i = 0; i < tabs.Count() && i < models.Count(); ++i) {
    // A toggle reports being switched off as well, so handlers act on the one that comes on and
    // the view is rendered once per change.
    AddSE(tabs[i]->OnChange(), OutgameSE::Select).Subscribe(this, [this, i](bool isOn) {
      if (isOn) RenderView(_data->BingoModels[i]);
    });
  }
  _phaseSelector->OnSelectChanged().Subscribe(this, [this](int index) {
    _phaseIndex = index;
    Refill();
  });
  // The toggles are cloned in the order of the enum values, and the handler below casts the
  // position back to a category. The enum therefore has to count up from 0 without gaps.
  const auto categories =
      CloneToggles(_categoryToggleBase,
                   EnumValues<BingoRewardCategory>().Select([](BingoRewardCategory c) { return DisplayName(c); }), 0);
  for (int i = 0; i < categories.Count(); ++i) {
    AddSE(categories[i]->OnChange(), OutgameSE::Select).Subscribe(this, [this, i](bool isOn) {
      if (!isOn) return;
      _category = static_cast<BingoRewardCategory>(i);
      Refill();
    });
  }
  _rewardList->Initialize();
  const int current = models.IndexOf(cardTypeData->CurrentBingoModel());
  // Set silently, because the tab's handler would otherwise play the select sound and render the
  // model that the next line renders anyway.
  if (current >= 0 && current < tabs.Count()) tabs[current]->SetIsOnWithoutNotify(true);
  RenderView(cardTypeData->CurrentBingoModel());
  co_await AddCloseButtonAsync();
  co_await ZVNPopupContentBase::ShowAsync();
}

// Expects reward row ids mapped to how often each was won, and creates one view per win: a count
// of 2 gives two icons. An id without a row, or a category without a container, is left out.
Task<> BingoAcquiredRewardsPopup::PrepareAsync(Map<int, int> rewards) {
  SetTitle(GameText::AcquiredRewards);
  Array<Task<>> icons;
  for (const auto& [id, count] : rewards) {
    const auto row = BingoRewardMaster::GetOrDefault(id);
    if (!row) continue;
    const int category = ToInt(row->Category);
    if (category >= _rewardsContainers.Count()) continue;
    for (int i = 0; i < count; ++i) {
      const auto view = Instantiate(_rewardViewBase, _rewardsContainers[category]);
      view->SetActive(true);
      icons.Add(view->RenderAsync(ToReward(*row)));
    }
    _rewardsContainers[category]->GetGameObject()->SetActive(true);
  }
  // The template is destroyed once the copies exist, so this method can run just once for each
  // popup.
  _rewardViewBase->GetGameObject()->Destroy();
  co_await AddCloseButtonAsync();
  // Waiting for the icons together means that the popup is complete when the caller gets it back.
  co_await WhenAll(std::move(icons));
}

}  // namespace Game
