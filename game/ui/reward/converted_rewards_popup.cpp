/*
 * Flattens the inventory's conversions into rows and lists them in a popup. The static ShowAsync
 * builds the rows and, if there are any, opens the popup, whose own ShowAsync hands them to the
 * list view; UpdateData then fills a cell from a row. A null first half marks a row as a
 * continuation of the one above.
 */
#include "game/ui/reward/converted_rewards_popup.h"

#include "engine/text/icon.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/common/help_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/long_text_popup.h"
#include "game/ui/reward/reward_icon.h"
#include "pumice/list/vertical_grid_list_manager.h"

namespace Game {

class ConvertedRewardListCell : public ListItemViewBase<ConvertedRewardsPopup::Conversion> {
  COMPONENT(ConvertedRewardListCell, ListItemViewBase);

 public:
  void UpdateData(const ConvertedRewardsPopup::Conversion& row) override {
    const auto& [before, after] = row;
    // Set both ways on each call, so a cell that is given another row does not keep the look of
    // the last.
    SetActiveFromParent(_beforeIcon, before != nullptr);
    if (before) Show(before, *_beforeIcon, *_beforeText);
    // A row without its own reward adds to the one above, which became several items.
    _arrow->SetIcon(before ? "arrow_forward" : "add");
    Show(after, *_afterIcon, *_afterText);
  }

 private:
  static void Show(const Ref<Reward>& reward, RewardIcon& icon, Text& name) {
    // Not awaited, so the name is set without waiting for the icon.
    icon.SetIconAsync(reward).Forget();
    name.SetText(reward->NameAndNum());
  }

  Ref<RewardIcon> _beforeIcon;
  Ref<Text> _beforeText;
  Ref<Icon> _arrow;
  Ref<RewardIcon> _afterIcon;
  Ref<Text> _afterText;
};

class ConvertedRewardListView
    : public VerticalGridListManager<ConvertedRewardListCell, ConvertedRewardsPopup::Conversion> {
  COMPONENT(ConvertedRewardListView, VerticalGridListManager);
};

REGISTER(ConvertedRewardListCell, _beforeIcon, _beforeText, _arrow, _afterIcon, _afterText);
REGISTER(ConvertedRewardListView);
REGISTER(ConvertedRewardsPopup, _helpButton, _listView);

Task<> ConvertedRewardsPopup::ShowAsync(Ref<Inventory> inventory, bool ignoreCards) {
  if (!inventory) co_return;
  Array<Conversion> rows;
  for (const auto& [received, results] : inventory->ConvertedRewards) {
    if (ignoreCards && received->Category == RewardCategory::Card) continue;
    Ref<Reward> before = received;
    // The exchange gives the received reward to the first row and null to the rest: A turned into
    // X and Y makes (A, X) and (null, Y). A conversion without results makes no row.
    for (const auto& result : results) rows.Add({std::exchange(before, nullptr), result});
  }
  // Also reached when the skipped cards were the only conversions.
  if (rows.IsEmpty()) co_return;

  co_await ShowPopupAsync<ConvertedRewardsPopup>(rows);
}

Task<> ConvertedRewardsPopup::ShowAsync(Array<Conversion> rows) {
  SetTitle(GameText::ItemConvert);
  AddSE(_helpButton->OnClick()).Subscribe(this, [] {
    // Looked up on the tap, so opening the popup does not depend on the help entry.
    const auto help = HelpMaster::Get(GetValue(CommonValueType::ConvertedRewardHelpId));
    return ShowPopupAsync<LongTextPopup>(std::string(help->Title), std::string(help->Content));
  });
  _listView->SetList(rows);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
