/*
 * Checks how cut-in scripts are filtered by the deck, drawn by weight and given speakers. Speakers
 * are positions in the deck, not character ids. The random seed is fixed.
 */
#include "game/live/show/cutin/cutin_casting.h"

#include "engine/core/random.h"
#include "game/masters/live/live_cutin_master.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class Casting : public MasterTest {
 protected:
  Casting() {
    Random::Seed(1);
    // A general line, one script of each priority, and one for somebody who is not in the deck.
    Fill<LiveCutinMaster>("Id CharacterId1 CharacterId2 CharacterId3",
                          "[9, 11, 0, 0], [1, 11, 12, 0], [2, 0, 12, 13], [3, 12, 11, 13], [8, 11, 12, 14]");
  }

  const Array<int> _deck{11, 12, 13};
};

TEST_F(Casting, ASkillPrefersFullerScriptsAndSeatsTheSpeakersToSuit) {
  const CutinCasting casting(_deck);
  EXPECT_EQ(Ids(casting.Scripts()), (Array<int>{1, 2, 3}));

  auto counts = Array<int>::OfSize(4);
  for (int draw = 0; draw < 2200; ++draw) {
    const CutinCast cast = *casting.Draw(2);
    ++counts[cast.Script->Id];
    // The member whose skill it is, passed to Draw as a deck position, takes the last panel.
    ASSERT_EQ(cast.Speakers.Last(), 2);
    for (int panel = 0; panel < 3; ++panel) {
      // A 0 in the script lets anybody take that panel.
      const int character = cast.Script->Item(panel);
      ASSERT_TRUE(character == 0 || character == _deck[cast.Speakers[panel]]);
    }
  }
  // Weights of 1, 2, 3 and 5 out of 11, over 2200 draws. Slot 0 counts casts whose script has id
  // 0, which no row has.
  for (int priority = 0; const int expected : {200, 400, 600, 1000}) EXPECT_NEAR(counts[priority++], expected, 70);
}

TEST_F(Casting, AComboHasTwoSpeakersAndTooSmallADeckNone) {
  Set<int> scripts;
  for (int draw = 0; draw < 100; ++draw) {
    const CutinCast cast = *CutinCasting(_deck).Draw(-1);
    scripts.Add(cast.Script->Id);
    EXPECT_EQ(cast.Speakers.Distinct().Count(), 2);
    if (cast.Script->Id == 2) EXPECT_EQ(cast.Speakers, (Array<int>{1, 2}));
  }
  EXPECT_EQ(scripts.Count(), 2);
  EXPECT_TRUE(scripts.Contains(2));

  // Two members are too few for a skill and one is too few for a combo.
  EXPECT_FALSE(CutinCasting({11, 12}).Draw(0));
  EXPECT_FALSE(CutinCasting(Array<int>{11}).Draw(-1));
}

}  // namespace
}  // namespace Game
