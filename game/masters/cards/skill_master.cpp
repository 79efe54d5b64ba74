/*
 * Tells which effects an active skill has and how much score it adds for a given deck.
 */
#include "game/masters/cards/skill_master.h"

#include "game/masters/cards/card_master.h"

namespace Game {

bool SkillMaster::ContainsType(SkillType type) const {
  switch (type) {
    case SkillType::ScoreUp: return ScoreUpRate > 0;
    case SkillType::ComboSupport: return ComboSupportCount > 0;
    case SkillType::Recovery: return MaxRecoveryValue > 0;
    case SkillType::PerfectScoreUp: return PerfectScoreUpRate > 0;
  }
  return false;
}

int SkillMaster::GetScoreUpRate(const Array<int>& mainCardIds) const {
  if (GroupBonusCharacterIds.IsEmpty() || GroupBonusRates.IsEmpty()) return ScoreUpRate;

  // Cards are compared by their character's current id, so the listed ids must be current ones
  // too.
  const auto present = mainCardIds.Select([](int id) { return CardMaster::Get(id)->Character()->CharacterId(); });
  // With rates 10 and 5, one listed character adds 10 and two add 15.
  return ScoreUpRate + GroupBonusRates.Take(GroupBonusCharacterIds.Intersect(present).Count()).Sum();
}

}  // namespace Game
