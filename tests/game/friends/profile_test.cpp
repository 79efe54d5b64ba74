/*
 * Checks the figures behind the profile popups: clears per difficulty, the best-rated songs and
 * the ranks at which a limit changes. The fixture fills songs and charts, and the tests pass in
 * clear records keyed by chart id, so a record reaches its song and difficulty through the chart
 * table. Filling a table again replaces its rows, which the later steps rely on.
 */
#include "game/friends/profile/profile_popups.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class ProfileRecordsTest : public MasterTest {
 protected:
  /// Song 1 is the lesson song. Songs 2 and 3 have a chart of each difficulty: 21 to 24 and 31 to 34.
  ProfileRecordsTest() {
    Fill<MusicMaster>("Id", "[1], [2], [3]");
    Fill<ChartMaster>("Id Music Difficulty",
                      R"([11, 1, "Easy"], [21, 2, "Easy"], [22, 2, "Normal"], [23, 2, "Hard"], [24, 2, "Expert"],
                         [31, 3, "Easy"], [32, 3, "Normal"], [33, 3, "Hard"], [34, 3, "Expert"])");
  }

  static Ref<ClearInfo> Clear(ClearRank rank, int score = 0, bool simple = false) {
    const auto info = New<ClearInfo>();
    info->ClearRank = rank;
    info->SoloScore = score;
    info->SimpleFullCombo = simple;
    return info;
  }
  // An absent result reads as "none" and a present but empty one as an empty text, so the two stay
  // apart.
  static std::string Counted(const std::optional<ClearCounts>& counts) {
    if (!counts) return "none";
    return Join(" ", counts->Entries().Select([](const auto& entry) {
      return Format("{0}:{1}", ToString(entry.Key), entry.Value);
    }));
  }
};

TEST_F(ProfileRecordsTest, TheSummaryCountsEveryClearAndTheDetailOnlyTheBestRankOfEach) {
  const Map<int, Ref<ClearInfo>> infos{
      {21, Clear(ClearRank::Normal)},           {22, Clear(ClearRank::AssistFullCombo)},
      {23, Clear(ClearRank::PerfectFullCombo)}, {31, Clear(ClearRank::FullCombo, 0, true)},
      {32, Clear(ClearRank::NotClear)},         {99, Clear(ClearRank::PerfectFullCombo)},  // a chart no one knows
  };
  // A full combo of part of a chart counts as a clear only.
  EXPECT_EQ(Counted(ClearCountView::CalcClearCounts(infos, &ClearCountView::IsCleared)), "Easy:2 Normal:1 Hard:1");
  // 31 is a full combo of a part, so Easy is missing here although the chart counted as cleared
  // above.
  EXPECT_EQ(Counted(ClearCountView::CalcClearCounts(infos, &ClearCountView::IsFullCombo)), "Normal:1 Hard:1");
  EXPECT_EQ(Counted(ClearCountView::CalcClearCounts({}, &ClearCountView::IsCleared)), "none");

  const auto rank = [&](ClearRank rank) { return Counted(ClearCountDetailPopUp::CountsOfRank(infos, rank)); };
  // 31 shows up under none of the ranks asked for: as Normal it would make this Easy:2, and as
  // FullCombo it would add an Easy to the next line.
  EXPECT_EQ(rank(ClearRank::Normal), "Easy:1");
  EXPECT_EQ(rank(ClearRank::FullCombo), "Normal:1");  // the assisted one
  EXPECT_EQ(rank(ClearRank::GreatFullCombo), "");
  EXPECT_EQ(rank(ClearRank::PerfectFullCombo), "Hard:1");
}

TEST_F(ProfileRecordsTest, TheRatingListsEachSongsBestScoredClearOfTheThirtyBest) {
  const Map<int, Ref<ClearInfo>> infos{
      {11, Clear(ClearRank::Normal, 990'000)},  // the lesson
      {21, Clear(ClearRank::Normal, 50'000)},   {22, Clear(ClearRank::FullCombo, 50'001)},
      {23, Clear(ClearRank::NotClear, 999'000)}, {31, Clear(ClearRank::Normal, 1'000'000)},
      {32, Clear(ClearRank::Normal, 0)},        {77, Clear(ClearRank::Normal, 800'000)},  // a chart no one knows
  };
  const auto models = UserRatingPopUp::Models(infos);
  ASSERT_EQ(models.Count(), 2);
  // 31 leads with 1,000,000 points; 32 is of the same song and gives no row of its own.
  EXPECT_EQ(models[0].Chart->Id, 31);
  EXPECT_EQ(models[0].Rating, 20);
  // The two cleared charts of song 2 compete, and 22 wins by one point, 50,001 to 50,000. Chart 23
  // has a far higher score but was not cleared.
  EXPECT_EQ(models[1].Chart->Id, 22);
  EXPECT_EQ(models[1].Rating, 2);

  Array<std::string> songs;
  Array<std::string> charts;
  for (int song = 1; song <= 40; ++song) {
    songs.Add(Format("[{0}]", 100 + song));
    charts.Add(Format("[{0}, {1}, \"Easy\"]", 1000 + song, 100 + song));
  }
  Fill<MusicMaster>("Id", Join(", ", songs));
  Fill<ChartMaster>("Id Music Difficulty", Join(", ", charts));
  auto many = Map<int, Ref<ClearInfo>>::Empty();
  // One clear for each of the forty songs, scoring 1,000 to 40,000, so the thirty best are songs
  // 40 down to 11.
  for (int song = 1; song <= 40; ++song) many.Add(1000 + song, Clear(ClearRank::Normal, song * 1000));
  const auto best = UserRatingPopUp::Models(many);
  ASSERT_EQ(best.Count(), UserRatingPopUp::MusicNumber);
  EXPECT_EQ(best.First().Chart->Id, 1040);
  EXPECT_EQ(best.Last().Chart->Id, 1011);
}

TEST_F(ProfileRecordsTest, TheRankDetailListsWhereTheLimitsChangeAndScrollsToTheNextOne) {
  Fill<UserExpMaster>("Level TotalExp MaxFriendCount DeckSupportCardNum",
                      "[1, 0, 30, 3], [2, 100, 30, 3], [3, 300, 32, 3], [4, 600, 32, 4], [5, 900, 32, 4]");
  const auto steps = UserRankDetailPopUp::Steps();
  // A level is a step when its friend or support card limit differs from that of the level before,
  // and level 1 starts the list. Levels 2 and 5 repeat the limits before them and drop out; the
  // highest step comes first.
  EXPECT_EQ(steps.Select([](const auto& row) { return row->Level; }), (Array<int>{4, 3, 1}));

  struct Case {
    int Rank;
    std::optional<int> Row;
  };
  // The target is the row of the lowest step at or above the rank: rank 2 goes to level 3 in row
  // 1, rank 4 to its own row 0, and rank 5 has no step left to reach.
  for (const Case& test : {Case{1, 2}, Case{2, 1}, Case{3, 1}, Case{4, 0}, Case{5, std::nullopt}}) {
    EXPECT_EQ(UserRankDetailPopUp::ScrollTarget(steps, test.Rank), test.Row) << "rank " << test.Rank;
  }

  Fill<UserExpMaster>("Level TotalExp MaxFriendCount DeckSupportCardNum", "[1, 0, 30, 3], [2, 100, 30, 3]");
  EXPECT_EQ(UserRankDetailPopUp::Steps().Count(), 1);
}

}  // namespace
}  // namespace Game
