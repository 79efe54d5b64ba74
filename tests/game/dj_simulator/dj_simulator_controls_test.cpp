/*
 * Checks the small rules behind the DJ simulator's controls, song choice and audience. Tables of
 * inputs and results cover disc scratches, the saved button order, slider strength, seat places
 * and the fever threshold, all through functions that need no running scene. Only the choice of
 * the next song needs master rows, so it alone uses a fixture.
 */
#include <gtest/gtest.h>

#include "game/dj_simulator/dj_simulator_controls.h"
#include "game/dj_simulator/dj_simulator_sound_manager.h"
#include "game/dj_simulator/dj_simulator_stage.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

TEST(DJSimulatorDisc, ADragScratchesAtItsStartAndWhereItTurnsSharply) {
  const struct {
    // Empty means that no movement came before, which scratches even at {0, 0}. A previous
    // movement of zero length is another case: it has no direction to turn from and does not
    // scratch.
    std::optional<Vector2> Previous;
    Vector2 Current;
    bool Scratches;
  } cases[] = {
      {std::nullopt, {0, 0}, true},   // the first movement after the touch
      {{{10, 0}}, {10, 0}, false},    // straight on
      {{{10, 0}}, {10, 10}, false},   // 45 degrees
      {{{10, 0}}, {5, 10}, true},     // about 63 degrees
      {{{10, 0}}, {-10, 0}, true},    // back again
      {{{10, 0}}, {0, 0}, false},     // a frame without movement
      {{{0, 0}}, {10, 0}, false},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(DJSimulatorDisc::IsScratch(test.Previous, test.Current), test.Scratches)
        << test.Current.x << "," << test.Current.y;
  }
}

TEST(DJSimulatorButtons, TheSavedOrderIsKeptCompletedAndRidOfWhatNamesNoButton) {
  const struct {
    Array<int> Saved;
    Array<int> Order;
  } cases[] = {
      {{}, {0, 1, 2, 3}},
      {{2, 0, 3, 1}, {2, 0, 3, 1}},
      // Buttons added to the layout since the order was saved come last.
      {{3, 1}, {3, 1, 0, 2}},
      // Buttons removed from it, and a damaged record's repeats and negatives, are dropped.
      {{7, 2, -1, 2, 0}, {2, 0, 1, 3}},
  };
  // The second argument is the number of buttons, so valid indices are 0 to 3. Missing ones are
  // added in rising order: {3, 1} lacks 0 and 2 and becomes {3, 1, 0, 2}.
  for (const auto& test : cases) EXPECT_EQ(DJSimulatorButtonManager::CompleteOrder(test.Saved, 4), test.Order);
}

TEST(DJSimulatorButtons, ASliderButtonsStrengthFollowsTheFingerUpItsSlider) {
  // Strength is the height over the slider's length, held between 0 and 1: 90 / 360 gives 0.25,
  // and 500 gives 1.
  const std::pair<float, float> cases[] = {{-40, 0}, {0, 0}, {90, 0.25f}, {360, 1}, {500, 1}};
  for (const auto& [y, strength] : cases) EXPECT_FLOAT_EQ(FlexibleParameterAt(y, 360), strength) << y;
  // A slider without length gives 0 instead of dividing by it.
  EXPECT_EQ(FlexibleParameterAt(100, 0), 0);
}

class DJSimulatorNextSong : public MasterTest {};

TEST_F(DJSimulatorNextSong, TheBestFollowerOfTheCurrentSongIsChosen) {
  // Song 3 shares song 1's key and tempo; 2 and 4 are far from it.
  Fill<MusicMaster>("Id OpenKey MusicBpm", "[1, 1, 120], [2, 7, 180], [3, 1, 120], [4, 6, 90]");
  Fill<MusicMixMaster>("Music Section StartTime StartTimeBpm EndTime EndTimeBpm",
                       R"([1, "DJSimulator", 10, 120, 90, 120], [2, "DJSimulator", 10, 180, 90, 180],
                          [3, "DJSimulator", 10, 120, 90, 120], [4, "DJSimulator", 10, 90, 90, 90])");
  const auto row = [](int music) { return MusicMixMaster::Get({music, ChartSectionType::DJSimulator}); };
  // Repeated so that luck cannot pass: a blind pick among three would give song 3 eight times
  // running only once in 6561.
  for (int draw = 0; draw < 8; ++draw) {
    const auto chosen = DJSimulatorSoundManager::ChooseFollower(*row(1), {row(2), row(3), row(4)});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->MusicPrimaryKey, 3);
  }
  EXPECT_FALSE(DJSimulatorSoundManager::ChooseFollower(*row(1), {}));
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

TEST(DJSimulatorAudience, SeatsFillEachRowFromTheMiddleOutwardsRightThenLeft) {
  // A row holds 25 seats, 0.75 apart, and the next row lies 0.5 lower. Seat 24 is the twelfth to
  // the left, 12 * 0.75 = 9, hence x = -9; seat 25 starts again in the middle at -3.2.
  const std::pair<int, Vector3> cases[] = {
      {0, {0, -2.7f, 0}},      {1, {0.75f, -2.7f, 0}}, {2, {-0.75f, -2.7f, 0}}, {3, {1.5f, -2.7f, 0}},
      {24, {-9, -2.7f, 0}},    {25, {0, -3.2f, 0}},    {26, {0.75f, -3.2f, 0}}, {50, {0, -3.7f, 0}},
  };
  for (const auto& [sequence, place] : cases) {
    const Vector3 seat = DJSimulatorAudienceManager::SeatPosition(sequence);
    EXPECT_FLOAT_EQ(seat.x, place.x) << sequence;
    EXPECT_FLOAT_EQ(seat.y, place.y) << sequence;
  }
}

TEST(DJSimulatorAudience, AFeverTakesSixInTenOfTheSeatsShown) {
  // Six tenths exactly is enough: 3 of 5 is a fever, 5 of 10 is not. No seats at all count as one,
  // as 0 reaches 0, and more leaders than seats do too.
  const struct {
    int Shown, Leaders;
    bool Fever;
  } cases[] = {{10, 6, true}, {10, 5, false}, {5, 3, true}, {3, 1, false}, {0, 0, true}, {2, 3, true}};
  for (const auto& test : cases) {
    EXPECT_EQ(DJSimulatorAudienceManager::IsFever(test.Shown, test.Leaders), test.Fever) << test.Shown << test.Leaders;
  }
}

}  // namespace
}  // namespace Game
