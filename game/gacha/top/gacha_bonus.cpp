#include "game/gacha/top/gacha_bonus.h"

#include "engine/async/waits.h"
#include "engine/core/strings.h"
#include "game/app/api_client.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/player.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/reward/converted_rewards_popup.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/reward/reward_list_popup.h"
#include "game/ui/widgets/gauge.h"
#include "pumice/popup/elements.h"
#include "shared/services/gacha_service.h"

namespace Game {

REGISTER(GachaBonusGauge, _gauge, _bonusMaxValueText, _currentValueText, _bonusBalloon, _bonusBalloonText);
REGISTER(GachaSelectBonusItemView, _icon, _name, _ownedCover, _buttonName);
REGISTER(GachaSelectBonusListView);
REGISTER(GachaSelectBonusConfirmPopup, _icon, _name);
REGISTER(GachaSelectBonusListPopup, _list);

void GachaBonusGauge::Render(int maxValue, int current) {
  SetActive(maxValue > 0);
  if (maxValue <= 0) return;
  _gauge->SetFillAmount(std::clamp(static_cast<float>(current) / static_cast<float>(maxValue), 0.0f, 1.0f));
  _bonusMaxValueText->SetText(std::to_string(maxValue));
  _currentValueText->SetText(std::to_string(current));
}

void GachaBonusGauge::RenderBalloons(const Ref<GachaMaster>& gachaMaster) {
  const auto text = std::string(gachaMaster->MainBonus()->Text);
  _bonusBalloon->SetActive(!text.empty());
  _bonusBalloonText->SetText(text);
}

void GachaSelectBonusItemView::UpdateData(const Ref<Reward>& data) {
  _icon->SetIconAsync(data, false, _loadIconCanceller.Token()).Forget();
  _name->SetText(Replace(data->NameAndNum(), "]", "]\n"));
  _ownedCover->SetActive(data->Num == 0);
  _buttonName->SetText(data->Num != 0 ? GameText::Receive : GameText::AlreadyGot);
}

Task<bool> GachaSelectBonusConfirmPopup::ShowAsync(Ref<Reward> reward) {
  SetTitle(GameText::Confirm);
  _icon->SetIconAsync(reward).Forget();
  _name->SetText(reward->NameAndNum());
  const auto cancel = co_await AddCancelButtonAsync();
  const auto ok = co_await AddOKButtonAsync(/*isPrimary=*/true);
  co_await Base::ShowAsync();
  const int chosen = co_await WhenAny(cancel->OnClick().FirstAsync(), ok->OnClick().FirstAsync());
  co_return chosen == 1;
}

Task<int> GachaSelectBonusListPopup::ShowAsync(Ref<GachaMaster> master) {
  _master = master;
  SetTitle(GameText::GachaSelectBonus.Format(master->Name));
  Array<Ref<Reward>> items =
      master->SelectBonusCards().Select([](const auto& card) { return Player::GetCardReward(card->Id); });
  _rewardChoices = master->SelectBonusRewards().Select([](const auto& row) { return row->ToReward(); });
  items.AddRange(_rewardChoices);
  _list->Initialize();
  _list->SetList(items);
  _claimed = nullptr;
  _count = 0;
  AddSE(_list->OnSelected()).Subscribe(this, [this](const Ref<Reward>& reward) { return ClaimAsync(reward); });
  co_await Base::ShowAsync();
  while (!_claimed) co_await NextFrame();
  co_await HideAsync();
  co_await RewardListPopup::ShowAsync(GameText::AcquiredRewards, GameText::RewardReceived, {_claimed});
  co_return _count;
}

Task<> GachaSelectBonusListPopup::ClaimAsync(Ref<Reward> reward) {
  if (std::exchange(_isClaiming, true)) co_return;
  const Disposable done([this] { _isClaiming = false; });
  if (!co_await ShowPopupAsync<GachaSelectBonusConfirmPopup>(reward)) co_return;
  const bool isCard = reward->Category == RewardCategory::Card || reward->Category == RewardCategory::DuplicateCard;
  std::optional<int> cardId, rewardId;
  if (isCard) {
    cardId = reward->Id;
  } else {
    const int index = _rewardChoices.IndexOf(reward);
    rewardId = _master->SelectBonusRewards()[index]->Id;
  }
  const auto answer = co_await ApiClient::Create<IGachaService>().SelectBonusAsync(_master->Id, cardId, rewardId);
  Player::UpdateInventory(answer->Inventory);
  co_await ConvertedRewardsPopup::ShowAsync(answer->Inventory, /*ignoreCards=*/true);
  _count = answer->SelectBonusCount;
  _claimed = reward;
}

}  // namespace Game
