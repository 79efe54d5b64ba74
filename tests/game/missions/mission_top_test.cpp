#include "engine/serialization/json.h"
#include "game/masters/challenges/grade_masters.h"
#include "game/missions/mission_top/mission_top_model.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

// Group 1 (daily) has steps 1 to 3 and has reached step 2; group 2 (weekly) is over; group 3 is the beginners';
// group 4 is a chart group whose second grade opens once mission 401 has been cleared.
class MissionTop : public MasterTest {
 protected:
  MissionTop() {
    Fill<CommandMaster>("Id", "[0]");
    Fill<RewardMaster>("Id Category RewardId Amount", R"([1, "Stock", 1, 10], [2, "Stock", 9901, 500])");
    Fill<MissionGroupMaster>("Id Category StartDate EndDate", R"(
        [1, "Daily", "2030-01-01", "2030-12-31"], [2, "Weekly", "2029-01-01", "2029-02-01"],
        [3, "Tutorial", "2030-01-01", "2030-12-31"], [4, "Chart", "2030-01-01", "2030-12-31"])");
    Fill<MissionPanelMaster>("Id Group Step AllCompleteRewards",
                             "[10, 1, 1, [2]], [20, 1, 2, [2]], [30, 1, 3, [2]], [40, 4, 1, []], [50, 2, 1, []], "
                             "[60, 3, 1, []]");
    Fill<MissionDetailMaster>("Id Panel ConditionValues Rewards", R"(
        [101, 10, [3], [1]], [102, 10, [1], [1]], [201, 20, [2], [1]], [202, 20, [5], [1]], [301, 30, [1], [1]],
        [302, 30, [1], [1]],         [401, 40, [1], [1]], [402, 40, [1], [1]], [501, 50, [1], [1]], [601, 60, [1], [1]])");
    Fill<GradeMusicListMaster>("Id Mission OpenConditionMissionDetails", "[1, 401, []], [2, 402, [401]]");
    groups = JsonSerializer::Deserialize<Map<int, Ref<Shared::MissionGroupState>>>(R"({
        "1": {"Step": 2, "Panels": {
          "10": {"State": "None", "Values": {"101": {"State": "JustComplete", "Value": 3},
                                             "102": {"State": "Completed", "Value": 1}}},
          "20": {"State": "None", "Values": {"201": {"State": "JustComplete", "Value": 2},
                                             "202": {"State": "None", "Value": 1}}},
          "30": {"State": "None", "Values": {"301": {"State": "JustComplete", "Value": 1},
                                             "302": {"State": "None", "Value": 0}}}}},
        "4": {"Step": 1, "Panels": {"40": {"State": "None", "Values": {"401": {"State": "None", "Value": 0},
                                                                       "402": {"State": "None", "Value": 0}}}}}})");
  }

  Map<int, Ref<Shared::MissionGroupState>> groups;
};

TEST_F(MissionTop, BannersFollowTheGroupsInTheirTermAndTheScreenOpensWhereThePlayerWasOrWasSent) {
  const auto categories = GetMissionTopCategories();
  EXPECT_EQ(categories,
            (Array<MissionCategory>{MissionCategory::Daily, MissionCategory::Chart, MissionCategory::Achievement}));
  using C = MissionCategory;
  const struct {
    std::optional<C> Remembered, Asked;
    C Opens;
  } cases[] = {
      {{}, {}, C::Daily},                          // neither: Daily
      {{}, C::Chart, C::Chart},                    // as asked
      {C::Achievement, C::Chart, C::Achievement},  // the last tap wins over the caller
      {{}, C::Event, C::Daily},                    // no Event group in its term: the first banner
      {C::Weekly, {}, C::Daily},                   // a remembered category that has ended
  };
  for (const auto& test : cases) EXPECT_EQ(ChooseOpeningCategory(test.Remembered, test.Asked, categories), test.Opens);

  // Without Daily the first banner; without any group only the achievements.
  EXPECT_EQ(ChooseOpeningCategory({}, {}, {C::Chart, C::Achievement}), C::Chart);
  Fill<MissionGroupMaster>("Id Category StartDate EndDate", R"([1, "Daily", "2029-01-01", "2029-02-01"])");
  EXPECT_EQ(GetMissionTopCategories(), Array<C>{C::Achievement});
}

