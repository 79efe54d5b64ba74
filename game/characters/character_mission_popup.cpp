/*
 * Lists a character's open missions, lets the player claim their rewards singly or all together,
 * and shows how far her dig rank rose. GetData turns the server's statuses into ordered rows and
 * Show rebuilds the cells from them. A claim sends its request, applies the inventory it brought,
 * shows the rise and then loads the rows anew. ShowAsync must store the character id first,
 * because the refresh and the claim of everything read it later.
 */
#include "game/characters/character_mission_popup.h"

#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/routes/missions.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/missions/achievement_master.h"
#include "game/masters/text/characters_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/stock/use_item_views.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

REGISTER(CharacterMissionCell, _rewardIcon, _description, _gauge, _button, _receiveButton);
REGISTER(CharacterMissionPopup, _cellBase, _missionCellListView, _emptyView, _allReceiveButton);
REGISTER(DigRankRewardPopup, _characterIcon, _characterText, _rewardText);

namespace {

/// Applies what a claim brought, then tells how far her rank rose.
Task<> ShowRiseAsync(int characterId, Ref<Inventory> changes) {
  // The rank has to be read on both sides of the update, as the rise is their difference: 12
  // before and 15 after gives 3.
  const int before = Player::Cards().GetCharacterRank(characterId);
  Player::UpdateInventory(std::move(changes));
  const int after = Player::Cards().GetCharacterRank(characterId);
  co_await ShowPopupAsync<DigRankRewardPopup>(characterId, after - before);
}

}  // namespace

bool CharacterMissionRow::IsClaimable() const {
  // Goes by the count and not by JustComplete: with a goal of 10, a value of 10 or 12 is claimable
  // until the state is Completed.
  return Status->Value >= Master->ConditionValue() && Status->State != AchieveState::Completed;
}

void CharacterMissionCell::UpdateData(const CharacterMissionRow& row) {
  // The icon loads in the background, so the rest of the cell is filled without waiting for it.
  _rewardIcon->SetIconAsync(row.Master->CreateDigRankReward()).Forget();
  _description->SetText(row.Master->Title);
  _gauge->SetData(row.Status->Value, row.Master->ConditionValue(), true, 1);
  // Both buttons hang on the same test with opposite signs, so exactly one of them is active.
  _button->SetActive(!row.IsClaimable());
  _receiveButton->SetActive(row.IsClaimable());
}

Observable<> CharacterMissionCell::OnReceive() const { return AddSE(_receiveButton->OnClick()); }
Observable<> CharacterMissionCell::OnDetail() const { return AddSE(_button->OnClick()); }

Task<Array<CharacterMissionRow>> CharacterMissionPopup::GetData(int characterId) {
  const auto statuses = co_await ApiClient::Create<IMissionService>().GetCharacterMissionStatusAsync(characterId);
  // Two lists keep the answer's order within each group. For A in progress, B just complete and C
  // in progress, the result is B, A, C.
  Array<CharacterMissionRow> waiting, others;
  for (const auto& [id, status] : statuses) {
    // A mission that the master data does not know, as only a damaged answer names, has nothing to show.
    const auto mission = CharacterMissionMaster::GetOrDefault(id);
    if (!mission || status->State == AchieveState::Completed) continue;
    (status->State == AchieveState::JustComplete ? waiting : others).Add({mission, status});
  }
  waiting.AddRange(others);
  co_return waiting;
}

Task<int> CharacterMissionPopup::WaitingRewardCountAsync(int characterId) {
  // One answer holds the counts of many characters by id; one without an entry gets the default
  // count.
  const Map<int, int> badges = co_await ApiClient::Create<IMissionService>().GetCharacterMissionNotRewardBadgesAsync();
  co_return badges.GetValueOrDefault(characterId);
}

Task<> CharacterMissionPopup::ShowUntilClosedAsync(int characterId) {
  return ShowPopupAsync<CharacterMissionPopup>(characterId);
}

