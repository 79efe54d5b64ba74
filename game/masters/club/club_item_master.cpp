/*
 * Works out which cards a club item level helps, how much it adds, what it costs and how it reads
 * on screen. An item reaches its levels through DetailId, and a level pairs TargetType with
 * TargetId. IsEffectTarget and GetName both read that pair, so a new target type needs a case in
 * each; the gain and the effect text are built on them.
 */
#include "game/masters/club/club_item_master.h"

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

std::string GetName(ClubItemTargetType type, int targetId) {
  switch (type) {
    case ClubItemTargetType::Unit: return UnitMaster::Get(targetId)->Name;
    case ClubItemTargetType::Attribute: return AttributeMaster::Get(targetId)->Name;
    case ClubItemTargetType::Character: return CharacterMaster::Get(targetId)->FullName;
    case ClubItemTargetType::Parameter: return GameText::Index.Format(targetId);
    case ClubItemTargetType::All: return GameText::All;
    // Naming an unknown type throws, while IsEffectTarget just treats it as no match.
    default: throw ArgumentError("Invalid TargetType");
  }
}

int ClubItemMaster::MaxLevel() const {
  // Levels are matched by DetailId and not by the item's own Id, so items with the same DetailId
  // have the same levels.
  return ClubItemDetailMaster::Where([&](const auto& detail) { return detail->Id == DetailId; })
      .Max([](const auto& detail) { return detail->Level; });
}

Ref<ClubItemDetailMaster> ClubItemMaster::GetDetail(int level) const {
  return ClubItemDetailMaster::GetOrDefault({DetailId, level});
}

bool ClubItemDetailMaster::IsEffectTarget(const Ref<CardMaster>& card, int parameterIndex) const {
  switch (TargetType) {
    case ClubItemTargetType::Unit: return card->Character()->LatestUnit()->Id == TargetId;
    case ClubItemTargetType::Attribute: return card->AttributePrimaryKey == TargetId;
    case ClubItemTargetType::Parameter: return parameterIndex == TargetId;
    // Any id listed in the character's history matches, whereas a unit target is compared with the
    // latest unit alone.
    case ClubItemTargetType::Character: return card->Character()->IdHistories.Contains(TargetId);
    case ClubItemTargetType::All: return true;
    default: return false;
  }
}

// Each parameter is cut to a whole number before it is added: 2.5% of 1030 and of 1030 again gives
// 25 + 25 = 50, though 2.5% of 2060 would be 51.
int ClubItemDetailMaster::GetEffectDiff(const Ref<CardMaster>& card, const Array<int>& parameters) const {
  int gain = 0;
  for (int index = 0; index < parameters.Count(); ++index) {
    // A product with 0.01f lies just below the true share, and would make 2.5% of 1000 come out as 24.
    gain += TruncateToInt(GetEffectValue(card, index) / 100.0f * static_cast<float>(parameters[index]));
  }
  return gain;
}

std::string ClubItemDetailMaster::GetEffectString() const {
  // Returning here means that a level without an effect never has its target looked up.
  if (EffectValue == 0.0f) return GameText::None;

  std::string target = GetName(TargetType, TargetId);
  // A unit's name is wrapped twice, by MemberOf and then by AllOf; an attribute or character gets
  // only AllOf, and a parameter or All gets neither.
  if (TargetType == ClubItemTargetType::Unit) target = GameText::MemberOf.Format(target);
  if (TargetType != ClubItemTargetType::Parameter && TargetType != ClubItemTargetType::All) {
    target = GameText::AllOf.Format(target);
  }
  return GameText::MemberOfParameterUp.Format(target, EffectValue);
}

Array<RequiredStock> ClubItemDetailMaster::GetRequiredStocks() const {
  const Array<RequiredStock> slots = {{RequiredStockId1, RequiredAmount1},
                                      {RequiredStockId2, RequiredAmount2},
                                      {RequiredStockId3, RequiredAmount3},
                                      {RequiredStockId4, RequiredAmount4},
                                      {RequiredStockId5, RequiredAmount5}};
  // The amount decides whether a slot is in use, so a stock id with an amount of 0 is dropped.
  return slots.Where([](const auto& slot) { return slot.Amount > 0; });
}

std::string ClubItemMaster::GetTexturePath() const { return Format("ondemand/clubitem/clubitem_{0:000000}.png", Id); }

std::string ClubItemMaster::GetIconPath() const { return Format("ondemand/clubitem/clubitem_icon_{0:000000}.png", Id); }

}  // namespace Game
