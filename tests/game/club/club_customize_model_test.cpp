/*
 * Checks which club items the customise grid offers for a chosen spot, with and without a level
 * filter, and how a keyword narrows them. The fixture loads spots, item levels and three items,
 * then hands the player each item at level 1. The tests choose a spot on ClubCustomizeModel, read
 * the listing through Listed, and compare it with the upgrade button's own answer from CanUpgrade.
 */
#include "engine/serialization/json.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/club/customise/club_customize_model.h"
#include "game/club/items/club_upgrade_item_presenter.h"
#include "shared/services/user_response.h"
#include "tests/support/rule_tables.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

/// The player holds a left-disk item that can still be raised, another of one level only, and a single-level floor.
class ClubCustomizeModelTest : public RuleTablesTest {
 protected:
  void SetUp() override {
    RuleTablesTest::SetUp();
    SetUpSaveData();
    ClubItemSpotMaster::Table().LoadJson(R"([{"Id": 11, "Name": "背景", "Catgory": "Club"},
        {"Id": 22, "Name": "ディスク（左）", "Catgory": "DJ"}, {"Id": 23, "Name": "ディスク（右）", "Catgory": "DJ"}])");
    ClubItemCategoryMaster::Table().LoadJson(R"([{"Id": 1, "Name": "ベーシック"}])");
    // Detail 1 has levels 1 and 2, detail 3 only level 1. Held at level 1, item 101 can therefore
    // be raised once, while 102 and 111 are already at their top.
    ClubItemDetailMaster::Table().LoadJson(R"([{"Id": 1, "Level": 1}, {"Id": 1, "Level": 2}, {"Id": 3, "Level": 1}])");
    ClubItemMaster::Table().LoadJson(R"([
        {"Id": 101, "SpotPrimaryKey": 22, "DetailId": 1, "CategoryPrimaryKey": 1, "EndDate": "2999-01-01",
         "Name": "ベーシックディスク", "Description": "回しやすい", "SearchWords": "Basic"},
        {"Id": 102, "SpotPrimaryKey": 22, "DetailId": 3, "CategoryPrimaryKey": 1, "EndDate": "2999-01-01",
         "Name": "ルミナスディスク", "Description": "光る", "SearchWords": "Luminous"},
        {"Id": 111, "SpotPrimaryKey": 11, "DetailId": 3, "CategoryPrimaryKey": 1, "EndDate": "2999-01-01",
         "Name": "ベーシックフロア", "Description": "夜のフロア", "SearchWords": "Basic"}])");
    Player::SetData(JsonSerializer::Deserialize<Ref<UserResponse>>(
        R"({"Profile": {"Id": 5, "Level": {"Value": 3}}, "Inventory": {}, "MainDeckId": 1})"));
    for (const int id : {101, 102, 111}) {
      const auto item = New<ClubItem>();
      item->Id = id;
      item->Level = 1;
      Player::UpdateClubItems({{id, item}});
    }
  }
  void TearDown() override {
    // The player record is dropped before the base class tears down, the reverse of the order in
    // SetUp.
    Player::SetData(nullptr);
    RuleTablesTest::TearDown();
  }

  static Array<int> Listed(const ClubCustomizeModel& model) {
    return model.SpotItems().Select([](const Ref<ClubItem>& item) { return item->Id; });
  }

  TestDevice _device;
};

TEST_F(ClubCustomizeModelTest, TheUpgradeSceneOffersOnlyItemsWithANextLevelEachUnderItsOwnSpot) {
  // A disk item can stand on either disk, but its button is its own spot's.
  EXPECT_TRUE(ClubUpgradeItemListView::CanUpgrade(ClubItemSpotMaster::Get(22)));
  // Spot 23 has no item of its own, so its button stays off even though the grid below lists disk
  // 101 for it.
  EXPECT_FALSE(ClubUpgradeItemListView::CanUpgrade(ClubItemSpotMaster::Get(23)));
  EXPECT_FALSE(ClubUpgradeItemListView::CanUpgrade(ClubItemSpotMaster::Get(11)));

  // The predicate is the upgrade scene's filter. It leaves out 102 on the disks and 111 on the
  // floor.
  ClubCustomizeModel model([](const ClubItem& item) { return item.HasNextLevel(); });
  model.SelectedSpot.SetValue(ClubItemSpotMaster::Get(23));
  EXPECT_EQ(Listed(model), (Array{101}));
  model.SelectedSpot.SetValue(ClubItemSpotMaster::Get(11));
  EXPECT_TRUE(Listed(model).IsEmpty());

  // The grid keeps what it took, so an item raised to its top stays.
  Player::Wallet().ClubItems()[101]->Level = 2;
  // Item 101 is now at level 2 and would fail the predicate if it were asked again. Choosing the
  // spot anew must still list it, while CanUpgrade looks at the present level and says no.
  model.SelectedSpot.SetValue(ClubItemSpotMaster::Get(22));
  EXPECT_EQ(Listed(model), (Array{101}));
  EXPECT_FALSE(ClubUpgradeItemListView::CanUpgrade(ClubItemSpotMaster::Get(22)));
}

TEST_F(ClubCustomizeModelTest, AKeywordKeepsItemsWhoseNameDescriptionOrSearchWordsHoldItInTheSameCase) {
  ClubCustomizeModel model;
  // An empty keyword lets everything on the spot through. "ディスク" is found in both names, "回しやすい"
  // only in a description and "Luminous" only in search words; on spot 11 that last one finds
  // nothing, as 102 is not listed there.
  const struct {
    int Spot;
    std::string Keyword;
    Array<int> Listed;
  } cases[] = {
      {22, "", {101, 102}},      {22, "Luminous", {102}}, {22, "luminous", {}}, {22, "ディスク", {101, 102}},
      {22, "回しやすい", {101}}, {11, "夜の", {111}},     {11, "Basic", {111}}, {11, "Luminous", {}},
  };
  for (const auto& each : cases) {
    model.SelectedSpot.SetValue(ClubItemSpotMaster::Get(each.Spot));
    model.Search(each.Keyword);
    // Sorted by id before comparing, so the test does not depend on the grid's own order.
    auto listed = Listed(model);
    EXPECT_EQ(listed.OrderBy([](int id) { return id; }), each.Listed) << each.Keyword;
  }
  // The last case left "Luminous" as the keyword, so an empty one here shows that the reset
  // cleared it.
  model.ResetAll();
  EXPECT_TRUE(model.SearchKeyword().empty());
}

}  // namespace
}  // namespace Game
