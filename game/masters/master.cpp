/*
 * Tests a time, or the game clock's now, against a period; a period whose end precedes its start
 * contains nothing.
 */
#include "game/masters/master.h"

#include "game/masters/date_time_helper.h"

namespace Game {

bool Period::Contains(std::optional<DateTime> time) const {
  const DateTime moment = time ? *time : DateTimeHelper::Now();
  return Start <= moment && moment <= End;
}

}  // namespace Game
