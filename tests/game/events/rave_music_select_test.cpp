/*
 * Checks how the rave event's two song lists, one of charts to record and one of recordings made,
 * are filtered, sorted and selected from. The fixture sets up a small world of four songs, with
 * hints held in one shared source. Each check writes a filter setting to the save data, builds a
 * new model on it and reads back the ids that the model lets through. What a player knows of a
 * song's trend comes from recordings and from the current shift's hints.
 */
#include "game/app/chart_model.h"
#include "game/app/player_updates.h"
#include "game/events/rave/music_select/event_rave_music_select.h"
#include "game/events/rave/music_select/recording_music_select.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "tests/support/masters.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

/// Song 2 was recorded and found to be of trend group 2, song 3 recorded with nothing found; song 4 is in trend; the
/// shift now hints song 3 for group 1, and the next shift song 5 for group 2.
class RaveSongFilters : public MasterTest {
 protected:
  // Member initialisers run before this body, so the save data and the hint source already exist
  // when the hints are set below.
  RaveSongFilters() {
    SetUpSaveData();
    FillCards();
    // DefaultOrder falls as the ids rise, so the descending lists expected below run 2, 3, 4, 5.
    Fill<MusicMaster>("Id DefaultOrder Category Unit", "[2, 4, 1, 1], [3, 3, 1, 1], [4, 2, 1, 1], [5, 1, 1, 1]");
    // A chart's id is its song's id followed by a 1, so 21 is the chart of song 2.
    Fill<ChartMaster>("Id Music Difficulty Level", "[21, 2, 1, 3], [31, 3, 1, 2], [41, 4, 1, 4], [51, 5, 1, 5]");
    Fill<EventRaveMusicTrendGroupMaster>("Id Name", R"([1, "トレンド曲"], [2, "注目曲"])");
    Player::SetData(New<UserResponse>());
    // Both hint maps go from a trend group to the songs hinted for it.
    _hints->NowMusicHintIds = {{1, {3}}};
    _hints->NextMusicHintIds = {{2, {5}}};
  }
  // The player data is static and would outlive this fixture, so it is taken away again for the
  // tests that follow.
  ~RaveSongFilters() override { Player::SetData(nullptr); }

  static Ref<EventRaveMusicInfo> MusicInfo() {
    const auto info = New<EventRaveMusicInfo>();
    // The map hands out its entries by song id, so recording 0 is song 2 and recording 1 is song
    // 3. Later tests rely on these positions.
    for (const auto& [musicId, groups] : Map<int, Array<int>>{{2, {2}}, {3, {}}}) {
      const auto recording = info->RecordingLiveData.Add(New<EventRaveRecordingLive>());
      recording->MusicId = musicId;
      recording->Score = 500000;
      recording->TrendGroupIds = groups;
    }
    info->TrendMusicIds = {4};
    return info;
  }

  /// The charts shown, newest first, with one choice ticked in one group.
  Array<int> Shown(Ref<EventRaveMusicInfo> info, MusicRecordingFilterType group, int choice) {
    // Each group starts with choice 0, which narrows nothing, so only the group under test filters
    // the list.
    auto choices = SortFilterSetting::Choices::Repeat({0}, EnumValues<MusicRecordingFilterType>().Count() + 1);
    choices[ToInt(group)] = {choice};
    _saveData->SetSortFilterSetting(New<SortFilterSetting>(0, SortDirection::Descending, choices));
    const auto charts =
        ChartMaster::GetList().Select([](const auto& chart) { return New<ChartModel>(chart, nullptr); });
    // The songs in trend are also handed to the hint source. Without music info this is skipped,
    // and no song counts as in trend.
    if (info) _hints->TrendMusicIds = info->TrendMusicIds;
    // A new model for each call, so the list reflects the hints as they stand at that moment.
    const auto model = New<RecordingMusicSelectModel>(_saveData, charts, false, info, _hints);
    return model->CurrentFilteredData().Select([](const auto& chart) { return chart->Master->Id; });
  }

  TestDevice _device;
  Ref<RecordingMusicSelectSaveData> _saveData = New<RecordingMusicSelectSaveData>();
  Ref<RaveTrendFilterSource> _hints = New<RaveTrendFilterSource>();
};

