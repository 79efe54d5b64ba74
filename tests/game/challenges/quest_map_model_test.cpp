#include "game/challenges/quest/quest_map_model.h"
#include "engine/serialization/json.h"
#include "game/masters/challenges/quest_masters.h"
#include "tests/support/masters.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

class QuestMapModelTest : public MasterTest {
 protected:
  QuestMapModelTest() {
    SetUpSaveData();
    // Map 1 of five blocks and map 2 of two; map 3 ended yesterday.
    Fill<QuestMapMaster>("Id StartDate EndDate MaxPlayableCount",
                         R"([1, "2030-01-01", "2030-02-01", 3], [2, "2030-01-01", "2030-02-01", 3],
                            [3, "2030-01-01", "2030-01-09", 3])");
    Fill<QuestBlockMaster>("Id MapPrimaryKey Order", R"([11, 1, 1], [12, 1, 2], [13, 1, 3], [14, 1, 4], [15, 1, 5],
                                                        [21, 2, 1], [22, 2, 2], [31, 3, 1])");
  }

  static Ref<QuestMapStatus> Status(int mapId, int playable, int cleared) {
    const auto status = New<QuestMapStatus>();
    status->Id = mapId;
    status->PlayableCount = playable;
    status->ClearedOrder = cleared;
    return status;
  }

  TestDevice _device;
};

TEST_F(QuestMapModelTest, TheFirstVisitShowsANewMapFirstThenTheOneWithMostPlaysLeft) {
  const struct {
    const char* Why;
    Array<Ref<QuestMapStatus>> Statuses;
    int Shown;
  } cases[] = {
      {"new first", {Status(2, 3, 2), Status(1, 1, 0)}, 1},
      {"neither new: most plays", {Status(1, 0, 0), Status(2, 2, 2)}, 2},
      {"a tie keeps the server's order", {Status(2, 3, 2), Status(1, 3, 5)}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Why);
    QuestMapSaveData::Delete();
    QuestMapModel model;
    model.SetStatus(c.Statuses);
    ASSERT_NE(model.CurrentMap, nullptr);
    EXPECT_EQ(model.CurrentMap->Id, c.Shown);
  }
}

TEST_F(QuestMapModelTest, BlocksAreClearedUnlockedOrLockedAndTheCursorGoesToTheFirstNotCleared) {
  using enum QuestBlockUnlockStatus;
  const struct {
    int Cleared;
    std::optional<int> Saved;
    Array<QuestBlockUnlockStatus> Blocks;
    int Cursor;
  } cases[] = {
      {0, {}, {Unlocked, Locked, Locked, Locked, Locked}, 0},
      {2, 4, {Cleared, Cleared, Unlocked, Locked, Locked}, 2},
      {4, 1, {Cleared, Cleared, Cleared, Cleared, Unlocked}, 1},
      {4, {}, {Cleared, Cleared, Cleared, Cleared, Unlocked}, 4},
      {5, 1, {Cleared, Cleared, Cleared, Cleared, Cleared}, 1},
      // A saved cursor beyond the map's blocks is held to the last.
      {5, 99, {Cleared, Cleared, Cleared, Cleared, Cleared}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Cleared);
    QuestMapSaveData::Delete();
    if (c.Saved) QuestMapSaveData::Load()->SaveQuestMap(1, *c.Saved);
    QuestMapModel model(QuestMapMaster::Get(1));
    model.SetStatus({Status(1, 3, c.Cleared), Status(2, 3, 0)});
    EXPECT_EQ(model.BlockData.Select([](const auto& block) { return block->Status; }), c.Blocks);
    EXPECT_EQ(model.SelectedIndex, c.Cursor);
  }
}

