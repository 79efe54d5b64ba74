/*
 * Checks the rules that master rows work out from the signed-in player: conditions, chapter lists,
 * stocks for a cost, visible songs and ratings. The fixture signs in one player whose levels,
 * stocks, clears and episodes every test shares. Each test then fills only the tables its rule
 * reads, so the expected figures come from that record and those few rows together.
 */
#include "engine/core/format.h"
#include "engine/serialization/json.h"
#include "engine/serialization/message_pack.h"
#include "game/app/player_updates.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/common/condition_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/music/rating_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "shared/services/user_response.h"
#include "tests/support/canned_server.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

/// The members of master rows that read the signed-in player.
class MasterPlayerRules : public MasterTest {
 protected:
  MasterPlayerRules() {
    FillCards();
    // Unknown members are rejected, so a misspelt name in this record fails loudly instead of
    // leaving a value at its default.
    Player::SetData(JsonSerializer::Deserialize<Ref<UserResponse>>(R"({
        "Profile": {"Level": {"Value": 10}}, "UnitLevels": {"1": {"Value": 3}},
        "Inventory": {"Stocks": {"1": 1, "2": 10, "3": 100, "4": 1000}, "Musics": [3], "ClubItems": {"5": {"Level": 2}},
                      "BonusDigRankLevel": {"21": 6}},
        "ChartClearInfos": {"11": {"SoloScore": 950, "ClearRank": 1}},
        "Episodes": [{"Category": "Unit", "Id": 1, "Status": 2}, {"Category": "Unit", "Id": 3, "Status": 2}]})",
                                                                   JsonSerializer::UnknownMembers::Reject));
  }
  ~MasterPlayerRules() override { Player::SetData(nullptr); }
};

TEST_F(MasterPlayerRules, ConditionsReadThePlayer) {
  using enum ConditionCategory;
  const struct {
    ConditionCategory Category;
    // Each pair sits on either side of a limit: the player is level 10, unit 1 is level 3 and club
    // item 5 is level 2. A unit without a record fails even when level 0 is asked, as {2, 0}
    // shows. Event points are compared with the 50 passed to IsSatisfied, not with the record.
    Array<int> Met, Unmet;
  } cases[] = {
      {UserLevel, {10}, {11}},
      {UnitLevel, {1, 3}, {1, 4}},
      {UnitLevel, {0}, {1}},
      {UnitLevel, {1, 0}, {2, 0}},
      {ConditionCategory::ClubItem, {5, 2}, {6, 1}},
      {Story, {1, 1}, {1, 2}},
      {EventPoint, {0, 50}, {0, 51}},
      {CharacterRank, {12, 6}, {12, 7}},
  };
  const auto condition = New<ConditionMaster>();
  for (const auto& test : cases) {
    condition->Category = test.Category;
    condition->Value = test.Met;
    EXPECT_TRUE(condition->IsSatisfied(50)) << ToString(test.Category);
    condition->Value = test.Unmet;
    EXPECT_FALSE(condition->IsSatisfied(50)) << ToString(test.Category);
  }
  // Reads the values that the loop left behind, the unmet ones of its last case, so reordering the
  // cases changes this text.
  EXPECT_EQ(condition->Expression(), "Bel Utaのディグランクが7以上");

  Player::SetData(nullptr);
  // Without a signed-in player a condition counts as unmet, and asking must not fail.
  EXPECT_FALSE(New<ConditionMaster>()->IsSatisfied(0));
}

