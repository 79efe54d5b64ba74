/*
 * Holds the friend entries and decides which of them a tab shows and in what order. The
 * constructor hands the sort keys and the tab conditions to the base model; a change of tab, a
 * reset or a new status then goes through UpdateSetting. The tab on show has no field of its own
 * but is read back from the current setting.
 */
#include "game/friends/friend_list/friend_list_model.h"

#include "engine/serialization/record_definition.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/friends_texts.h"

namespace Game {

DEFINE_RECORD(FriendListSaveData);

namespace {

using Entry = Ref<Shared::FriendProfile>;

SortKey KeyOf(FriendSortType type, const Entry& entry) {
  switch (type) {
    case FriendSortType::LastLoginDate:
      return entry->Profile->LastLoginAt;
    case FriendSortType::Level:
      // A profile without a level gets key 0 instead of being dereferenced.
      return static_cast<int64_t>(entry->Profile->Level ? entry->Profile->Level->Value : 0);
    case FriendSortType::RegisterDate:
      break;
  }
  return entry->CreatedAt;
}

}  // namespace

FriendListModel::FriendListModel(Array<Entry> friends, Ref<FriendListSaveData> saveData) {
  const auto status = [](const Entry& entry) { return entry->Status; };
  // The conditions stand in the order of FriendFilterType, whose values are used as indexes into
  // them. The first one relies on the order of FriendStatus: what counts as a friend must be
  // declared after Pending.
  Initialize(std::move(friends), std::move(saveData), SortItem<Entry>::CreateItems<FriendSortType>(&KeyOf),
             {{{GameText::FriendList, [=](const Entry& e) { return status(e) > FriendStatus::Pending; }},
               {GameText::RequestingList, [=](const Entry& e) { return status(e) == FriendStatus::Sent; }},
               {GameText::PendingApprovalList,
                [=](const Entry& e) { return status(e) == FriendStatus::Pending; }}}});
}

void FriendListModel::SelectFilterItem(FriendFilterType type) {
  const auto setting = CurrentSetting();
  UpdateSetting(New<SortFilterSetting>(setting->SortType(), setting->SortDirection(),
                                       Choices{Set<int>{static_cast<int>(type)}}));
}

FriendFilterType FriendListModel::SelectedFilter() const {
  const Choices choices = CurrentSetting()->FilterValues();
  // A setting without a choice means tab 0, the friends; a choice of {2} gives Pending.
  const int tab = choices.Any() && !choices[0].IsEmpty() ? *choices[0].begin() : 0;
  return static_cast<FriendFilterType>(tab);
}

void FriendListModel::ResetAll() {
  UpdateSetting(New<SortFilterSetting>(static_cast<int>(FriendSortType::RegisterDate), SortDirection::Descending,
                                       Choices{Set<int>{static_cast<int>(SelectedFilter())}}));
}

void FriendListModel::UpdateStatus(std::int64_t userId, std::optional<FriendStatus> status) {
  if (!status) return;
  for (const Entry& entry : AllData()) {
    if (entry->Profile->Id == userId) entry->Status = *status;
  }
  // The setting is the same as before; passing it again makes listeners redraw, so an approved
  // request leaves the pending tab.
  UpdateSetting(CurrentSetting());
}

int FriendListModel::PendingFriends() const {
  return AllData().Count([](const Entry& entry) { return entry->Status == FriendStatus::Pending; });
}

}  // namespace Game