TEST_F(QuestMapModelTest, ALiveThatClearsABlockWithOneAfterItWalksOnAndTheEndedMapStaysShown) {
  QuestMapModel model(QuestMapMaster::Get(1));
  model.SetStatus({Status(1, 3, 2), Status(2, 3, 0)});
  model.SetStatus({Status(1, 2, 3), Status(2, 3, 0)});
  EXPECT_TRUE(model.NeedsProceedBlock);
  // The blocks still show the state before the live, until the screen reads the new one.
  EXPECT_EQ(model.CurrentBlock()->Status, QuestBlockUnlockStatus::Unlocked);
  model.UpdateCurrentData();
  EXPECT_EQ(model.CurrentBlock()->Status, QuestBlockUnlockStatus::Cleared);

  model.ResetProceedBlockFlag();
  model.SetStatus({Status(1, 1, 5), Status(2, 3, 0)});
  EXPECT_FALSE(model.NeedsProceedBlock) << "no block after the last";

  // Map 3 ends while the player is on it: it stays offered to this model, not to the next visit's.
  SetNow("2030-01-08 12:00");
  QuestMapModel ending(QuestMapMaster::Get(3));
  ending.SetStatus({Status(1, 3, 0), Status(2, 3, 0), Status(3, 3, 0)});
  SetNow("2030-01-10 12:00");
  ending.SetStatus({Status(1, 3, 0), Status(2, 3, 0), Status(3, 2, 1)});
  EXPECT_EQ(ending.CurrentMap->Id, 3);
  EXPECT_EQ(ending.QuestMapMasters.Count(), 3);
  QuestMapModel fresh(QuestMapMaster::Get(3));
  fresh.SetStatus({Status(1, 3, 0), Status(2, 3, 0), Status(3, 3, 0)});
  EXPECT_NE(fresh.CurrentMap->Id, 3) << "an ended map is not shown on a new visit";
  EXPECT_EQ(fresh.QuestMapMasters.Count(), 2);
}

TEST_F(QuestMapModelTest, TheSavedCursorsAreReadAsFarAsBothListsGoAndForgottenWithTheirMap) {
  const auto saved = QuestMapSaveData::Load();
  saved->SaveQuestMap(1, 3);
  saved->SaveQuestMap(3, 0);
  saved->LastSelectedQuestMapId = 3;
  saved->Save();
  QuestMapModel model;
  model.SetStatus({Status(1, 3, 5), Status(2, 3, 0)});
  const auto after = QuestMapSaveData::Load();
  EXPECT_FALSE(after->Knows(3));
  EXPECT_EQ(after->BlockIndexOf(1), 3);
  EXPECT_NE(after->LastSelectedQuestMapId, 3);

  // Lists of unequal length, as an older or damaged store may hold: the pairs go as far as the shorter list, and a
  // list that is missing altogether gives no pairs at all.
  const auto uneven = New<QuestMapSaveData>();
  JsonSerializer::Overwrite(uneven, R"({"_mapIds": [1, 2, 3], "_blockIds": [4, 1]})");
  EXPECT_EQ(uneven->QuestMapIds().Keys(), (Array<int>{1, 2}));
  EXPECT_EQ(uneven->BlockIndexOf(1), 4);
  EXPECT_EQ(uneven->BlockIndexOf(2), 1);
  EXPECT_FALSE(uneven->Knows(3));
  uneven->SaveQuestMap(2, 0);
  const auto stored = QuestMapSaveData::Load();
  EXPECT_EQ(stored->QuestMapIds().Keys(), (Array<int>{1, 2}));
  EXPECT_EQ(stored->QuestMapIds().Values(), (Array<int>{4, 0}));
  // Switching to a map whose cursor is stored as it stands still remembers that map for the next visit.
  QuestMapSaveData::Delete();
  QuestMapSaveData::Load()->SaveQuestMap(2, 0);
  QuestMapModel visit;
  visit.SetStatus({Status(1, 3, 0), Status(2, 3, 0)});
  ASSERT_EQ(visit.CurrentMap->Id, 1);
  visit.ChangeMap(1);
  ASSERT_EQ(visit.CurrentMap->Id, 2);
  QuestMapModel next;
  next.SetStatus({Status(1, 3, 0), Status(2, 3, 0)});
  EXPECT_EQ(next.CurrentMap->Id, 2);

  const auto half = New<QuestMapSaveData>();
  JsonSerializer::Overwrite(half, R"({"_mapIds": [1, 2]})");
  EXPECT_TRUE(half->QuestMapIds().IsEmpty());
}

}  // namespace
}  // namespace Game
