/*
 * Checks two home screen rules that depend on what was already shown: the expiry warning of a
 * daily box and the choice of a greeting.
 */
#include "engine/serialization/json.h"
#include "game/app/save_data/daily_box_expiration_save_data.h"
#include "game/home/navigation_card_display_history.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

using HomeRules = MasterTest;

TEST_F(HomeRules, ADailyBoxWarnsOnceForEachOfItsLastDays) {
  // Box 2 was last announced with five days left, and box 3 after its end.
  const auto saved =
      JsonSerializer::Deserialize<Ref<DailyBoxExpirationSaveData>>(R"({"_ids": [2, 3, 4], "_alertedDays": [5, 0]})");
  // Days left are rounded up, and ended boxes count as 0: 4.2 gives 5, already announced for box
  // 2, while 3.5 gives 4, which is due. More than five days give no alert. Box 4 has an id but no
  // stored day, and counts as not yet announced.
  const struct {
    int Box;
    double DaysLeft;
    std::optional<int> Alert;
  } cases[] = {{1, 5.01, {}}, {1, 5, 5}, {1, -3, 0}, {2, 4.2, {}}, {2, 3.5, 4}, {2, 0, 0}, {3, -1, {}}, {4, 0.1, 1}};
  for (const auto& [box, daysLeft, alert] : cases) {
    EXPECT_EQ(saved->DueAlertDay(box, DateTimeHelper::Now().AddDays(daysLeft)), alert) << box << " " << daysLeft;
  }
}

TEST_F(HomeRules, AGreetingSuitsTheTimeThenTheWeekdayAndIsHeardOnce) {
  Fill<NavigationCardVoiceMaster>("Id Card Categories Value1 Value2",
                                  R"([1, 7, "Weekday", 5, 0], [2, 7, "Time", 2200, 200],
      [3, 7, "Talk", 0, 0], [4, 7, "Time", 245, 245], [5, 8, "Time", 0, 2359])");
  const auto card = New<Card>();
  // The rows build on each other, since a time or weekday voice once heard gives way to the next
  // kind. Voice 2 runs past midnight and includes the whole minute 02:00.
  card->Id = 7;
  // The 11th is a Friday.
  const std::pair<const char*, int> greetings[] = {{"2030-01-10 21:59", 3},    {"2030-01-10 02:01", 3},
                                                   {"2030-01-10 02:45:30", 4}, {"2030-01-11 02:00:59", 2},
                                                   {"2030-01-11 02:00", 1},    {"2030-01-11 02:00", 3}};
  for (const auto& [time, voiceId] : greetings) {
    EXPECT_EQ(NavigationCardDisplayHistory::GetRandomVoice(card, At(time))->Id, voiceId) << time;
  }
}

}  // namespace
}  // namespace Game
