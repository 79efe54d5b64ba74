/*
 * Draws achievement rows in two places: the list, where a reached row can be claimed, and a popup
 * of achievements just completed. Both cell types hand their row to the same AchievementRowView,
 * so they look alike. SetData puts the callbacks and the character in one context that the list's
 * cells share. A claim runs from a cell to the server and the reward popups, then through that
 * context to the badge and the reload.
 */
#include "game/missions/mission_top/achievement_views.h"

#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/missions_texts.h"
#include "game/missions/mission_detail_popup.h"
#include "game/scaffold/character/character_module.h"
#include "game/ui/reward/converted_rewards_popup.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/reward/reward_list_popup.h"
#include "game/ui/stock/use_item_views.h"

namespace Game {

REGISTER(AchievementRowView, _normalBackground, _eventBackground, _rewardIcon, _descriptions, _gauge);
REGISTER(AchievementListCell, _rowView, _receiveButton);
REGISTER(AchievementListView);
REGISTER(AchievementGetListCell, _rowView);
REGISTER(AchievementGetListView);
REGISTER(AchievementCompletePopup, _view);

void AchievementRowView::Show(const AchievementRow& row) {
  // An achievement may have no reward, and then no icon is requested.
  if (const auto reward = row.Master->RewardMaster()) _rewardIcon->SetIconAsync(reward->ToReward()).Forget();
  for (const auto& text : _descriptions) text->SetText(row.Master->Title);
  _gauge->SetData(row.CurrentValue, row.Goal(), /*showProgress=*/true);
  // An event type above 0 marks an event achievement. Exactly one of the two backgrounds is
  // active, whichever row the cell showed before.
  const bool isEvent = int(row.Master->EventType) > 0;
  _eventBackground->SetActive(isEvent);
  _normalBackground->SetActive(!isEvent);
}

void AchievementListCell::UpdateData(const AchievementRow& row) {
  _rowView->Show(row);
  // The two buttons exclude each other: the detail button below the goal, the receive button from
  // the goal on.
  _button->SetActive(!row.IsReached());
  _receiveButton->SetActive(row.IsReached());
  _row = row;
}

void AchievementListCell::Awake() {
  Base::Awake();
  // The list's own cell can be seen before the first answer fills it: it holds no achievement to show or claim.
  AddSE(_button->OnClick()).Subscribe(this, [this]() -> Task<> {
    if (!_row.Master) return Task<>::Completed();
    return ShowPopupAsync<MissionDetailPopup>(Ref<IMissionDetail>(_row.Master), _row.CurrentValue, Ref<IMissionData>());
  });
  AddSE(_receiveButton->OnClick()).Subscribe(this, [this]() -> Task<> {
    return _row.Master ? ReceiveAsync(_row) : Task<>::Completed();
  });
}

// The row is taken by value because UpdateData may bind this cell to another row while the claim
// is awaited.
Task<> AchievementListCell::ReceiveAsync(AchievementRow row) {
  const Ref<AchievementListContext> context = Context();
  // It may have been paid all the same: the list shows what the server holds.
  const Ref<Inventory> inventory =
      co_await ApiClient::Create<IMissionService>().ReceiveAchievementRewardAsync.ReadingBack(
          [context] { return context->OnCompleted(); })(row.Master->Id);
  Player::UpdateInventory(inventory);
  // The context holds the character weakly, so it may be gone by the time the answer arrives.
  if (const auto character = context->CharacterModule.Lock()) {
    character->TalkAsync(Live2DUIChatCategory::Mission, /*forcePlayNext=*/true).Forget();
  }
  co_await RewardListPopup::ShowAsync(GameText::AchievedRewards, "",
                                      row.Master->Rewards().Select([](const auto& r) { return r->ToReward(); }));
  if (inventory) co_await ConvertedRewardsPopup::ShowAsync(inventory);
  // One claim takes one off the category's badge; the reload then brings the rows up to date.
  context->OnAddCategoryBadge(MissionCategory::Achievement, -1);
  co_await context->OnCompleted();
}

void AchievementListView::SetData(Array<AchievementRow> rows, std::function<Task<>()> onCompleted,
                                  std::function<void(MissionCategory, int)> onAddCategoryBadge,
                                  Weak<CharacterModule> characterModule) {
  const auto context = New<AchievementListContext>();
  context->OnCompleted = std::move(onCompleted);
  context->OnAddCategoryBadge = std::move(onAddCategoryBadge);
  context->CharacterModule = std::move(characterModule);
  // The context goes in before the rows, because the cells reach it through Context().
  Initialize(context);
  SetList(std::move(rows));
}

void AchievementGetListCell::UpdateData(const AchievementRow& row) { _rowView->Show(row); }

Task<> AchievementCompletePopup::ShowAsync(Array<int> completedAchievements) {
  SetTitle(GameText::AchievementComplete);
  _view->SetData(completedAchievements.Select([](int id) {
    const auto master = AchievementMaster::Get(id);
    // The goal doubles as the current value, so a goal of 30 is drawn as 30 of 30.
    return AchievementRow{master, master->ConditionValue()};
  }));
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
