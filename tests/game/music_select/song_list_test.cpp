/*
 * Checks which charts the song list shows, in what order, and which one it selects as sorting,
 * filters and difficulty change. The fixture fills a small set of songs and charts; tests alter
 * the save data, open a list over it and compare chart ids. Further tests cover the fallback
 * between difficulties, the ranking of friends' scores and the folding of a sound spectrum into
 * bars.
 */
#include "engine/device/preferences.h"
#include "game/app/difficulty_select_model.h"
#include "game/app/player_updates.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/music_select/friend_scores/friend_score_ranking.h"
#include "game/music_select/music_select_model.h"
#include "game/music_select/sound_bars.h"
#include "tests/support/masters.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {

namespace {

using enum ChartDifficulty;

/// Songs 2 and 3 came out together and 4 later. Song 3 has no Normal chart, and song 5 nothing but Expert.
class SongListTest : public MasterTest {
 protected:
  SongListTest() {
    SetUpSaveData();
    FillCards();
    Fill<MusicMaster>("Id DefaultOrder Category Unit", "[2, 1, 1, 1], [3, 1, 2, 1], [4, 2, 1, 2], [5, 3, 1, 2]");
    // A chart's id is its song's id followed by its difficulty's number, 1 for Easy to 4 for
    // Expert: 23 is song 2 on Hard. The fallback test relies on the last digit.
    Fill<ChartMaster>("Id Music Difficulty Level", R"([21, 2, 1, 3], [22, 2, 2, 6], [23, 2, 3, 9], [24, 2, 4, 12],
        [31, 3, 1, 2], [33, 3, 3, 8], [41, 4, 1, 4], [42, 4, 2, 7], [54, 5, 4, 14])");
    Player::SetData(New<UserResponse>());
  }
  ~SongListTest() override { Player::SetData(nullptr); }

  // The list shares _saveData with the test, so a selection changed there afterwards is seen by a
  // list already open.
  Ref<MusicSelectModel> OpenList(bool isRated = false) const {
    const auto charts =
        ChartMaster::GetList().Select([](const auto& chart) { return New<ChartModel>(chart, nullptr); });
    return New<MusicSelectModel>(_saveData, charts, false, isRated);
  }
  void SaveSetting(MusicSortType sort, SortDirection direction, MusicFilterType group = {}, int choice = 0) {
    // Six filter groups, each at choice 0, which hides nothing; only the given group is then
    // replaced. The default arguments therefore leave the list unfiltered.
    auto choices = SortFilterSetting::Choices::Repeat({0}, 6);
    choices[ToInt(group)] = {choice};
    _saveData->SetSortFilterSetting(New<SortFilterSetting>(ToInt(sort), direction, choices));
  }
  static Array<int> Shown(const IMusicSelectModel& list) {
    return list.CurrentFilteredData().Select([](const auto& chart) { return chart->Master->Id; });
  }