Task<> CharacterMissionPopup::ShowAsync(int characterId) {
  _characterId = characterId;
  SetTitle(GameText::CharacterMission);
  // The template stays hidden; Show copies it and activates the copies.
  _cellBase->SetActive(false);
  // Subscribed here and not in Show, which runs again on each refresh and would add another
  // subscription every time.
  AddSE(_allReceiveButton->OnClick()).Subscribe(this, [this] { return ClaimAllAsync(); });
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
  // The rows are requested only after the base has shown the popup, so opening does not wait for
  // this answer.
  Show(co_await GetData(characterId));
}

void CharacterMissionPopup::Show(const Array<CharacterMissionRow>& rows) {
  // Show also serves refreshes, so the former cells go first. Without the Clear, the array would
  // still hold destroyed cells and the next call would destroy them again.
  for (const auto& cell : _cells) cell->DestroyObject();
  _cells.Clear();
  for (const CharacterMissionRow& row : rows) {
    const auto cell = _cells.Add(Instantiate(_cellBase, _missionCellListView));
    cell->SetActive(true);
    cell->UpdateData(row);
    // Both handlers capture copies, because `row` refers into `rows`, which is gone by the time
    // the player taps.
    cell->OnReceive().Subscribe(cell, [this, mission = row.Master] { return ClaimAsync(mission); });
    cell->OnDetail().Subscribe(cell, [row] {
      return Routes::MissionDetail.OpenAsync(Ref<IMissionDetail>(row.Master), row.Status->Value, Ref<IMissionData>());
    });
  }
  _emptyView->SetActive(rows.IsEmpty());
  // One waiting reward is enough to enable the button; an empty list disables it.
  _allReceiveButton->SetInteractable(
      rows.Any([](const auto& row) { return row.Status->State == AchieveState::JustComplete; }));
}

/// Also after a claim that failed: an answer that never came or could not be read may still have been paid, and the
/// list then shows what the server holds rather than offer the claim again.
Task<> CharacterMissionPopup::RefreshAsync() { Show(co_await GetData(_characterId)); }

Task<> CharacterMissionPopup::ClaimAllAsync() {
  // The refresh passed here covers a claim that failed; the lines below run once the claim has
  // been answered.
  const auto claim = co_await ApiClient::Create<IMissionService>().ReceiveAllCharacterMissionRewardAsync.ReadingBack(
      [this] { return RefreshAsync(); })(_characterId);
  // The rise comes before the refresh, so the list is loaded anew only after that popup's task has
  // ended.
  co_await ShowRiseAsync(_characterId, claim->Inventory);
  co_await RefreshAsync();
}

Task<> CharacterMissionPopup::ClaimAsync(Ref<CharacterMissionMaster> mission) {
  // The rank is read under the id that the character's master row reports, not directly under the
  // number stored in the mission.
  const int characterId = CharacterMaster::Get(mission->CharacterId)->CharacterId();
  // A single claim answers with the inventory itself, while the claim of everything carries it in
  // a field.
  const auto claim = co_await ApiClient::Create<IMissionService>().ReceiveCharacterMissionRewardAsync.ReadingBack(
      [this] { return RefreshAsync(); })(mission->Id);
  co_await ShowRiseAsync(characterId, claim);
  co_await RefreshAsync();
}

Task<> DigRankRewardPopup::ShowAsync(int characterId, int increase) {
  SetTitle(GameText::AchievedRewards);
  // The inventory is already applied here, so this is the new rank and the old one is worked out
  // backwards: rank 15 with an increase of 3 prints 12 and then 15.
  const int rank = Player::Cards().GetCharacterRank(characterId);
  _characterText->SetText(GameText::RisingDigRank.Format(CharacterMaster::Get(characterId)->FirstName));
  _rewardText->SetText(Format("【{0}】{1}【{2}】", rank - increase, GameText::LeftArrowSymbol, rank));
  // Awaited before the base shows the popup, so it does not open while the icon is still loading.
  co_await BindAsync(Pumice::ADV::ADVFolderPath::GetCharacterIconPath(characterId), _characterIcon);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
