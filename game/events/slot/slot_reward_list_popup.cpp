/*
 * Builds the list of slot prizes from the master table. ShowAsync gives each panel the rows of one
 * effect id, the panel copies its template cell for each row, and the cell fills in the reel
 * pictures and the amount before the popup opens, while the pictures may still be loading.
 */
#include "game/events/slot/slot_reward_list_popup.h"

#include "engine/render/image.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/masters/events/slot_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_slot_texts.h"
#include "game/ui/reward/reward_icon.h"
#include "shared/objects/card.h"
#include "shared/objects/reward.h"

namespace Game {

REGISTER(SlotRewardListPopupPanelCell, _reelIcons, _reelParent, _rewardIcon, _badMessageObj, _richRewardNumText);
REGISTER(SlotRewardListPopupPanel, _container, _baseCell);
REGISTER(SlotRewardListPopup, _panels);

namespace {

constexpr int BigWin = 1;
constexpr int Miss = 3;

}  // namespace

void SlotRewardListPopupPanelCell::Initialize(Ref<SlotRewardMaster> reward) {
  const bool isMiss = reward->EffectId == Miss;
  _badMessageObj->SetActive(isMiss);
  _reelParent->SetActive(!isMiss);
  if (!isMiss) {
    // Every reel gets the same picture, as a win stops on three alike.
    for (const auto& icon : _reelIcons) {
      if (reward->CardId >= 1) {
        BindAsync(Card::CreatePerfectCard(reward->CardId, CardIllustType::Normal)->LoadIconImageAsync(), icon).Forget();
      } else {
        BindAsync(reward->Stock()->GetTextureAsync(), icon).Forget();
      }
    }
  }
  // A big win hides the icon's own number because the larger text below shows it: an amount of 50
  // reads x50.
  _rewardIcon->SetIconAsync(Reward::Create(RewardCategory::Stock, reward->StockPrimaryKey, reward->Amount), false, {},
                            /*hideStockNum=*/reward->EffectId == BigWin)
      .Forget();
  _richRewardNumText->SetText(Format("x{0}", reward->Amount));
  _richRewardNumText->SetActive(reward->EffectId == BigWin);
}

void SlotRewardListPopupPanel::Initialize(const Array<Ref<SlotRewardMaster>>& rewards) {
  // The template stays hidden, so each copy has to be activated. Cells are only added, so a second
  // call would list the prizes twice.
  _baseCell->SetActive(false);
  for (const auto& reward : rewards) {
    const auto cell = Instantiate(_baseCell, _container);
    cell->SetActive(true);
    cell->Initialize(reward);
  }
}

Array<Ref<SlotRewardMaster>> SlotRewardListPopup::RewardsOf(int effectId) {
  // Equal weights fall back to the id: weight and id pairs sort as (5, 12), (5, 14), (20, 3).
  return SlotRewardMaster::GetList()
      .Where([effectId](const Ref<SlotRewardMaster>& row) { return row->EffectId == effectId && row->ChanceTimeRate == 0; })
      .OrderBy([](const Ref<SlotRewardMaster>& row) { return std::pair(row->NormalRate, row->Id); });
}

Task<> SlotRewardListPopup::ShowAsync() {
  SetTitle(GameText::SlotRewardList);
  for (int i = 0; i < _panels.Count(); ++i) _panels[i]->Initialize(RewardsOf(i + 1));
  co_await AddCloseButtonAsync();
  co_await ZVNPopupContentBase::ShowAsync();
}

}  // namespace Game
