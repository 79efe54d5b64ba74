/*
 * Taps stamps in pairs on a StampFavoriteModel and compares the whole outcome as one text: the ids
 * in the slots, then what is selected. The fixture fills the stamp table and the player's
 * favourites before a test builds a model, because the model takes its slots from that shared
 * player data. Each case starts from a model of its own, so no selection or moved stamp reaches
 * the next one.
 */
#include "engine/serialization/json.h"
#include "game/app/player_updates.h"
#include "game/masters/profile/stamp_master.h"
#include "game/stamps/stamp_favorite_presenter.h"
#include "shared/services/user_response.h"
#include "tests/support/masters.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

/// Slots: stamp 1, an empty one, stamp 2, an empty one. Stamps 3 and 4 are only in the carousel.
class FavoriteStampsTest : public MasterTest {
 protected:
  FavoriteStampsTest() {
    SetUpSaveData();
    Fill<CommonValueMaster>("Id Value", R"(["FavoriteStampMaxCount", 4])");
    Fill<StampMaster>("Id", "[1], [2], [3], [4]");
    Player::SetData(JsonSerializer::Deserialize<Ref<UserResponse>>(
        R"({"Profile": {}, "Inventory": {}, "FavoriteStamps": [1, 0, 2, 0]})"));
  }
  // The player data is global, so it is dropped here before another test can read it.
  ~FavoriteStampsTest() override { Player::SetData(nullptr); }

  static std::string Slots(const StampFavoriteModel& model) {
    auto text = Join(" ", model.Ids());
    if (const auto& selected = model.SelectedStamp.Value()) {
      // Two empty slots share the id 0, yet a tap on the last one has to read as slot 3, so the
      // lookup must tell the objects apart. A negative result means a stamp outside the slots,
      // which is shown by its id.
      const int slot = model.IndexOf(selected);
      text += slot >= 0 ? Format(" [slot {0}]", slot) : Format(" [stamp {0}]", selected->Id);
    }
    return text;
  }

  Engine::TestDevice _device;
};

TEST_F(FavoriteStampsTest, EachPairOfTapsMovesTheSelectionOrTheSlotsAsItShould) {
  const auto stamp = [](int id) { return StampMaster::Get(id); };
  struct Case {
    const char* What;
    std::function<void(StampFavoriteModel&)> Taps;
    const char* Slots;
  };
  const Case cases[] = {
      {"the same slot twice drops it", [&](auto& m) { m.Tap(stamp(1)), m.Tap(stamp(1)); }, "1 0 2 0"},
      {"two empty slots only move the selection",
       [&](auto& m) { m.Tap(m.FavoriteStamps()[1]), m.Tap(m.FavoriteStamps()[3]); }, "1 0 2 0 [slot 3]"},
      {"two stamps that are no favourites", [&](auto& m) { m.Tap(stamp(3)), m.Tap(stamp(4)); }, "1 0 2 0 [stamp 4]"},
      {"a slot and a stamp of the carousel", [&](auto& m) { m.Tap(m.FavoriteStamps()[1]), m.Tap(stamp(3)); },
       "1 3 2 0"},
      {"a stamp of the carousel and a slot", [&](auto& m) { m.Tap(stamp(4)), m.Tap(m.FavoriteStamps()[3]); },
       "1 0 2 4"},
      {"two filled slots swap", [&](auto& m) { m.Tap(stamp(1)), m.Tap(stamp(2)); }, "2 0 1 0"},
      {"a filled slot and an empty one move", [&](auto& m) { m.Tap(stamp(2)), m.Tap(m.FavoriteStamps()[1]); },
       "1 2 0 0"},
      {"a favourite in the carousel acts as its slot", [&](auto& m) { m.Tap(stamp(4)), m.Tap(stamp(2)); }, "1 0 4 0"},
      {"remove empties the slot", [&](auto& m) { m.Tap(stamp(1)), m.RemoveSelected(); }, "0 0 2 0"},
      {"a tab leaves only a favourite selected", [&](auto& m) { m.Tap(stamp(3)), m.KeepOnlyFavoriteSelected(); },
       "1 0 2 0"},
  };
  for (const Case& test : cases) {
    StampFavoriteModel model;
    test.Taps(model);
    EXPECT_EQ(Slots(model), test.Slots) << test.What;
  }
}

TEST_F(FavoriteStampsTest, AnUnknownStampIsAnEmptySlotAndTheResetEmptiesWhatCounts) {
  Player::SetData(JsonSerializer::Deserialize<Ref<UserResponse>>(
      R"({"Profile": {}, "Inventory": {}, "FavoriteStamps": [1, 77, 2, 3, 4]})"));
  StampFavoriteModel model;
  // 77 has no row in the stamp table and reads as 0; the model then reports a change before any
  // tap.
  EXPECT_EQ(Slots(model), "1 0 2 3 4");
  EXPECT_TRUE(model.HasChangeFavoriteStamp());
  model.Clear();
  // The limit is 4, so the reset empties the first four slots, and stamp 4 in the fifth stays.
  EXPECT_EQ(Slots(model), "0 0 0 0 4");
}

}  // namespace
}  // namespace Game
