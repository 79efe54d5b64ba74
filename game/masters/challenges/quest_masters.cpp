/*
 * Works out how many blocks of a quest map are open and what a block is played with.
 * `GetPlayableOrder` counts game days from the date that `GetStartDate` returns, so the reset
 * rules live in the latter alone.
 */
#include "game/masters/challenges/quest_masters.h"

#include <algorithm>

#include "engine/core/format.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/live/fixed_live.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/objects/card.h"
#include "shared/objects/club.h"
#include "shared/services/live_finish.h"

namespace Game {

namespace {

constexpr int DaysPerWeek = 7;

/// The calendar date that the game day of `time` is named after.
DateTime GameDate(DateTime time) { return time.AddHours(-GetValue(CommonValueType::GameLogicHours)).Date(); }

/// Midnight of a day in the month of `time`; a day that the month lacks is its last.
DateTime DayOfMonth(DateTime time, int day) {
  return {time.Year(), time.Month(), std::clamp(day, 1, DateTime::DaysInMonth(time.Year(), time.Month()))};
}

}  // namespace

DateTime QuestMapMaster::GetStartDate(DateTime now) const {
  switch (ResetType) {
    case DateSelectCategory::Daily: {
      // With a cycle of 3 and 7 days passed, 7 % 3 = 1, so the cycle began a day ago. Before
      // `StartDate` the remainder can be negative, and the `max` below then keeps the result from
      // lying after `now`.
      const int daysIntoCycle = ResetValue > 1 ? (now - StartDate).Days() % ResetValue : 0;
      return now.AddDays(-std::max(daysIntoCycle, 0));
    }
    case DateSelectCategory::Weekly: {
      // Adding a week keeps the remainder from being negative. With reset day 1 on weekday 3 it is
      // 5, and 5 - 7 goes back two days.
      const int daysToReset = (ResetValue - ToInt(GameDate(now).DayOfWeek()) + DaysPerWeek) % DaysPerWeek;
      return daysToReset < 1 ? now : std::max(now.AddDays(daysToReset - DaysPerWeek), StartDate);
    }
    case DateSelectCategory::Monthly: {
      const DateTime reset = DayOfMonth(now, ResetValue);
      // With reset day 31, April 10 lies before April 30, so the cycle began on March 31.
      return now < reset ? DayOfMonth(now.AddMonths(-1), ResetValue) : reset;
    }
    default: return StartDate;
  }
}

int QuestMapMaster::GetPlayableOrder(DateTime now) const {
  // The 1 counts the starting day itself: at 3 blocks a day, 3 are open on that day and 9 two days
  // later. The result is not capped at the number of blocks in the map.
  return MaxPlayableCount * ((GameDate(now) - GameDate(GetStartDate(now))).Days() + 1);
}

std::string QuestBlockMaster::BlockName() const {
  if (!Name.empty()) return Name;
  return GameText::QuestStageNameFormat.Format(Order);
}

Array<Ref<Card>> QuestBlockMaster::GetCards() const { return CreateFixedDeck<QuestDeckMaster>(DeckId); }

Ref<Club> QuestBlockMaster::GetClub() const {
  return CreateFixedClub<QuestClubDeckMaster>(ClubDeckId, ClubFormationId);
}

bool QuestBlockMaster::IsSuccess(const ScoreData& scoreData) const {
  return IsConditionMet(ConditionType, ConditionValue, scoreData);
}

std::string QuestMapMaster::QuestBannerUrl(int id) { return Format("ondemand/quest/banner_{0:000}.png", id); }

}  // namespace Game
