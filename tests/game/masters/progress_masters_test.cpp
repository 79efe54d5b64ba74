/*
 * Checks rules that depend on the calendar or on fixed game data: mission periods, quest unlocking
 * and conditions, ready-made decks and clubs, map figures and birthday flowers. Rows are filled
 * into tables on top of the cards that the fixture loads first. The present time is either set
 * with SetNow before a rule reads it or passed in as an argument.
 */
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/characters/cloth_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/club/dj_simulator_masters.h"
#include "game/masters/live/fixed_live.h"
#include "game/masters/map/birthday_masters.h"
#include "game/masters/map/map_master.h"
#include "game/masters/map/map_mob_master.h"
#include "game/masters/missions/mission_master.h"
#include "shared/services/live_finish.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class ProgressMasters : public MasterTest {
 protected:
  ProgressMasters() { FillCards(); }
};

// The game day begins at 4:00, and 2030-01-07 is a Monday.
TEST_F(ProgressMasters, RecurringMissionsFollowTheGameDayWithinTheirTerm) {
  Fill<MissionGroupMaster>("Id ResetType EndDate", R"([1, "Daily", "2030-01-20 12:00"], [2, "Weekly"])");
  // 03:00 on the 10th still belongs to the day begun on the 9th, and on the 20th the group's own
  // EndDate cuts the day short at 12:00.
  const struct {
    int Group;
    const char *Now, *Start, *End;
  } cases[] = {
      {1, "2030-01-10 03:00", "2030-01-09 04:00", "2030-01-10 03:59:59"},
      {1, "2030-01-10 04:00", "2030-01-10 04:00", "2030-01-11 03:59:59"},
      {1, "2030-01-20 05:00", "2030-01-20 04:00", "2030-01-20 12:00"},
      {2, "2030-01-14 02:00", "2030-01-07 04:00", "2030-01-14 03:59:59"},
      {2, "2030-01-14 04:00", "2030-01-14 04:00", "2030-01-21 03:59:59"},
  };
  for (const auto& test : cases) {
    SetNow(test.Now);
    EXPECT_EQ(MissionGroupMaster::Get(test.Group)->GetMissionOpenPeriod(), (Period{At(test.Start), At(test.End)}))
        << test.Now;
  }
}

TEST_F(ProgressMasters, QuestBlocksOpenDayByDayUntilTheMapResets) {
  using enum DateSelectCategory;
  // Two blocks open per day since the map's start or its last reset. 4 January 03:00 is less than
  // three full days after the start, so it is the third day: 3 × 2 = 6. In the week of 2 January
  // the count begins with the map on the 1st, not on the Monday before: 2 × 2 = 4.
  const struct {
    DateSelectCategory Reset;
    int Value;
    const char* Now;
    int PlayableOrder;
  } cases[] = {
      {None, 0, "2030-01-04 03:00", 6},   {Daily, 3, "2030-01-01 10:00", 2},  {Daily, 3, "2030-01-03 10:00", 6},
      {Daily, 3, "2030-01-04 10:00", 2},  {Daily, 0, "2030-01-04 10:00", 2},  {Weekly, 1, "2030-01-09 10:00", 6},
      {Weekly, 1, "2030-01-07 10:00", 2}, {Weekly, 1, "2030-01-02 10:00", 4}, {Monthly, 31, "2030-04-30 03:00", 2},
  };
  const auto map = New<QuestMapMaster>();
  map->StartDate = At("2030-01-01 05:00");
  map->MaxPlayableCount = 2;
  for (const auto& test : cases) {
    map->ResetType = test.Reset;
    map->ResetValue = test.Value;
    EXPECT_EQ(map->GetPlayableOrder(At(test.Now)), test.PlayableOrder) << test.Now;
  }
  // The monthly reset on day 31 is still set from the last case. April has that reset on its 30th,
  // so on the 15th the latest one was 31 March.
  EXPECT_EQ(map->GetStartDate(At("2030-04-15")), At("2030-03-31"));
}

TEST_F(ProgressMasters, ClearConditionsCountAGradeWithAllWorseOnes) {
  ScoreData score;
  score.PerfectCount = 100;
  score.GreatCount = 8;
  score.GoodCount = 4;
  score.BadCount = 2;
  score.MissCount = 1;
  using enum QuestConditionType;
  // A limit covers its own grade and the worse ones: for Great, 8 + 4 + 2 + 1 = 15. The limit
  // itself still passes and one less fails.
  for (const auto& [type, limit] :
       Map<QuestConditionType, int>{{GreatCount, 15}, {GoodCount, 7}, {BadCount, 3}, {MissCount, 1}}) {
    EXPECT_TRUE(IsConditionMet(type, limit, score));
    EXPECT_FALSE(IsConditionMet(type, limit - 1, score));
  }
  EXPECT_FALSE(IsConditionMet(QuestConditionType(0), 0, score));
}

