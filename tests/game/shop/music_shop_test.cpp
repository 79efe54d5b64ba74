/*
 * Tests the music shop's song filters and its record of songs already seen. A helper builds the
 * shop model from the owned songs, the wishes and a flag that says whether the shop is the
 * player's own. The filters are checked twice, through the songs the list view returns and through
 * the save data, which is loaded afresh for each check. The player data is shared static state,
 * set by the fixture and cleared when it ends.
 */
#include "engine/serialization/json.h"
#include "game/app/player_updates.h"
#include "game/app/save_data/music_shop_save_data.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/music/music_master.h"
#include "game/masters/story/episode_master.h"
#include "game/shop/music/music_shop_views.h"
#include "shared/services/music_service.h"
#include "shared/services/user_response.h"
#include "tests/support/masters.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

/// Songs of each kind; the player owns 3, and a friend owns 4.
class MusicShopRules : public MasterTest {
 protected:
  MusicShopRules() {
    // The save data has to be set up before the tests, since the filter switches and the seen
    // songs are read back from it.
    SetUpSaveData();
    Fill<EpisodeMaster>("Category Id", "");
    Fill<QuestBlockMaster>("Id", "");
    Fill<MusicMaster>("Id Name Category IsHidden",
                      R"([1, "lesson", "Cover", false], [3, "c3", "Cover", false], [4, "c4", "Cover", false],
                         [5, "g5", "Game", false], [6, "c6", "Cover", true], [7, "o7", "Original", false])");
    Player::SetData(JsonSerializer::Deserialize<Ref<UserResponse>>(R"({"Inventory": {"Musics": [3]}})"));
  }
  ~MusicShopRules() override { Player::SetData(nullptr); }

  TestDevice _device;  // Its own preference store.

  static Ref<MusicShopModel> Shop(Array<int> owned, Array<int> wishes, bool isMe) {
    const auto data = New<MusicOwnedResponse>();
    data->MusicIds = std::move(owned);
    data->Wishlists = std::move(wishes);
    return New<MusicShopModel>(*data, isMe);
  }
  // Reduces the shown songs to their ids. The wish list is a separate argument and is not taken
  // from the model.
  static Array<int> Shown(MusicCategory category, const MusicShopModel& model, Array<int> wishList = {}) {
    return MasterTest::Ids(MusicShopListView::ShownSongs(category, model, wishList));
  }
};

TEST_F(MusicShopRules, TheFiltersKeepTheirSongsAndTheirSettings) {
  const auto shop = Shop({3}, {4}, true);
  // Neither the lesson nor a hidden song is sold.
  EXPECT_EQ(Shown(MusicCategory::Cover, *shop), (Array<int>{3, 4}));
  EXPECT_EQ(Shown(MusicCategory::Game, *shop), (Array<int>{5}));
  shop->SetNotOwnedOnly(true);
  // Song 3 is owned and drops out, which leaves 4.
  EXPECT_EQ(Shown(MusicCategory::Cover, *shop), (Array<int>{4}));
  // The wish filter tests the list as it was when switched on.
  shop->SetNotOwnedOnly(false);
  shop->SetWishlistOnly(true);
  EXPECT_EQ(Shown(MusicCategory::Cover, *shop, {4}), (Array<int>{4}));
  // The model was built with 4 among its wishes, yet an empty list argument shows nothing: the
  // argument decides, not the model.
  EXPECT_EQ(Shown(MusicCategory::Cover, *shop, {}), (Array<int>{}));
  EXPECT_TRUE(MusicShopSaveData::Load()->WishlistOnly);
  // Switching a filter off is saved as well, so the earlier true does not come back on the next
  // load.
  EXPECT_FALSE(MusicShopSaveData::Load()->NotOwnedOnly);
}

TEST_F(MusicShopRules, OnlyThePlayersOwnShopMarksSongsSeen) {
  const auto songs = MusicMaster::Where([](const auto& music) { return music->Id == 4 || music->Id == 5; });
  EXPECT_TRUE(MusicShopSaveData::Load()->AnyUnchecked());
  // A friend's shop must leave the player's own record alone, so the songs stay unchecked.
  Shop({4}, {}, false)->SetChecked(songs);
  EXPECT_TRUE(MusicShopSaveData::Load()->AnyUnchecked());
  Shop({3}, {}, true)->SetChecked(songs);
  // Marking 4 and 5 is enough. Songs 1, 3, 6 and 7 were not marked, so they do not count as
  // unchecked.
  EXPECT_FALSE(MusicShopSaveData::Load()->AnyUnchecked());
}

}  // namespace
}  // namespace Game
