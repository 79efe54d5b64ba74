/*
 * Fills music, story, quest and rating tables with a few rows and checks the rules computed from
 * them, from credits and jackets to unlock texts, medleys and ratings. Fill takes the column names
 * first and then one bracketed list per row; columns that a row leaves off stay unset. Two tests
 * need no table: they hand a song a request function whose tasks they settle by hand, which shows
 * when a request is shared, repeated or kept.
 */
#include "engine/serialization/json.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/music/rating_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "shared/objects/clear_info.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

using MusicMasters = MasterTest;

TEST_F(MusicMasters, CreditsMergeTheRolesOfOnePerson) {
  Fill<MusicMaster>("Id Lyrist Composer Arranger",
                    R"([1, "A", "A", "A"], [2, "A", "B", "A"], [3, "", null, "B"], [4])");
  // Roles with the same name are joined at the place of the first one, and an empty or null name
  // is left out, so a song without names gives an empty text.
  EXPECT_EQ(MusicMaster::Select([](const auto& music) { return music->GetAuthors("/"); }),
            (Array<std::string>{"作詞・作曲・編曲：A", "作詞・編曲：A/作曲：B", "編曲：B", ""}));
}

TEST_F(MusicMasters, TheJacketIsAStandInOutsideTheTerm) {
  Fill<MusicMaster>(
      "Id StartDate EndDate",
      R"([7, "2030-01-10 12:00", "2030-01-10 12:00"], [8, "2030-01-11"], [9, "2029-01-01", "2030-01-09"])");
  // Song 7 starts and ends at the same minute and still shows its own jacket, so both ends belong
  // to the term.
  EXPECT_EQ(MusicMaster::Get(7)->GetJacketPath(), "music_jacket/music_jacket_0000007.jpg");
  // The flag picks the hidden picture for a song yet to start, while song 9, past its end, shows
  // the expired one even with the flag set.
  EXPECT_EQ(MusicMaster::Get(8)->GetJacketPath(true), MusicMaster::HiddenJacketPath);
  EXPECT_EQ(MusicMaster::Get(8)->GetJacketPath(false), MusicMaster::ExpiredJacketPath);
  EXPECT_EQ(MusicMaster::Get(9)->GetJacketPath(true), MusicMaster::ExpiredJacketPath);
}

TEST_F(MusicMasters, ASongStaysLockedWhileItsStoryOrQuestRuns) {
  FillCards();
  Fill<MusicMaster>("Id", "[2], [3], [4], [5]");
  Fill<RewardMaster>("Id Category RewardId", R"([2, "Music", 2], [3, "Music", 3], [4, "Music", 4], [5, "Stock", 5])");
  Fill<EpisodeMaster>("Category Id Rewards EndDate", R"(["Unit", 1, [5, 2], "2030-02-01"], ["Card", 1, [4]])");
  Fill<UnitEpisodeMaster>("Id Unit ChapterNumber", "[1, 2, 6]");
  Fill<QuestMapMaster>("Id Name", R"([1, "Road"])");
  Fill<QuestBlockMaster>("Id Map FirstRewards", "[1, 1, [2, 3]]");
  const auto textOf = [](const auto& music) { return MusicRules::GetUnlockText(*music); };

  EXPECT_EQ(MusicMaster::Select(textOf), (Array<std::string>{"Dusk\n第6話を読む", "Road", "", ""}));
  SetNow("2030-02-01");
  // Song 2 is also a quest reward, yet it does not show Road once its episode ends: a song found
  // in a story is not looked up in the quests.
  EXPECT_EQ(MusicMaster::Select(textOf), (Array<std::string>{"", "Road", "", ""}));
}

TEST_F(MusicMasters, CallersShareOneKeyRequestAndAFailedOneIsMadeAgain) {
  Array<TaskCompletionSource<uint64_t>> requests;
  const auto request = [&] { return requests.Add({}).GetTask(); };
  const auto music = New<MusicMaster>();

  const auto first = music->ShareKeyRequestAsync(request);
  const auto second = music->ShareKeyRequestAsync(request);
  ASSERT_EQ(requests.Count(), 1);
  requests[0].TrySetFailure(std::make_exception_ptr(IoError("offline")));
  EXPECT_TRUE(first.IsFaulted());
  EXPECT_TRUE(second.IsFaulted());

  CancellationTokenSource leaving;
  const auto abandoned = music->ShareKeyRequestAsync(request, leaving.Token());
  // Cancelling ends this caller's wait but not the shared request, whose 77 then serves the next
  // caller without a third request.
  leaving.Cancel();
  requests[1].TrySetResult(77u);
  EXPECT_TRUE(abandoned.IsCanceled());
  EXPECT_EQ(music->ShareKeyRequestAsync(request).Result(), 77u);
  EXPECT_EQ(requests.Count(), 2);
}

