/*
 * Decides which cards a tower admits and what bonus they get. The bonuses for character, attribute
 * and card are checked separately, so one card can earn all three.
 */
#include "game/masters/challenges/tower_master.h"

#include "engine/core/format.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

bool TowerMaster::IsAvailable(const Ref<CardMaster>& master) const {
  // Both lists must admit the card: the right character with an attribute that is not listed is
  // refused.
  return (AvailableCharacterIds.IsEmpty() || master->Character()->IsAnyOf(AvailableCharacterIds)) &&
         (AvailableAttributeIds.IsEmpty() || AvailableAttributeIds.Contains(master->AttributePrimaryKey));
}

void TowerMaster::GetParameterBonusPercents(const Ref<CardMaster>& master, Array<int>& result) const {
  // The steps below add to `result`, so values left from an earlier card must go first.
  result.Fill(0);
  const auto characterBonus = CharacterMatchParameterBonus();
  // Former ids of the character match too.
  if (characterBonus && master->Character()->IsAnyOf(BonusCharacterIds)) characterBonus->AddBonus(result);
  const auto attributeBonus = AttributeMatchParameterBonus();
  if (attributeBonus && BonusAttributeIds.Contains(master->AttributePrimaryKey)) attributeBonus->AddBonus(result);
  AddCardMatchBonus(*this, master->Id, result);
}

std::string TowerStageMaster::StageName() const {
  if (!Name.empty()) return Name;
  return GameText::QuestStageNameFormat.Format(Order);
}

std::string TowerMaster::GetBannerPath() const { return Format("ondemand/Tower/Tower_banner_{0}.png", Id); }

}  // namespace Game