TEST_F(MissionTop, AGroupListsWhatWaitsFirstAndItsReceiveAllPaysUpToTheStepAfterTheLastReachedPanel) {
  const auto content = MissionGroupContent::Of(MissionGroupMaster::Get(1), groups);
  // Step 1 is reached (101 waits, 102 is received), so the receive-all reaches step 2, not step 3.
  EXPECT_EQ(content.ReceivableStep, 2);
  EXPECT_EQ(content.CompletePanels.Select([](const auto& m) { return m->Id; }), (Array<int>{101, 201}));
  ASSERT_EQ(content.AllCompletePanels.Count(), 1);
  EXPECT_EQ(content.AllCompletePanels[0].PanelId, 10);
  EXPECT_EQ(content.AllCompletePanels[0].State, AchieveState::None);  // its mission 101 is not received yet
  EXPECT_EQ(content.ReceiveAllRewards().Select([](const auto& r) { return r->Num; }), (Array<int>{10, 10, 500}));

  // Not received first, then by step, a panel's completion before its missions; the received one last.
  const auto order = content.Cells.Select(
      [](const MissionCellModel& cell) { return cell.IsPanelCompletion() ? -cell.PanelId : cell.DetailMaster->Id; });
  EXPECT_EQ(order, (Array<int>{-10, 101, -20, 201, 202, -30, 301, 302, 102}));
  EXPECT_EQ(content.Total, 9);
  EXPECT_EQ(content.Reached, 5);  // panel 10, 101, 102, 201, 301

  // The tab counts the waiting missions of the steps reached: 101 and 201, not 301.
  EXPECT_EQ(GetGroupBadge(MissionGroupMaster::Get(1), groups), 2);
  EXPECT_EQ(GetGroupBadge(MissionGroupMaster::Get(2), groups), 0);

  // A waiting mission of a step beyond the reach does not enable the receive-all alone.
  groups.At(1)->Panels.At(10)->Values.At(101)->State = AchieveState::None;
  groups.At(1)->Panels.At(10)->Values.At(101)->Value = 0;
  groups.At(1)->Panels.At(20)->Values.At(201)->State = AchieveState::None;
  const auto later = MissionGroupContent::Of(MissionGroupMaster::Get(1), groups);
  EXPECT_EQ(later.ReceivableStep, 1);
  EXPECT_FALSE(later.CanReceiveAll());
}

TEST_F(MissionTop, AChartGroupListsOnlyTheMissionsOfOpenGradesWithoutPanelRows) {
  auto content = MissionGroupContent::Of(MissionGroupMaster::Get(4), groups);
  EXPECT_EQ(content.Cells.Select([](const auto& cell) { return cell.DetailMaster->Id; }), Array<int>{401});
  EXPECT_EQ(content.Total, 1);
  EXPECT_TRUE(content.AllCompletePanels.IsEmpty());

  groups.At(4)->Panels.At(40)->Values.At(401)->State = AchieveState::Completed;
  content = MissionGroupContent::Of(MissionGroupMaster::Get(4), groups);
  EXPECT_EQ(content.Cells.Select([](const auto& cell) { return cell.DetailMaster->Id; }), (Array<int>{401, 402}));
  EXPECT_EQ(content.Total, 2);
}

TEST_F(MissionTop, AchievementsOfHigherEventTypesComeFirstAndTheReceiveAllTakesWhatWaitsAndReachedCurrentOnes) {
  Fill<AchievementMaster>("Id GroupId EventType ConditionValues Rewards", R"(
      [1, 1, "None", [1], [1]], [2, 1, "None", [5], [1]], [11, 2, "Bingo", [3], [1]], [21, 3, "Rave", [2], [1]],
      [22, 3, "Rave", [4], [1]])");
  const auto statuses = JsonSerializer::Deserialize<Map<int, Ref<Shared::AchievementStatus>>>(R"({
      "1": {"ClearNotRewardIds": [1], "CurrentId": 2, "Value": 5},
      "2": {"ClearNotRewardIds": [], "CurrentId": 11, "Value": 1},
      "3": {"ClearNotRewardIds": [21], "CurrentId": 22, "Value": 0},
      "4": {"ClearNotRewardIds": [], "CurrentId": 0, "Value": 0}})");
  const auto rows = AchievementRows::From(statuses);
  EXPECT_EQ(rows.Rows.Select([](const auto& row) { return row.Master->Id; }), (Array<int>{21, 22, 11, 1, 2}));
  EXPECT_EQ(rows.Rows.Select([](const auto& row) { return row.CurrentValue; }), (Array<int>{2, 0, 1, 1, 5}));
  // 2 is the current one of its chain, yet at its goal.
  EXPECT_EQ(rows.RewardedIds, (Array<int>{1, 21, 2}));
  EXPECT_TRUE(AchievementRows::From({}).RewardedIds.IsEmpty());
}

}  // namespace
}  // namespace Game