TEST_F(RaveSongFilters, EachRaveGroupNarrowsTheRecordingListByWhatThePlayerKnows) {
  using enum MusicRecordingFilterType;
  struct Case {
    const char* What;
    MusicRecordingFilterType Group;
    int Choice;
    Array<int> Shown;
  };
  // For the trend and hint groups a choice is a trend group's id, except that Trend only has 1 for
  // "in trend"; for Status 1 is recorded and 2 is not. Identified joins the recordings' findings
  // with the current shift's hints and leaves out the next shift's: song 5 is hinted next for
  // group 2, yet Identified 2 shows chart 21 alone.
  const Case cases[] = {
      {"every song", Trend, 0, {21, 31, 41, 51}},
      {"in trend only", Trend, 1, {41}},
      {"next shift's hint for group 2", NextHint, 2, {51}},
      {"no next hint for group 1", NextHint, 1, {}},
      {"group 2 found by a recording, whatever the hints say", Identified, 2, {21}},
      {"group 1 known from the shift's hint", Identified, 1, {31}},
      {"recorded", Status, 1, {21, 31}},
      {"not recorded", Status, 2, {41, 51}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    EXPECT_EQ(Shown(MusicInfo(), each.Group, each.Choice), each.Shown);
  }
}

TEST_F(RaveSongFilters, WithoutMusicInfoNothingIsRecordedOrInTrend) {
  using enum MusicRecordingFilterType;
  EXPECT_EQ(Shown(nullptr, Status, 1), Array<int>{});
  // With no music info every song counts as not recorded, so the whole list remains.
  EXPECT_EQ(Shown(nullptr, Status, 2), (Array<int>{21, 31, 41, 51}));
  EXPECT_EQ(Shown(nullptr, Trend, 1), Array<int>{});
}

TEST_F(RaveSongFilters, HintsThatComeLaterCountFromTheNextRefresh) {
  // Clears the hint that the fixture set for song 5, so nothing is left for group 2.
  _hints->NextMusicHintIds = {};
  EXPECT_EQ(Shown(MusicInfo(), MusicRecordingFilterType::NextHint, 2), Array<int>{});
  // The same source is filled again after a list was built from it, and the next list takes up
  // both songs.
  _hints->NextMusicHintIds = {{2, {3, 5}}};
  EXPECT_EQ(Shown(MusicInfo(), MusicRecordingFilterType::NextHint, 2), (Array<int>{31, 51}));
}

/// The rave's song select lists recordings: sorted by their own score, filtered by what the player knows of their
/// trends, and in the server's order where keys are equal.
TEST_F(RaveSongFilters, TheRaveListSortsRecordingsByTheirScoreAndFiltersThemByTrend) {
  const auto info = MusicInfo();
  // Recording 1 is song 3, which now has the best score of all.
  info->RecordingLiveData[1]->Score = 900000;
  // Song 5 is added before song 4, against the order of ids, with the same score as song 2. The
  // list as sent is therefore 2, 3, 5, 4, and ties sorted by id would be noticed.
  for (const int musicId : {5, 4}) {
    const auto recording = info->RecordingLiveData.Add(New<EventRaveRecordingLive>());
    recording->MusicId = musicId;
    recording->Score = 500000;
  }
  const auto entries = info->RecordingLiveData.Select(
      [](const auto& recording) { return New<RecordingModel>(MusicMaster::Get(recording->MusicId), recording); });
  // This model gets no music info, so the songs in trend reach it only through the hint source.
  _hints->TrendMusicIds = info->TrendMusicIds;
  const auto saveData = New<RaveMusicSelectSaveData>();
  struct Case {
    const char* What;
    MusicRaveSortType Sort;
    SortDirection Direction;
    MusicRaveFilterType Group;
    int Choice;
    Array<int> Shown;
  };
  using enum MusicRaveFilterType;
  // By score song 3 leads with 900000, and the three at 500000 keep the order 2, 5, 4 in which
  // they were sent. By release song 4 comes before song 5 again.
  const Case cases[] = {
      {"newest first", MusicRaveSortType::ReleaseDate, SortDirection::Descending, Trend, 0, {2, 3, 4, 5}},
      {"best score first, ties as the server sent them",
       MusicRaveSortType::BestScore,
       SortDirection::Descending,
       Trend,
       0,
       {3, 2, 5, 4}},
      {"in trend", MusicRaveSortType::ReleaseDate, SortDirection::Descending, Trend, 1, {4}},
      {"the next shift's hint", MusicRaveSortType::ReleaseDate, SortDirection::Descending, NextHint, 2, {5}},
      {"found by its recording", MusicRaveSortType::ReleaseDate, SortDirection::Descending, Identified, 2, {2}},
      {"hinted now", MusicRaveSortType::ReleaseDate, SortDirection::Descending, Identified, 1, {3}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    auto choices = SortFilterSetting::Choices::Repeat({0}, EnumValues<MusicRaveFilterType>().Count());
    choices[ToInt(each.Group)] = {each.Choice};
    saveData->SetSortFilterSetting(New<SortFilterSetting>(ToInt(each.Sort), each.Direction, choices));
    const auto model = New<RaveMusicSelectModel>(saveData, entries, _hints);
    // The entries are recordings and not charts, so these are song ids.
    EXPECT_EQ(model->CurrentFilteredData().Select([](const auto& entry) { return entry->Master->Id; }), each.Shown);
  }
}

TEST_F(RaveSongFilters, TheSelectedSongIsSavedAndASongWithoutRecordingIsNoneOfTheList) {
  const auto info = MusicInfo();
  const auto entries = info->RecordingLiveData.Select(
      [](const auto& recording) { return New<RecordingModel>(MusicMaster::Get(recording->MusicId), recording); });
  const auto saveData = New<RaveMusicSelectSaveData>();
  // Song 4 exists and is in trend but has no recording here, so the saved choice matches no entry
  // and the selection is null.
  saveData->SelectedMusicId = 4;
  const auto model = New<RaveMusicSelectModel>(saveData, entries, _hints);
  EXPECT_EQ(model->GetSelectedChartModel(), nullptr);
  model->Select(entries[1]);
  // Read through Load and not from the object above, so the choice must have been stored by Select
  // itself.
  EXPECT_EQ(RaveMusicSelectSaveData::Load()->SelectedMusicId, 3);
  EXPECT_EQ(model->GetSelectedChartModel(), entries[1]);
}

}  // namespace
}  // namespace Game