TEST_F(MusicMasters, AKeyRequestCancelledUnderItsCallerIsAskedOnceMore) {
  Array<TaskCompletionSource<uint64_t>> requests;
  const auto request = [&] { return requests.Add({}).GetTask(); };

  // The screen that began the request went, and a caller that is still here gets its key all the same.
  const auto music = New<MusicMaster>();
  const auto waiting = music->ShareKeyRequestAsync(request);
  // The caller has not cancelled, so the song asks again at once, and the task the caller already
  // holds goes on to finish with 7.
  requests[0].TrySetCanceled();
  ASSERT_EQ(requests.Count(), 2);
  requests[1].TrySetResult(7u);
  EXPECT_EQ(waiting.Result(), 7u);

  // Once only: a request cancelled again is the caller's cancellation.
  const auto other = New<MusicMaster>();
  const auto again = other->ShareKeyRequestAsync(request);
  requests[2].TrySetCanceled();
  requests[3].TrySetCanceled();
  EXPECT_TRUE(again.IsCanceled());
  EXPECT_EQ(requests.Count(), 4);
}

TEST_F(MusicMasters, AMedleyTakesSectionsByPlaceUnlessItIsAHiddenMix) {
  Fill<MusicMaster>("Id", "[2], [3]");
  Fill<MusicMixMaster>("Music Section StartTime",
                       R"([2, "Begin", 1], [2, "Middle", 2], [2, "End", 3], [3, "Middle", 4])");
  Fill<HiddenMusicMixMaster>("Id TriggerMusicIds", "[9, [3, 2]]");
  Fill<HiddenMusicMixDetailMaster>("Mix Order StartTime", "[9, 0, 50], [9, 1, 60]");
  const auto startsOf = [](const Array<int>& ids) {
    return MusicMixMaster::CreateMixListWithHidden(ids.Select(MusicMaster::Get)).Select([](const auto& mix) {
      return mix->StartTime;
    });
  };

  // With three songs, the places take Begin, Middle and End in turn, while a song on its own takes
  // End. The order 3, 2 matches the hidden mix and brings its starts; 2, 3 does not.
  EXPECT_EQ(startsOf({2, 2, 2}), (Array<float>{1, 2, 3}));
  EXPECT_EQ(startsOf({2}), (Array<float>{3}));
  EXPECT_EQ(startsOf({2, 3}), (Array<float>{1, 4}));
  EXPECT_EQ(startsOf({3, 2}), (Array<float>{50, 60}));
}

TEST_F(MusicMasters, ChartsShowPlusLevelsAndTellFreshGoalsFromOldOnes) {
  Fill<ChartMaster>("Id Level OverrideLevel", R"([1, 9], [2, 9.5], [3, 0.5], [4, 12, "?"])");
  EXPECT_EQ(ChartMaster::Select([](const auto& chart) { return chart->LevelText(); }),
            (Array<std::string>{"9", "9+", "0+", "?"}));

  Fill<ChartAchieveMaster>("Id Type Value",
                           R"([0, "Score", 2], [0, "Combo", 1], [0, "ClearCount", 1], [1, "Score", 1])");
  const auto before = New<ClearInfo>();
  before->ScoreRank = ScoreRank::B;
  const auto after = New<ClearInfo>();
  after->ClearCount = 1;
  using enum AchieveState;
  // The three results belong to the goals with Id 0. Score was reached in the earlier record,
  // Combo in neither, and the clear count only in the later one.
  EXPECT_EQ(ChartMaster::Get(1)->GetAchieves(before, after).Select([](const auto& goal) { return goal.State; }),
            (Array<AchieveState>{Completed, None, JustComplete}));
}

TEST_F(MusicMasters, ARatingCountsTheBestClearedChartOfEachOfItsSongs) {
  FillCards();
  Fill<MusicMaster>("Id", "[1], [2], [3]");
  Fill<ChartMaster>("Id Music", "[11, 1], [12, 1], [21, 2], [22, 2], [31, 3]");
  Fill<RatingMaster>("Id VaryByMileage", "[2, true]");
  Fill<RatingMusicMaster>("Id Rating Music", "[1, 2, 1], [2, 2, 2]");
  Fill<RatingRankMaster>("Id", "[2], [3], [4]");
  Fill<RatingRewardMaster>("Id Rating Rank MileageRank RequireRating",
                           "[1, 2, 3, 0, 20], [2, 2, 2, 0, 10], [3, 2, 4, 1, 10]");
  const auto records = JsonSerializer::Deserialize<Map<int, Ref<ClearInfo>>>(R"({
      "11": {"SoloScore": 900, "ClearRank": 1}, "12": {"SoloScore": 950, "ClearRank": 1},
      "21": {"SoloScore": 1200, "ClearRank": 1}, "22": {"SoloScore": 5000}, "31": {"SoloScore": 9000, "ClearRank": 1}})");

  const auto rating = RatingMaster::Get(2);
  // Song 2 counts chart 21, since 22 scored more but has no clear rank; song 1 counts chart 12,
  // whose 950 gives 10; song 3 is not in this rating.
  EXPECT_EQ(rating->GetChartValues(records).Entries(), (Array<KeyValue<int, int>>{{21, 12}, {12, 10}}));
  EXPECT_EQ(RatingMaster::GetRatingRank(rating, 9, MileageRank::Normal), 1);
  // 22 passes the 20 that rank 3 asks for. Rank 4 asks for only 10 but belongs to another mileage
  // rank, so it is not given here.
  EXPECT_EQ(RatingMaster::GetRatingRank(rating, 22, MileageRank::Normal), 3);
}

}  // namespace
}  // namespace Game
