/*
 * Checks how score logs are grouped into pages by the songs played, and how the logs within a page
 * are sorted. The fixture loads songs and charts, because a log holds only chart ids and the songs
 * come from the chart table. Log builds a record and Ids reduces a sorted list to log ids, so that
 * the expected orders can be written as plain numbers.
 */
#include <gtest/gtest.h>

#include "game/club/booth/score_log_views.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "pumice/asset_management/master_loader.h"

namespace Game {
namespace {

class ScoreLogPages : public testing::Test {
 protected:
  ScoreLogPages() {
    MusicMaster::Table().LoadJson(R"([{"Id": 1}, {"Id": 2}, {"Id": 3}])");
    // Songs 1 and 2 at two difficulties each, song 3 at one.
    ChartMaster::Table().LoadJson(R"([{"Id": 11, "MusicPrimaryKey": 1, "Difficulty": "Easy"},
                                     {"Id": 14, "MusicPrimaryKey": 1, "Difficulty": "Expert"},
                                     {"Id": 21, "MusicPrimaryKey": 2, "Difficulty": "Easy"},
                                     {"Id": 24, "MusicPrimaryKey": 2, "Difficulty": "Expert"},
                                     {"Id": 31, "MusicPrimaryKey": 3, "Difficulty": "Easy"}])");
  }
  // Empties the cached master tables, so that these rows do not reach later tests.
  ~ScoreLogPages() override { MasterLoader::ClearCacheAll(); }

  // The hour is counted from one fixed day, so between two logs the larger hour is the newer one.
  static Ref<DJBoothScoreLog> Log(std::int64_t id, Array<int> chartIds, int hour, int score, int technical = 0,
                                  std::string title = "セトリ") {
    const auto log = New<DJBoothScoreLog>();
    log->Id = id;
    log->ChartIds = std::move(chartIds);
    log->CreatedAt = DateTime(2026, 12, 26).AddHours(hour);
    log->SetlistTitle = std::move(title);
    log->ClearInfo = New<ClearInfo>();
    log->ClearInfo->SoloScore = score;
    log->ClearInfo->TechnicalScore = technical;
    return log;
  }

  static Array<std::int64_t> Ids(const Array<Ref<DJBoothScoreLog>>& logs) {
    return logs.Select([](const auto& log) { return log->Id; });
  }
};

TEST_F(ScoreLogPages, ShareAPageBySongsInOrderAndTakeTheNewestLogsTitleAndSongsLeavingOutUnknownCharts) {
  // Charts 11 and 21 stand for songs 1 and 2, as do 14 and 24, so logs 1 and 3 share a page.
  // Charts 21 and 11 give songs 2 and 1, a page of their own. Log 6 is the newest of all, yet
  // chart 99 keeps it out of song 3's page.
  const auto pages = ScoreLogModel::Paginate({
      Log(1, {11, 21}, 1, 100, 0, "古い題"),
      Log(2, {31}, 5, 100),
      Log(3, {14, 24}, 3, 100, 0, "新しい題"),  // the same songs as 1, at other difficulties
      Log(4, {21, 11}, 2, 100),                // the same songs as 1, in another order
      Log(5, {31}, 3, 100),
      Log(6, {31, 99}, 9, 100),                // a chart that the table lacks
  });
  // The pages are indexed below, so a wrong count ends the test here.
  ASSERT_EQ(pages.Count(), 3);
  // Newest first: song 3's page (5 o'clock), then songs 1-2 (3 o'clock), then songs 2-1 (2 o'clock).
  EXPECT_EQ(Ids(pages[0]->GetLogs(ScoreLogSortType::RegisterDate, ScoreViewType::Score)), (Array<std::int64_t>{2, 5}));
  EXPECT_EQ(Ids(pages[1]->GetLogs(ScoreLogSortType::RegisterDate, ScoreViewType::Score)), (Array<std::int64_t>{3, 1}));
  // The title is from log 3, at 3 o'clock, and not from log 1, which comes first in the input but
  // is older.
  EXPECT_EQ(pages[1]->Title, "新しい題");
  EXPECT_EQ(pages[1]->Musics.Select([](const auto& music) { return music->Id; }), (Array<int>{1, 2}));
  EXPECT_EQ(Ids(pages[2]->GetLogs(ScoreLogSortType::RegisterDate, ScoreViewType::Score)), (Array<std::int64_t>{4}));
  EXPECT_TRUE(ScoreLogModel::Paginate({}).IsEmpty());
}

TEST_F(ScoreLogPages, SortByDateOrByTheScoreShownKeepingTheServersOrderForTies) {
  // The values hold a tie for each sort: logs 2 and 4 share hour 3, logs 2 and 3 the score 800,
  // and logs 3 and 4 the technical score 300. In each result the tied logs stay in input order.
  const Ref<ScoreLogModel> page = New<ScoreLogModel>(Array<Ref<DJBoothScoreLog>>{
      Log(1, {31}, 1, 500, 900), Log(2, {31}, 3, 800, 100), Log(3, {31}, 2, 800, 300), Log(4, {31}, 3, 200, 300)});
  EXPECT_EQ(Ids(page->GetLogs(ScoreLogSortType::RegisterDate, ScoreViewType::Score)), (Array<std::int64_t>{2, 4, 3, 1}));
  EXPECT_EQ(Ids(page->GetLogs(ScoreLogSortType::Score, ScoreViewType::Score)), (Array<std::int64_t>{2, 3, 1, 4}));
  // The same sort type follows the score that is on view: log 1 leads with 900 here but was third
  // by solo score.
  EXPECT_EQ(Ids(page->GetLogs(ScoreLogSortType::Score, ScoreViewType::TechnicalScore)),
            (Array<std::int64_t>{1, 3, 4, 2}));
  // A page keeps its title and songs when its logs are deleted.
  for (const auto& log : page->GetLogs(ScoreLogSortType::RegisterDate, ScoreViewType::Score)) page->RemoveLog(log);
  EXPECT_TRUE(page->GetLogs(ScoreLogSortType::Score, ScoreViewType::Score).IsEmpty());
  EXPECT_EQ(page->Musics.Count(), 1);
}

}  // namespace
}  // namespace Game
