#pragma once

#include <optional>

#include "game/ui/sort_filter/sort_filter_model.h"
#include "shared/objects/user_profile.h"

namespace Game {

/// The tabs of the friend list, in order; each name is its tab's label.
ENUM(FriendFilterType, int, Friend = Displayed(0, "フレンドリスト"), Sent = Displayed(1, "申請中リスト"),
     Pending = Displayed(2, "承認待ちリスト"));

ENUM(FriendSortType, int, RegisterDate = Displayed(0, "登録順"), LastLoginDate = Displayed(1, "最終ログイン"),
     Level = Displayed(2, "ランク"));

/// How the friend list was last sorted. The tab part is overwritten by the tab on show at each opening.
class FriendListSaveData : public SortFilterSaveData<FriendListSaveData> {
 public:
  RECORD(FriendListSaveData, _sortFilterSetting);
};

/// The player's friends and requests both ways, one tab's worth shown at a time.
class FriendListModel : public SortFilterModel<Ref<Shared::FriendProfile>> {
 public:
  explicit FriendListModel(Array<Ref<Shared::FriendProfile>> friends,
                           Ref<FriendListSaveData> saveData = FriendListSaveData::Load());

  /// The tabs are one group without an "all": exactly one of them applies.
  Array<int> HasNotAllFilterIndexes() const override { return {0}; }
  bool IsFilterEnable() const override { return false; }

  /// Shows the tab's entries, keeping the sort; saves.
  void SelectFilterItem(FriendFilterType type);
  FriendFilterType SelectedFilter() const;
  /// The sort key and direction back to registration date, newest first, on the tab on show; saves.
  void ResetAll() override;
  /// The relation with that user is now `status`; without a value nothing changed. Saves and refreshes.
  void UpdateStatus(std::int64_t userId, std::optional<FriendStatus> status);
  /// The requests that wait for the player, whatever the tab.
  int PendingFriends() const;
};

}  // namespace Game