  TestDevice _device;
  Ref<MusicSelectSaveData> _saveData = New<MusicSelectSaveData>();
};

TEST_F(SongListTest, ListsOneDifficultyUnlessSortedByLevel) {
  // With nothing saved the list is Easy and newest first. Songs 2 and 3 share a release order and
  // stay 21, 31 in both directions; song 5 has no Easy chart and is absent.
  EXPECT_EQ(Shown(*OpenList()), (Array<int>{41, 21, 31}));
  SaveSetting(MusicSortType::ReleaseDate, SortDirection::Ascending);
  EXPECT_EQ(Shown(*OpenList()), (Array<int>{21, 31, 41}));
  SaveSetting(MusicSortType::Level, SortDirection::Ascending);
  // Sorting by level mixes the difficulties, so all nine charts appear, from level 2 to level 14.
  EXPECT_EQ(Shown(*OpenList()), (Array<int>{31, 21, 41, 22, 42, 33, 23, 24, 54}));
}

TEST_F(SongListTest, OnlyARatedListAppliesTheRatingFilter) {
  SaveSetting(MusicSortType::ReleaseDate, SortDirection::Ascending, MusicFilterType::HighScoreRating, 1);
  EXPECT_EQ(Shown(*OpenList(false)).Count(), 3);
  // The player has no scores, so the rating choice leaves nothing once it is applied.
  EXPECT_EQ(Shown(*OpenList(true)).Count(), 0);
}

TEST_F(SongListTest, ARecommendedChartClearsTheFiltersThatHideIt) {
  SaveSetting(MusicSortType::BPM, SortDirection::Ascending, MusicFilterType::Category, 2);
  // Category 2 holds only song 3, which would hide chart 22 of song 2. The list drops the filter
  // and also turns to Normal, the chart's difficulty, where only songs 2 and 4 have charts.
  _saveData->ForceSelectChartId = 22;
  const auto list = OpenList();
  EXPECT_EQ(list->GetSelectedChartModel()->Master->Id, 22);
  EXPECT_EQ(Shown(*list), (Array<int>{42, 22}));
}

TEST_F(SongListTest, RefreshingTheListOrChoosingTheSameChartWritesNothing) {
  SaveSetting(MusicSortType::BPM, SortDirection::Ascending);
  const auto list = OpenList();
  int published = 0;
  // Must be kept in a variable, as the subscription ends when this object is destroyed.
  const Disposable listening = list->OnUpdateSetting().Subscribe([&] { ++published; });
  list->UpdateScoreViewType(ScoreViewType::TechnicalScore);
  EXPECT_EQ(published, 1);
  _saveData->SelectedChartId = 22;
  _saveData->SingleDifficulty = Normal;
  EXPECT_TRUE(list->SwitchChartDifficulty(Normal));
  // The missing key covers all the steps so far: setting the sort, changing the score view and
  // choosing Normal again have stored nothing.
  EXPECT_FALSE(Preferences::HasKey(MusicSelectSaveData::SaveDataKey()));
  EXPECT_TRUE(list->SwitchChartDifficulty(Hard));
  EXPECT_TRUE(Preferences::HasKey(MusicSelectSaveData::SaveDataKey()));
}

TEST_F(SongListTest, ASongThatLacksTheDifficultyKeepsItsChart) {
  _saveData->SingleDifficulty = Normal;
  _saveData->SelectedChartId = 21;
  const auto list = OpenList();
  // The saved chart is Easy but the difficulty is Normal, so the song's Normal chart is selected
  // instead.
  EXPECT_EQ(list->GetSelectedChartModel()->Master->Id, 22);
  _saveData->SelectedChartId = 31;
  EXPECT_EQ(list->GetSelectedChartModel()->Master->Id, 31);
  EXPECT_FALSE(list->SwitchChartDifficulty(Expert));
  EXPECT_TRUE(list->SwitchChartDifficulty(Hard));
  // Loads from the preferences rather than reading _saveData, to show that the switch was stored.
  EXPECT_EQ(MusicSelectSaveData::Load()->SelectedChartId, 33);

  const auto given = New<MusicSelectFilteredModel>(Array<int>{3}, Normal);
  EXPECT_FALSE(given->SwitchChartDifficulty(Normal));
  // Song 3 has no Normal chart, so the list offers its Easy one rather than leaving the song out.
  EXPECT_EQ(Shown(*given), Array<int>{31});
}

TEST_F(SongListTest, ALockedDifficultyFallsBackTowardsTheChosenOne) {
  struct Case {
    int MusicId;
    ChartDifficulty Start, Requested;
    int ChartId;
  };
  // Expert of song 2 is locked, so asking for it gives Hard, 23. A difficulty that the song lacks
  // leaves the present chart: song 3 stays on 33 when asked for Normal. Song 5 has only Expert,
  // which is then given whatever is asked.
  for (const Case& each : {Case{2, Easy, Expert, 23},
                           {2, Expert, Expert, 23},
                           {2, Hard, Easy, 21},
                           {3, Hard, Normal, 33},
                           {4, Expert, Hard, 42},
                           {5, Easy, Easy, 54}}) {
    const auto choice = New<DifficultySelectModel>(each.MusicId, each.Start);
    // The call reports whether the requested difficulty was reached: chart 23 for Expert (4) gives
    // false, chart 21 for Easy (1) gives true.
    EXPECT_EQ(choice->ChangeChartDifficulty(each.Requested), each.ChartId % 10 == ToInt(each.Requested));
    EXPECT_EQ(choice->ChartModel()->Master->Id, each.ChartId);
  }
}

TEST(FriendScores, EqualScoresShareAPlaceWithThePlayerFirst) {
  const auto entry = [](int score, FriendStatus status) {
    const auto made = New<UserClearInfo>();
    made->Status = status;
    // A score of 0 leaves ClearInfo unset, which stands for a friend who has not cleared the song.
    if (score > 0) (made->ClearInfo = New<ClearInfo>())->SoloScore = score;
    return made;
  };
  const auto own = entry(50, FriendStatus::None);
  const Array<Ref<UserClearInfo>> friends = {entry(0, FriendStatus::Friend), entry(50, FriendStatus::Friend),
                                             entry(50, FriendStatus::FavoriteFriend), entry(70, FriendStatus::Friend)};
  const auto rows = RankFriendScores(own, friends, ScoreViewType::Score);
  // The player's own entry is not among the friends, so it shows as -1. Among the equal scores of
  // 50 it comes first, then the favourite friend, then the other.
  EXPECT_EQ(rows.Select([&](const auto& row) { return friends.IndexOf(row.Entry); }), (Array<int>{3, -1, 2, 1, 0}));
  // Three entries share place 2, so the next place is 5, not 3.
  EXPECT_EQ(rows.Select([](const auto& row) { return row.Rank; }), (Array<int>{1, 2, 2, 2, 5}));
}

TEST(MusicSpectrum, FoldsBandsByOctaves) {
  const float bands[] = {2, 4, 6, 8, 10, 12, 14, 16};
  // The bars are not equal slices of the eight bands: 3 is the mean of the first two, while 12
  // equals the mean of the last five, 8 to 16.
  EXPECT_EQ(MusicSpectrumView::FoldLogarithmically(bands, 3), (Array<float>{3, 6, 12}));
}

}  // namespace

}  // namespace Game
