/*
 * Tells normal units from special ones by comparing the id with a server value, and parses the
 * unit's colour.
 */
#include "game/masters/characters/unit_master.h"

#include "game/masters/common/common_value_master.h"

namespace Game {

bool UnitMaster::IsNormalUnit() const { return Id <= GetValue(CommonValueType::AvailableLatestNormalUnitId); }

Color UnitMaster::GetUnitColor() const {
  constexpr int SubColoredUnitId = 2;
  // Unit 2 uses its sub colour, and a code that does not parse gives white.
  return ParseHtmlColor(Id == SubColoredUnitId ? SubColorCode : MainColorCode).value_or(Color::White);
}

}  // namespace Game