TEST_F(ProgressMasters, FixedDecksAndClubsAreFullyUpgraded) {
  Fill<ClubItemSpotMaster>("Id", "[11]");
  Fill<ClubItemMaster>("Id Spot DetailId", "[5, 11, 1]");
  Fill<ClubItemDetailMaster>("Id Level", "[1, 12]");
  Fill<QuestBlockMaster>("Id DeckId ClubDeckId", "[1, 1, 1]");
  Fill<QuestDeckMaster>("Id Order Card", "[1, 2, 1], [1, 1, 3], [2, 1, 2]");
  Fill<QuestClubDeckMaster>("Id Spot Item EffectIndex", "[1, 11, 5, 1]");
  const auto cards = QuestBlockMaster::Get(1)->GetCards();
  ASSERT_EQ(Ids(cards), (Array<int>{3, 1}));
  EXPECT_EQ(cards[1]->Level->Value, 51);
  EXPECT_EQ(QuestBlockMaster::Get(1)->GetClub()->Items[11]->Level, 12);

  Fill<DJSimulatorHostClubSetListGroupMaster>("Unit GroupIndexes", "[1, [3, 1]]");
  Fill<DJSimulatorHostClubSetListMaster>("Id Unit GroupIndex ClubItem", "[1, 1, 3, 5], [2, 1, 2, 5], [3, 1, 1, 5]");
  const auto presets = DJSimulatorHostClubSetListMaster::GetUnitAllAvailableClubPresets(1);
  // Group 2 has a row but is not among the unit's groups, so it gives no preset.
  ASSERT_EQ(presets.Select([](const auto& preset) { return preset.GroupIndex; }), (Array<int>{1, 3}));
  EXPECT_EQ(presets[0].Club->Items[11]->EffectIndex, 2);
}

TEST_F(ProgressMasters, MapFiguresStopAtTheFirstEmptyPointAndKeepTheirLooks) {
  Fill<MapSpotMaster>("Position1X Position3X Position3Y", "[120, 300, 40]");
  // Position 2 is empty and ends the list, so the filled position 3 is not reached.
  EXPECT_EQ(MapSpotMaster::First()->Positions(), (Array<Vector2>{Vector2(120, 0)}));

  Fill<MapMobMaster>("Id Skin SummerSkin WayPoint1Y WayPoint3X", "[1, 1, 2, 5, 9]");
  Fill<MobBodyVariantMaster>("Id Skin SpineId", "[1, 2, 3]");
  const auto mob = MapMobMaster::Get(1);
  EXPECT_EQ(mob->WayPoints(), (Array<Vector3>{Vector3(0, 0, 0), Vector3(0, 5, 0)}));

  const auto looks = mob->Parts();
  EXPECT_EQ(looks[0], "spine_mob_body_01");
  Fill<SummerClothMaster>("Id", "[1]");
  // The parts are chosen once and kept, so the summer row changes nothing here; generating them
  // anew picks skin 2 and with it spine 3.
  EXPECT_EQ(mob->Parts(), looks);
  EXPECT_EQ(mob->GenerateMobParts()[0], "spine_mob_body_03");
}

TEST_F(ProgressMasters, BirthdayFlowersAreNamedByTheirKind) {
  Fill<MapBirthdayFlowerMaster>(
      "Id Character FlowerType AnniversaryId RequiredCardId OverwriteName",
      R"([1, 11, 0, 3], [2, 11, 1, 3, 1], [3, 11, 1, 0, 0, "Mine"], [4, 11, 9, 0, 0, "Odd"])");
  // An overwriting name replaces the built one for a known kind, but kind 9 gives an empty name
  // even though it has one.
  EXPECT_EQ(MapBirthdayFlowerMaster::Select([](const auto& flower) { return flower->GetName(); }),
            (Array<std::string>{"[Aki Ono]みんなのフラスタ", "[Aki Ono]3周年個人フラスタ", "Mine", ""}));
  EXPECT_EQ(MapBirthdayFlowerMaster::Get(2)->GetDescription(), "[One]Aki Onoのイラストが飾られているフラワースタンド");
}

}  // namespace
}  // namespace Game
