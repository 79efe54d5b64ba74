/*
 * Checks two filters on one stream of taps, which let a tap through or refuse it by the event's
 * dates at that moment. Everything heard goes into one string, so the order counts too.
 */
#include "game/app/term_filter.h"

#include "engine/reactive/subject.h"
#include "tests/support/frames.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

using TermFilters = MasterTest;

TEST_F(TermFilters, AButtonIsRefusedFromTheMomentItsPhaseEnds) {
  Fill<EventMaster>("Id ReceptionCloseDate EndDate", R"([1, "2030-01-11", "2030-01-12"])");
  Subject<> taps;
  std::string heard;
  const auto refuse = [&] { heard += "refused "; };
  const auto rewards = TermFilter(taps, EventMaster::Get(1), refuse).Subscribe([&] { heard += "rewards "; });
  const auto play = PointAggregateTermFilter(taps, EventMaster::Get(1), refuse).Subscribe([&] { heard += "play "; });

  // Midnight of the 11th is the reception's close itself: play is already refused, while rewards
  // go on until the 12th.
  for (const char* time : {"2030-01-10", "2030-01-11", "2030-01-13"}) {
    SetNow(time);
    taps.OnNext();
  }
  EXPECT_EQ(heard, "rewards play rewards refused refused refused ");
  Engine::Scene::UnloadAll();
  RunFrames();
}

}  // namespace
}  // namespace Game