TEST_F(MasterPlayerRules, AChapterListShowsWhatWasReachedAndThenOneLockedChapter) {
  // Rows are given in reverse to show that the list is put in order and does not follow the table.
  Fill<UnitEpisodeMaster>("Id ChapterNumber", "[4, 4], [3, 3], [2, 2], [1, 1]");
  Fill<EpisodeMaster>("Category Id Conditions",
                      R"(["Unit", 1], ["Unit", 2, [1]], ["Unit", 3], ["Unit", 4, [1]], ["Card", 1])");
  Fill<ConditionMaster>("Id Category Value", R"([1, "EventPoint", [0, 100]])");
  const auto shownAt = [](int points) {
    const auto list = EpisodeMaster::GetEventEpisodes(UnitEpisodeMaster::GetList(), points);
    return Join(" ", list.Shown.Select(
                         [](const auto& entry) { return Format("{0}:{1}", entry->Master->GetId(), entry->Status); }));
  };

  // Chapter 2 needs 100 points, so at 99 it is the one locked chapter shown and the list ends
  // there, leaving out chapter 3 although the player's record holds it. At 100 the same condition
  // opens chapters 2 and 4.
  EXPECT_EQ(shownAt(99), "1:ReadCompleted 2:Locked");
  EXPECT_EQ(shownAt(100), "1:ReadCompleted 2:Unlocked 4:Unlocked 3:Locked");
  EXPECT_FALSE(HasNewEpisode(UnitEpisodeMaster::GetList(), 99));
  EXPECT_TRUE(HasNewEpisode(UnitEpisodeMaster::GetList(), 100));
  EXPECT_FALSE(HasNewEpisode({CardMaster::Get(1)}));
}

TEST_F(MasterPlayerRules, ACostDrawsOnItsSubstitutesAndThisPlatformsDiamonds) {
  Fill<StockMaster>("Id", "[1], [2]");
  const auto available = [](const auto& stock) { return stock->GetStockNumOnConsume(); };
  // Stock 2 counts its own 10 and the 1000 of stock 4, but not the 100 of stock 3, which belongs
  // to another platform.
  EXPECT_EQ(StockMaster::Select(available), (Array<int>{1, 1010}));

  Fill<NextConsumeStockMaster>("Stock NextStocks", "[1, [2]], [2, [3]]");
  // Stock 1 now adds all that stock 2 can draw on, 1 + 1010. Naming stock 3 as a substitute for 2
  // still adds nothing.
  EXPECT_EQ(StockMaster::Select(available), (Array<int>{1011, 1010}));
}

TEST_F(MasterPlayerRules, OnlyOwnersSeeASongBeforeItsUnlockDate) {
  Fill<MusicMaster>("Id UnlockDate IsHidden",
                    R"([2, "2030-02-01"], [3, "2030-02-01"], [4, "2030-01-10 12:00"], [5, "2020-01-01", true])");
  // Song 3 is shown before its date because the player owns it, and song 4 because its date has
  // come. Song 5 has long been open but is marked hidden.
  EXPECT_EQ(Ids(MusicMaster::Where([](const auto& music) { return MusicRules::CanShow(*music); })), (Array<int>{3, 4}));
}

TEST_F(MasterPlayerRules, ATotalRatingJoinsTheOpenMonthWithTheServersClosedOnes) {
  Fill<MusicMaster>("Id", "[1]");
  Fill<ChartMaster>("Id Music", "[11, 1]");
  Fill<RatingMusicMaster>("Id Rating Music", "[1, 2, 1]");
  Fill<RatingMaster>(
      "Id StartDate EndDate",
      R"([1], [2], [3, "2029-12-01", "2030-01-10 12:00"], [4, "2029-11-01", "2029-12-01"], [5, "2030-02-01"])");

  CannedServer server;
  // The server answers for period 3 alone, which leaves period 4 to be filled in as empty.
  server.Answer("ILiveService/GetRatingAsync", RatingDetail{{3, {{11, 401}}}});

  const auto details = RatingMaster::Get(1)->GetRatingDetailsAsync().Result();
  // Period 2 is still open, so its 10 comes from the player's own score of 950, while closed
  // period 3 turns the server's 401 into 5. Period 5 has not begun and is left out, as is rating
  // 1, the one being asked.
  EXPECT_EQ(details, (RatingDetail{{2, {{11, 10}}}, {3, {{11, 5}}}, {4, {}}}));
  EXPECT_EQ(RatingMaster::GetCurrentRatingDetails(), (RatingDetail{{1, {}}, {2, {{11, 10}}}}));
}

}  // namespace
}  // namespace Game
