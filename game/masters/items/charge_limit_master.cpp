/*
 * Finds the spending bracket of an age and words the limits as notices. The lookups and the full
 * notice rely on the rows standing in ascending order of age.
 */
#include "game/masters/items/charge_limit_master.h"

#include <limits>

#include "engine/core/format.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

namespace {

// The lowest bracket has none below it, so its line starts directly with its upper age.
std::string FromAgeText(const Ref<ChargeLimitMaster>& below) { return below ? Format("{0}歳以上", below->Age) : ""; }

}  // namespace

Ref<ChargeLimitMaster> ChargeLimitMaster::GetByAgeUpper(int age) {
  // The row's age is exclusive: with rows 16 and 20, age 15 gets the first, 16 the second and 20
  // none.
  return FirstOrDefault([&](const auto& row) { return row->Age > age; });
}

Ref<ChargeLimitMaster> ChargeLimitMaster::GetByAgeBottom(int age) {
  return LastOrDefault([&](const auto& row) { return row->Age <= age; });
}

int ChargeLimitMaster::GetChargeLimitYen(int age) {
  const auto bracket = GetByAgeUpper(age);
  // No bracket means no limit, expressed as the largest int.
  return bracket ? bracket->ChageLimitYen : std::numeric_limits<int>::max();
}

std::string ChargeLimitMaster::GetChargeLimitInfo() {
  std::string notice;
  Ref<ChargeLimitMaster> below;
  for (const auto& bracket : GetList()) {
    notice +=
        Format("{0}{1}歳未満：月額{2:#,0}円(税込)まで\n", FromAgeText(below), bracket->Age, bracket->ChageLimitYen);
    below = bracket;
  }
  // Still empty after the loop only when the table has no rows.
  if (!below) return GameText::NoUpperLimit;
  return notice + Format("{0}歳以上：上限なし", below->Age);
}

std::string ChargeLimitMaster::GetChargeLimitInfo(int age) {
  const auto bracket = GetByAgeUpper(age);
  if (!bracket) return GameText::NoUpperLimit;
  return Format("{0}{1}歳未満：<color=#d932d9>月額{2:#,0}円(税込)</color>まで", FromAgeText(GetByAgeBottom(age)),
                bracket->Age, bracket->ChageLimitYen);
}

}  // namespace Game
