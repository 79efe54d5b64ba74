/*
 * Shows the mission rows and the category banners, and carries out what a tap on a mission starts.
 * A mission cell copies its look from MissionCellLook, then either opens the mission's place or
 * detail, or claims its reward and reports back through the shared context. The banner list keeps
 * each badge count twice, in the visible cells and in the row data. Its badge methods change both,
 * since cells are bound again from the rows.
 */
#include "game/missions/mission_top/mission_cells.h"

#include "engine/ui/scroll_rect.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/player.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/challenges/grade_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/missions/mission_detail_popup.h"
#include "game/scaffold/character/character_module.h"
#include "game/ui/reward/converted_rewards_popup.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/reward/reward_list_popup.h"
#include "game/ui/widgets/gauge.h"
#include "game/ui/widgets/number_badge.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

REGISTER(MissionCell, _title, _rewardIcon, _buttonText, _gauge, _gaugeValueText, _notArrivalText, _getCover,
         _receiveButton);
REGISTER(MissionCellListView);
REGISTER(MissionCategoryListCell, _banner, _selectedFrame, _numberBadge);
REGISTER(MissionCategoryListView);

namespace {

Array<Ref<Reward>> ToRewards(const Array<Ref<RewardMaster>>& rows) {
  return rows.Select([](const Ref<RewardMaster>& row) { return row->ToReward(); });
}

}  // namespace

// The handlers are subscribed here and not in UpdateData, which runs for each row bound to the
// cell. They read _data at the tap, so they act on the row then shown.
void MissionCell::Awake() {
  Base::Awake();
  AddSE(_receiveButton->OnClick()).Subscribe(this, [this] { return RequestReceiveAsync(); });
  AddSE(OnSelected()).Subscribe(this, [this] { return GoAsync(); });
}

void MissionCell::UpdateData(const MissionCellModel& data) {
  _data = data;
  const auto& groups = Context()->MissionGroupStateDataList;
  _title->SetText(data.Title);
  // The cell has room for the first reward only; a claim lists them all.
  if (const auto first = data.Rewards.FirstOrDefault()) {
    _rewardIcon->SetIconAsync(first->ToReward(), false).Forget();
  }
  const MissionCellLook look = MissionCellLook::Of(data, groups);
  _button->SetActive(look.MainVisible);
  _button->SetInteractable(look.MainInteractable);
  _getCover->SetActive(look.ReceivedCover);
  SetActiveFromParent(_notArrivalText, look.NotArrived);
  _notArrivalText->SetText(look.NotArrivedText);
  _buttonText->SetText(look.ButtonText);
  _buttonText->SetActive(look.ButtonTextVisible);
  _receiveButton->SetActive(look.ReceiveVisible);
  _gauge->SetFillAmount(look.Fill);
  _gaugeValueText->SetText(look.ProgressText);
}

// The row is taken by value so that the coroutine owns it across the await. The cell's own _data
// is neither read nor changed.
Task<Ref<Texture>> MissionCell::PreloadAsync(MissionCellModel data) const {
  // A reward that the masters lack fails this read alone, as its cell's picture does.
  const auto first = data.Rewards.FirstOrDefault();
  co_return first ? co_await _rewardIcon->PreloadAsync(first->ToReward()) : nullptr;
}

Task<> MissionCell::GoAsync() {
  // Copied before the first await, because UpdateData may replace _data meanwhile.
  const MissionCellModel data = _data;
  if (data.Category == MissionCategory::Chart && !data.IsPanelCompletion()) {
    // The grade that the mission belongs to is played from its own deck select.
    const auto grade =
        GradeMusicListMaster::FirstOrDefault([&](const auto& each) { return each->Mission() == data.DetailMaster; });
    if (grade) co_await Routes::GradeDeckSelect.OpenAsync(grade->Id);
    co_return;
  }
  // Only a mission with a command has a detail to open; a panel's row has no DetailMaster and
  // stops here.
  if (data.CommandId == 0 || !data.DetailMaster) co_return;
  // The popup expects mission data, so the context's music id is wrapped in a fresh response.
  const auto answer = New<Shared::MissionDetailStatusResponse>();
  answer->ChallengeMusicId = Context()->ChallengeMusicId;
  co_await ShowPopupAsync<MissionDetailPopup>(Ref<IMissionDetail>(data.DetailMaster), data.CurrentValue,
                                              Ref<IMissionData>(answer));
}

