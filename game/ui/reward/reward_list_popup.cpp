/*
 * Tells the player what was received. The static `ShowAsync` merges the rewards by kind, creates
 * the popup, fills it, and stays with it until it is hidden. The merged count decides the layout,
 * so two grants of the same stock appear as one large reward and not as a grid of two.
 */
#include "game/ui/reward/reward_list_popup.h"

#include "game/app/extensions/ui_extensions.h"
#include "game/ui/card/honor_icon.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/reward/reward_list_view.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

REGISTER(RewardListPopup, _message, _itemList, _singleRewardIcon, _singleHonorIcon, _singleRewardText, _rowLength,
         _cellPitch);

Task<> RewardListPopup::ShowAsync(std::string title, std::string message, Array<Ref<Reward>> receivedItems,
                                  std::function<void(Ref<RewardListPopup>)> onShow) {
  // Checked before the popup is created. Past this line the merged list holds at least one reward,
  // so `ShowInternalAsync` need not handle an empty one.
  if (receivedItems.IsEmpty()) co_return;
  const auto popup = co_await PopupCreator::CreateAsync<RewardListPopup>();
  co_await popup->ShowInternalAsync(title, message, Merge(receivedItems));
  if (onShow) onShow(popup);
  co_await popup->WaitHideAsync();
}

// Adds up rewards that agree in category, id and episode category. Stock 5 x10, card 7 x1 and
// stock 5 x20 become stock 5 x30, then card 7 x1. The totals are new objects, so the rewards
// passed in keep their own counts.
Array<Ref<Reward>> RewardListPopup::Merge(const Array<Ref<Reward>>& rewards) {
  Array<Ref<Reward>> merged;
  for (const auto& reward : rewards) {
    auto total = merged.FirstOrDefault([&](const Ref<Reward>& other) {
      return other->Category == reward->Category && other->Id == reward->Id &&
             other->EpisodeCategory == reward->EpisodeCategory;
    });
    if (!total) {
      // Starts from 0 because the line that adds the count runs for the first reward of a kind as
      // well as for later ones.
      total = merged.Add(Reward::Create(reward->Category, reward->Id, 0));
      total->EpisodeCategory = reward->EpisodeCategory;
    }
    total->Num += reward->Num;
    // One reward with the flag is enough to set it for the whole total.
    total->NeedsPrefixFreeDiamond |= reward->NeedsPrefixFreeDiamond;
  }
  return merged;
}

Task<> RewardListPopup::ShowInternalAsync(std::string title, std::string message, Array<Ref<Reward>> rewards) {
  SetTitle(title);
  _message->SetActive(!message.empty());
  _message->SetText(message);
  if (rewards.Count() == 1) {
    ShowSingle(rewards[0]);
  } else {
    ShowGrid(rewards);
  }
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

void RewardListPopup::ShowSingle(const Ref<Reward>& reward) {
  SetActiveFromParent(_singleRewardText, true);
  _singleRewardText->SetText(reward->NameAndNum());
  if (reward->Category == RewardCategory::Honor) {
    _singleHonorIcon->SetActive(true);
    _singleHonorIcon->Setup(reward->Id);
  } else {
    _singleRewardIcon->SetActive(true);
    // Not awaited, so the popup can open before the picture has arrived.
    _singleRewardIcon->SetIconAsync(reward).Forget();
  }
}

void RewardListPopup::ShowGrid(const Array<Ref<Reward>>& rewards) {
  // With a row length of 5 and a pitch of 180 by 200, three rewards give a grid of 540 by 200.
  // With six, the grid keeps the size it already has.
  if (rewards.Count() <= _rowLength) {
    _itemList->GetRectTransform()->SetSize({_cellPitch.x * static_cast<float>(rewards.Count()), _cellPitch.y});
  }
  _itemList->SetActive(true);
  _itemList->SetList(rewards);
}

}  // namespace Game
