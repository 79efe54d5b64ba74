/*
 * Draws a gacha's bonus gauges and runs the choice of a select bonus. The container hands each
 * gauge its maximum and count, and has balloons drawn on the main and festival gauges. The list
 * popup offers cards and rewards; a pick goes to ClaimAsync, which asks for confirmation, calls
 * the server and leaves its outcome in _claimed and _count, or in _isRefused. ShowAsync checks
 * these members frame by frame, so they are how the two coroutines meet.
 */
#include "game/gacha/top/gacha_bonus.h"

#include "engine/async/waits.h"
#include "engine/core/strings.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/gacha/fes_gacha_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/ui/reward/converted_rewards_popup.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/reward/reward_list_popup.h"
#include "game/ui/widgets/gauge.h"
#include "pumice/popup/elements.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/gacha_service.h"

namespace Game {

REGISTER(GachaBonusGauge, _gauge, _bonusMaxValueText, _currentValueText, _bonusBalloon, _bonusBalloonText,
         _subBonusBalloon, _subBonusBalloonText, _balloonFame, _subBalloonFame);
REGISTER(GachaBonusGaugeContainer, _bonusGauge, _selectableCardBonusGauge, _randomBonusGauge, _fesRouletteBonusGauge);
REGISTER(GachaSelectBonusItemView, _icon, _name, _ownedCover, _buttonName);
REGISTER(GachaSelectBonusListView);
REGISTER(GachaSelectBonusConfirmPopup, _icon, _name);
REGISTER(GachaSelectBonusListPopup, _list);

void GachaBonusGauge::Render(int maxValue, int current) {
  SetActive(maxValue > 0);
  if (maxValue <= 0) return;
  // The cast keeps the division from being a whole-number one, and the clamp holds a count beyond
  // the maximum to a full bar: 12 of 10 fills 1.0, while the text below still says 12. The return
  // above keeps zero out of the divisor.
  _gauge->SetFillAmount(std::clamp(static_cast<float>(current) / static_cast<float>(maxValue), 0.0f, 1.0f));
  _bonusMaxValueText->SetText(std::to_string(maxValue));
  _currentValueText->SetText(std::to_string(current));
}

// Both anchors take the same point, so a share of 0.25 sits a quarter of the way along the parent
// at mid height.
void GachaBonusGauge::PlaceAt(const Ref<GaugeSubBalloon>& balloon, float share) {
  balloon->GetRectTransform()->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void GachaBonusGauge::RenderBalloons(const Ref<GachaMaster>& gachaMaster) {
  const auto main = gachaMaster->MainBonus();
  const auto mainText = std::string(main->Text);
  _bonusBalloon->SetActive(!mainText.empty());
  _bonusBalloonText->SetText(mainText);
  // The list is emptied as its old marks are destroyed, so that rendering again does not pile new
  // marks on the former ones.
  for (const auto& marker : std::exchange(_instantiatedSubBalloons, {})) marker->DestroyObject();

  if (gachaMaster->Type == GachaType::FesRoulette) {
    const int max = FesGachaBuffTriggerMaster::GetGaugeMaxValue(gachaMaster);
    for (const auto& trigger : FesGachaBuffTriggerMaster::GetTriggers(gachaMaster)) {
      // Marks stand strictly inside the gauge. With a maximum of 100, triggers at 0, 30 and 100
      // leave one mark, at 0.3. A maximum of 0 skips every trigger, so the division below never
      // meets it.
      if (trigger->TriggerAmount < 1 || trigger->TriggerAmount >= max) continue;
      const auto marker = InstantiateBeside(_subBonusBalloon);
      marker->SetActive(true);
      // A mark shows its amount without the balloon that the template carries.
      marker->Balloon->SetActive(false);
      PlaceAt(marker, static_cast<float>(trigger->TriggerAmount) / static_cast<float>(max));
      marker->Text->SetText(std::to_string(trigger->TriggerAmount));
      _instantiatedSubBalloons.Add(marker);
    }
    return;
  }
  const auto sub = gachaMaster->SubBonus();
  const auto subText = std::string(sub->Text);
  _subBonusBalloon->SetActive(!subText.empty());
  _subBonusBalloonText->SetText(subText);
  // The sub bonus is placed relative to the main one, so both maxima must exist: 50 against 200
  // puts it at 0.25.
  if (main->MaxValue != 0 && sub->MaxValue != 0) {
    PlaceAt(_subBonusBalloon, static_cast<float>(sub->MaxValue) / static_cast<float>(main->MaxValue));
    _subBonusBalloon->Text->SetText(std::to_string(sub->MaxValue));
  }
}

void GachaBonusGaugeContainer::Render(const Ref<GachaMaster>& master, int bonusCount, int selectBonusCount,
                                      int randomBonusCount, int fesRouletteBonusCount) {
  const int fesMax = FesGachaBuffTriggerMaster::GetGaugeMaxValue(master);
  SetActive(master->MainBonus()->MaxValue > 0 || master->SelectBonusMaxValue > 0 || master->RandomBonusMaxValue > 0 ||
            fesMax > 0);
  _bonusGauge->Render(master->MainBonus()->MaxValue, bonusCount);
  _bonusGauge->RenderBalloons(master);
  _selectableCardBonusGauge->Render(master->SelectBonusMaxValue, selectBonusCount);
  _randomBonusGauge->Render(master->RandomBonusMaxValue, randomBonusCount);
  _fesRouletteBonusGauge->Render(fesMax, fesRouletteBonusCount);
  _fesRouletteBonusGauge->RenderBalloons(master);
}

void GachaSelectBonusItemView::UpdateData(const Ref<Reward>& data) {
  _icon->SetIconAsync(data, false).Forget();
  // A name that opens with a bracketed title breaks after the bracket, which puts the title on a
  // line of its own.
  _name->SetText(Replace(data->NameAndNum(), "]", "]\n"));
  // An amount of 0 marks a choice that the player already has; the cover and the button's caption
  // both follow from it.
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
  // WhenAny gives the position of the click that came first, so the order of the arguments
  // matters: cancel is 0 and OK is 1.
  const int chosen = co_await WhenAny(cancel->OnClick().FirstAsync(), ok->OnClick().FirstAsync());
  co_return chosen == 1;
}

Task<int> GachaSelectBonusListPopup::ShowAsync(Ref<GachaMaster> master) {
  _master = master;
  SetTitle(GameText::GachaSelectBonus.Format(master->Name));
  Array<Ref<Reward>> items =
      master->SelectBonusCards().Select([](const auto& card) { return Player::Cards().GetCardReward(card->Id); });
  // Kept apart from the cards and in the order of SelectBonusRewards, because ClaimAsync turns a
  // position here into a row's id. With 3 cards and 2 rewards, the last reward is item 4 of the
  // list but index 1 here.
  _rewardChoices = master->SelectBonusRewards().Select([](const auto& row) { return row->ToReward(); });
  items.AddRange(_rewardChoices);
  _list->Initialize();
  _list->SetList(items);
  // Cleared before picks are listened to, since a value left from an earlier showing would end the
  // wait below at once.
  _claimed = nullptr;
  _isRefused = false;
  _count = 0;
  AddSE(_list->OnSelected()).Subscribe(this, [this](const Ref<Reward>& reward) { return ClaimAsync(reward); });
  co_await Base::ShowAsync();
  while (!_claimed && !_isRefused) co_await NextFrame();
  // Copied out before hiding, so that nothing after it has to read the popup's members.
  const Ref<Reward> claimed = _claimed;
  const int count = _count;
  co_await HideAsync();
  // After a refusal nothing more is offered; the count is the server's again at the next status.
  if (!claimed) co_return 0;
  // The list has gone with its hiding, and its waits would end with it: what it received is shown by the screen, so
  // that whoever asked gets the count once that has been closed.
  co_await StartFlowOf(SceneManager::CurrentScene(), [claimed] {
    return RewardListPopup::ShowAsync(GameText::AcquiredRewards, GameText::RewardReceived, {claimed});
  });
  co_return count;
}

Task<> GachaSelectBonusListPopup::ClaimAsync(Ref<Reward> reward) {
  // A pick made while another is being confirmed or sent is dropped. The Disposable lowers the
  // flag on every way out, so a cancelled confirmation leaves the list ready for another pick.
  if (std::exchange(_isClaiming, true)) co_return;
  const Disposable done([this] { _isClaiming = false; });
  if (!co_await ShowPopupAsync<GachaSelectBonusConfirmPopup>(reward)) co_return;
  const bool isCard = reward->Category == RewardCategory::Card || reward->Category == RewardCategory::DuplicateCard;
  // Just one of the two ids is filled: a card goes by its own id, any other reward by the id of
  // its select-bonus row.
  std::optional<int> cardId, rewardId;
  if (isCard) {
    cardId = reward->Id;
  } else {
    const int index = _rewardChoices.IndexOf(reward);
    rewardId = _master->SelectBonusRewards()[index]->Id;
  }
  // Settled hands a failure back as a result instead of throwing it, which lets the code below
  // record the refusal and end the popup.
  const auto call =
      co_await ApiClient::Create<IGachaService>().SelectBonusAsync(_master->Id, cardId, rewardId).Settled();
  if (!call.IsSucceeded()) {
    // The request pipeline has told the player why; the popup must not stay offering the same refused claim.
    _isRefused = true;
    co_return call.Forget();
  }
  const auto answer = call.Result();
  Player::UpdateInventory(answer->Inventory);
  co_await ConvertedRewardsPopup::ShowAsync(answer->Inventory, /*ignoreCards=*/true);
  // Set only once the converted rewards have been shown, and before _claimed, whose value ends the
  // wait in ShowAsync and has the count read.
  _count = answer->SelectBonusCount;
  _claimed = reward;
}

}  // namespace Game