// Claims the row's reward, shows it, then updates the badge and the list. Row and context are held
// in locals, so later steps still concern the claimed row even if the cell is bound to another.
Task<> MissionCell::RequestReceiveAsync() {
  const MissionCellModel data = _data;
  const Ref<MissionCellContext> context = Context();
  auto service = ApiClient::Create<IMissionService>();
  // An answer that never came or could not be read may still have been paid: the list shows what the server holds.
  const auto readBack = [context] { return context->OnCompleted(); };
  // A panel is claimed by its own id and a mission by its master's id; PanelId is 0 on mission
  // rows.
  const Ref<Inventory> inventory = co_await (
      data.IsPanelCompletion() ? service.ReceivePanelRewardAsync.ReadingBack(readBack)(data.PanelId)
                               : service.ReceiveDetailRewardAsync.ReadingBack(readBack)(data.DetailMaster->Id));
  Player::UpdateInventory(inventory);
  // Only a mission's claim lowers the player's notification count, and not below 0.
  if (!data.IsPanelCompletion()) {
    if (Player::IsSignedIn()) {
      Player::UpdateNotifications(
          {{NotificationType::Mission,
            std::max(0, Player::Notifications().GetNotificationCount(NotificationType::Mission) - 1)}});
    }
  }
  if (const auto character = context->CharacterModule.Lock()) {
    character->TalkAsync(Live2DUIChatCategory::Mission, /*forcePlayNext=*/true).Forget();
  }
  co_await RewardListPopup::ShowAsync(GameText::AchievedRewards, "", ToRewards(data.Rewards));
  // Without an inventory in the answer there are no conversions to show.
  if (inventory) co_await ConvertedRewardsPopup::ShowAsync(inventory);
  // The badge drops by one at once, ahead of the reload that follows.
  context->OnAddCategoryBadge(data.Category, -1);
  co_await context->OnCompleted();
}

// Ids are padded to three digits, so season 7 gives grade_banner_007.jpg. Chart falls through to
// the ordinary banner when no season is in its term.
std::string MissionCategoryListCell::GetBannerImagePath(MissionCategory category) {
  if (category == MissionCategory::Chart) {
    if (const auto season = GradeSeasonMaster::FirstOrDefault([](const auto& s) { return s->IsValidTerm(); })) {
      return Format("ondemand/mission_banner/grade_banner/grade_banner_{0:000}.jpg", season->Id);
    }
  }
  return Format("ondemand/mission_banner/mission_banner_{0:000}.jpg", int(category));
}

Task<Ref<Texture>> MissionCategoryListCell::GetBannerImageAsync(MissionCategory category) {
  return LoadMasterTexture(GetBannerImagePath(category));
}

void MissionCategoryListCell::UpdateData(const MissionCategoryRow& row) {
  _currentCategory = row.Category;
  _badgeCount = row.BadgeCount;
  BindAsync(GetBannerImageAsync(row.Category), _banner).Forget();
  ShowBadge();
  // A banner bound after the choice was made missed UpdateCategory, so it reads the selection from
  // the context.
  if (Context() && Context()->Selected) UpdateCategory(*Context()->Selected);
}

void MissionCategoryListCell::UpdateCategory(MissionCategory selected) {
  _selectedFrame->SetActive(_currentCategory == selected);
}

// The list calls this on all its visible cells, and each one ignores other categories. The count
// may be negative.
void MissionCategoryListCell::AddBadge(MissionCategory category, int count) {
  if (category != _currentCategory) return;
  _badgeCount += count;
  ShowBadge();
}

void MissionCategoryListCell::SetBadge(MissionCategory category, int count) {
  if (category != _currentCategory) return;
  _badgeCount = count;
  ShowBadge();
}

// A category absent from the map gets 0, so the map must hold the counts of all categories and not
// just the changed ones.
void MissionCategoryListCell::SetBadges(const Map<MissionCategory, int>& badges) {
  _badgeCount = badges.GetValueOrDefault(_currentCategory);
  ShowBadge();
}

// The clamp is for display only; _badgeCount itself may fall below zero.
void MissionCategoryListCell::ShowBadge() { _numberBadge->SetUp(std::max(0, _badgeCount)); }

void MissionCategoryListView::OnChangeCategory(MissionCategory category) {
  // The context is set as well as the visible cells, for banners that are bound later.
  _context->Selected = category;
  for (const auto& cell : Views()) cell->UpdateCategory(category);
}

// Recounts each row from its old value and sets the list again at the current scroll position, so
// that it does not jump. Counts stop at 0: a row at 0 that gets -1 stays at 0.
void MissionCategoryListView::Rewrite(const std::function<int(const MissionCategoryRow&)>& count) {
  auto rows = DataList();
  for (auto& row : rows) row.BadgeCount = std::max(0, count(row));
  SetList(rows, GetContentPosition());
}

void MissionCategoryListView::OnAddBadgeCount(MissionCategory category, int count) {
  for (const auto& cell : Views()) cell->AddBadge(category, count);
  Rewrite([&](const auto& row) { return row.BadgeCount + (row.Category == category ? count : 0); });
}

void MissionCategoryListView::OnSetBadgeCount(MissionCategory category, int count) {
  for (const auto& cell : Views()) cell->SetBadge(category, count);
  Rewrite([&](const auto& row) { return row.Category == category ? count : row.BadgeCount; });
}

void MissionCategoryListView::OnSetBadges(const Map<MissionCategory, int>& badges) {
  for (const auto& cell : Views()) cell->SetBadges(badges);
  Rewrite([&](const auto& row) { return badges.GetValueOrDefault(row.Category); });
}

// An empty list gives index 0 and not -1.
void MissionCategoryListView::ScrollTopOrBottom(bool isLast) {
  ScrollTo(isLast ? std::max(0, DataList().Count() - 1) : 0, DefaultScrollSnapOptions);
}

void MissionCategoryListView::OnScroll(Vector2 value) {
  // The base handles the move first, so listeners get the position after it.
  Base::OnScroll(value);
  _onScroll.OnNext(GetScrollRect()->NormalizedPosition());
}

}  // namespace Game
