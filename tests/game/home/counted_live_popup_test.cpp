#include "game/home/counted_live_popup.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/events/event_bonus_masters.h"
#include "tests/support/masters.h"

namespace Game {

void PrintTo(const CountedLiveFigure& figure, std::ostream* out) { *out << figure.Label << " " << figure.Value; }

namespace {

class CountedLiveFigures : public MasterTest {};

// What a live counted later brought is told as its results show it: the event's lines with the boost, the ranks that
// its experience raised with the voltage that they restore, and the experience. At the highest rank the experience no
// longer tells the rank before, and no rank-up is told.
TEST_F(CountedLiveFigures, AreTheEventPointsTheRankUpAndTheExperienceOfTheResults) {
  Fill<UserExpMaster>("Level TotalExp RecoveryVoltage", "[1, 0, 0], [2, 100, 5], [3, 300, 4], [4, 600, 3]");
  EventSpecificBonusMaster::Table().LoadJson("[]");
  struct Case {
    const char* name;
    /// The player's level and experience after the live, and the experience that it brought.
    int level, exp, gain;
    int boost;
    Array<int> eventLines;
    Array<CountedLiveFigure> told;
  };
  const Case cases[] = {
      {"a rank up, boosted event points", 2, 150, 100, 2, {144},
       {{"イベントポイント", "+288"}, {"プレイヤーランク", "1 → 2（ボルテージ+5）"}, {"プレイヤーEXP", "+100"}}},
      {"two ranks at once, event lines added", 3, 350, 300, 1, {100, 20},
       {{"イベントポイント", "+120"}, {"プレイヤーランク", "1 → 3（ボルテージ+9）"}, {"プレイヤーEXP", "+300"}}},
      {"experience within a rank", 2, 250, 100, 0, {}, {{"プレイヤーEXP", "+100"}}},
      {"just reaching the next rank", 3, 300, 200, 0, {}, {{"プレイヤーランク", "2 → 3（ボルテージ+4）"}, {"プレイヤーEXP", "+200"}}},
      {"at the highest rank", 4, 600, 100, 0, {}, {{"プレイヤーEXP", "+100"}}},
      {"no experience", 2, 150, 0, 0, {}, {}},
  };
  for (const auto& [name, level, exp, gain, boost, eventLines, told] : cases) {
    SCOPED_TRACE(name);
    LiveResult result;
    result.ModifiedUserLevel = Level::Create(level, exp);
    result.UserExp = gain;
    result.BoostMultiplier = boost;
    if (eventLines.Any()) {
      const auto response = result.EventData.Add(New<EventResponse>());
      response->EventId = 84;
      for (const int point : eventLines) {
        const auto line = response->PointDetails.Add(New<EventPointDetail>());
        line->Point = point;
      }
    }
    EXPECT_EQ(CountedLivePopup::FiguresOf(result, DateTime()), told);
  }
}

}  // namespace
}  // namespace Game
