/*
 * Checks which friends a tab lists, in what order, and how a changed status moves a row between
 * tabs. A sample of eight relations goes into a FriendListModel, and the ids it shows are read
 * back after a change of tab, sort or status. The fixture prepares save data first, since the sort
 * setting is stored there. The buttons that go with a status are checked apart, without a model.
 */
#include "game/friends/friend_list/friend_list_model.h"
#include "game/friends/friend_list/friend_list_views.h"
#include "gtest/gtest.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

using Entry = Ref<Shared::FriendProfile>;

// The three sort values are independent, so a sort by the wrong one shows in the ids: by latest
// login the four friends of the sample would stand 3, 1, 4, 2, by highest level 2, 4, 1, 3.
Entry Related(std::int64_t id, FriendStatus status, int createdDay, int level, int lastLoginDay) {
  const auto entry = New<Shared::FriendProfile>();
  entry->Profile = New<Shared::UserProfile>();
  entry->Profile->Id = id;
  entry->Profile->Level = Level::Create(level, 0);
  entry->Profile->LastLoginAt = DateTime(2024, 3, lastLoginDay);
  entry->CreatedAt = DateTime(2024, 2, createdDay);
  entry->Status = status;
  return entry;
}

Array<std::int64_t> Shown(const FriendListModel& model) {
  return model.CurrentFilteredData().Select([](const Entry& entry) { return entry->Profile->Id; });
}

/// Friends 1 to 4 (3 and 4 registered the same day, 2 the favourite), 5 asked, 6 and 7 asking, 8 a stale entry.
Ref<FriendListModel> Sample() {
  return New<FriendListModel>(Array<Entry>{Related(1, FriendStatus::Friend, 1, 20, 5), Related(2, FriendStatus::FavoriteFriend, 2, 40, 1),
                          Related(3, FriendStatus::Friend, 3, 10, 9), Related(4, FriendStatus::Friend, 3, 30, 2),
                          Related(5, FriendStatus::Sent, 4, 5, 3), Related(6, FriendStatus::Pending, 5, 5, 3),
                          Related(7, FriendStatus::Pending, 6, 5, 3), Related(8, FriendStatus::None, 7, 5, 3)},
                         New<FriendListSaveData>());
}

/// The sort is saved as the game saves it, on a phone of the test's own.
class FriendListTest : public testing::Test {
 protected:
  void SetUp() override { SetUpSaveData(); }
  Engine::TestDevice _device;
};

TEST_F(FriendListTest, EachTabShowsItsStatusesInTheChosenOrderKeepingTiesAsListed) {
  const Ref<FriendListModel> model = Sample();
  model->SelectFilterItem(FriendFilterType::Friend);
  EXPECT_EQ(Shown(*model), (Array<std::int64_t>{3, 4, 2, 1}));  // newest first; 3 and 4 keep the server's order
  model->ToggleSortDirection();
  // Turning the direction is not a reversal of the list: that would give 1, 2, 4, 3, but 3 and 4
  // share a day and stay as listed.
  EXPECT_EQ(Shown(*model), (Array<std::int64_t>{1, 2, 3, 4}));
  const auto byLevel = New<SortFilterSetting>(static_cast<int>(FriendSortType::Level), SortDirection::Descending,
                                              SortFilterSetting::Choices{{0}});
  model->UpdateSetting(byLevel);
  // Levels 40, 30, 20 and 10.
  EXPECT_EQ(Shown(*model), (Array<std::int64_t>{2, 4, 1, 3}));

  // The reset goes back to the registration date, newest first, and stays on the tab on show.
  model->SelectFilterItem(FriendFilterType::Pending);
  model->ResetAll();
  EXPECT_EQ(model->SelectedFilter(), FriendFilterType::Pending);
  EXPECT_EQ(Shown(*model), (Array<std::int64_t>{7, 6}));
  model->SelectFilterItem(FriendFilterType::Sent);
  EXPECT_EQ(Shown(*model), (Array<std::int64_t>{5}));
  // The count covers the whole list, not the tab on show, which is Sent here.
  EXPECT_EQ(model->PendingFriends(), 2);
}

TEST_F(FriendListTest, AnActionsResultMovesTheRowAndNoResultChangesNothing) {
  const Ref<FriendListModel> model = Sample();
  model->SelectFilterItem(FriendFilterType::Pending);
  model->UpdateStatus(6, FriendStatus::Friend);
  EXPECT_EQ(Shown(*model), (Array<std::int64_t>{7}));
  EXPECT_EQ(model->PendingFriends(), 1);
  model->UpdateStatus(7, std::nullopt);  // a declined confirmation, or a refusal that leaves things as they were
  EXPECT_EQ(Shown(*model), (Array<std::int64_t>{7}));
  // None is a result, unlike an absent one: the row leaves the tab.
  model->UpdateStatus(7, FriendStatus::None);
  EXPECT_TRUE(Shown(*model).IsEmpty());
  model->SelectFilterItem(FriendFilterType::Friend);
  // 6 is now a friend and was created on day 5, later than 3 and 4 on day 3, so it leads.
  EXPECT_EQ(Shown(*model), (Array<std::int64_t>{6, 3, 4, 2, 1}));
}

TEST(FriendButtonsTest, TheButtonsFollowTheRelation) {
  using Type = FriendButtonType;
  EXPECT_EQ(FriendButtonBase::ButtonsOf(FriendStatus::None), (Array<Type>{Type::Request}));
  EXPECT_EQ(FriendButtonBase::ButtonsOf(FriendStatus::Sent), (Array<Type>{Type::Cancel}));
  EXPECT_EQ(FriendButtonBase::ButtonsOf(FriendStatus::Pending), (Array<Type>{Type::Deny, Type::Approve}));
  EXPECT_EQ(FriendButtonBase::ButtonsOf(FriendStatus::FavoriteFriend),
            (Array<Type>{Type::Club, Type::Release, Type::RemoveFavorite}));
  // A number without buttons of its own gives an empty list, not an error.
  EXPECT_TRUE(FriendButtonBase::ButtonsOf(static_cast<FriendStatus>(9)).IsEmpty());
}

}  // namespace
}  // namespace Game
