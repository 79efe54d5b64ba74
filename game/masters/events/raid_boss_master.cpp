/*
 * Derives from a boss row what the raid screens need: gauge mode, health text, stage, card bonuses
 * and picture paths. A boss is special when a special group lists its id, and that answer also
 * chooses which common value sets the gauge mode. The random look is state kept on the boss:
 * SetRandomTextureId stores it and GetTexturePath reads it, so the pick has to come before the
 * path is asked for. Special groups reach their price through the event and look at all groups of
 * that event to tell whether the special raid is open.
 */
#include "game/masters/events/raid_boss_master.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/events/event_type_rules.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/live/fixed_live.h"
#include "shared/extensions/event_type_extensions.h"
#include "shared/objects/club.h"

namespace Game {

namespace {

// Only a special boss costs the raid's item to fight.
const bool registered = EventTypeRules::Register(
    EventType::Raid, {.OnlySpecialBossesSpendStock = true, .LoginBonus = ToLoginBonusType(EventType::Raid)});

}  // namespace

bool RaidBossMaster::IsSpecial() const { return RaidSpecialBossMaster::GetByBossId(AggregationPrimaryKey) != nullptr; }

bool RaidBossMaster::IsIncreaseHpMode() const {
  return GetValue(IsSpecial() ? CommonValueType::RaidEventSpecialBossHpMode : CommonValueType::RaidEventHpMode) == 1;
}

std::string RaidBossMaster::GetHpPercentageString(float currentHp) const {
  // With Hp 1000, a currentHp of 5 makes 0.5 percent, which floors to 0 and is raised to 1; 999
  // shows 99, and 0 stays 0.
  const int percent = FloorToInt(GetHpRate(currentHp) * 100.0f);
  return std::to_string(currentHp > 0.0f ? std::max(percent, 1) : percent);
}

Ref<Club> RaidBossMaster::GetClub() const {
  const auto club = CreateFixedClub<RaidClubDeckMaster>(ClubDeckId, ClubFormationId);
  // The built club is judged by its items, so one that has none comes back as null.
  return club->Items.IsEmpty() ? nullptr : club;
}

void RaidBossMaster::GetParameterBonusPercents(const Ref<CardMaster>& card, Array<int>& result) const {
  // The array belongs to the caller and may hold another card's result, so it is cleared before
  // the bonuses go in. The character match and the card match are checked independently, and one
  // card can earn both.
  result.Fill(0);
  if (card->Character()->IsAnyOf(SpecificBonusCharacterIds)) CharacterMatchParameterBonus()->AddBonus(result);
  AddCardMatchBonus(*this, card->Id, result);
}

void RaidBossMaster::SetRandomTextureId(const Array<int>& deckCardIds) {
  if (!UseRandomUnitImage) return;

  // Each card counts as its character's latest unit, whichever unit the card itself shows.
  auto excluded = deckCardIds.Select([](int id) { return CardMaster::Get(id)->Character()->LatestUnit()->Id; });
  // Two units never appear as the boss of this one event.
  if (EventId == 112) excluded.AddRange({7, 9});

  const auto candidates =
      UnitMaster::Where([&](const auto& unit) { return unit->IsNormalUnit() && !excluded.Contains(unit->Id); });
  // When no unit is left to pick, an earlier pick stays in place; if there was none,
  // GetTexturePath falls back to ImageNumber.
  if (!candidates.IsEmpty()) _textureId = Format("unit_{0}", Random::Pick(candidates)->Id);
}

std::string RaidBossMaster::GetTexturePath(int scoreRank) const {
  const std::string textureId = _textureId.empty() ? std::to_string(ImageNumber()) : _textureId;
  return Format("ondemand/event/raid_boss/raid_boss_{0}_{1}.png", textureId, scoreRank);
}

Ref<RaidSpecialBossMaster> RaidSpecialBossMaster::GetByBossId(int bossId) {
  return FirstOrDefault([&](const auto& group) { return group->BossIds.Contains(bossId); });
}

Ref<StockMaster> RaidSpecialBossMaster::RequiredStock() const { return StockMaster::Get(Event()->StockId); }

Array<int> RaidSpecialBossMaster::EventSpecialRaidBossIds() const {
  return Where([&](const auto& group) { return group->EventId == EventId; }).SelectMany([](const auto& group) {
    return group->BossIds;
  });
}

// One boss within its term is enough, even if it belongs to another group of the same event. Ids
// without a boss row are skipped.
bool RaidSpecialBossMaster::IsOpenSpecialRaid() const {
  return EventSpecialRaidBossIds().Any([](int id) {
    const auto boss = RaidBossMaster::GetOrDefault(id);
    return boss && boss->IsValidTerm();
  });
}

std::string RaidBossMaster::GetRoomBannerPath() const {
  return Format("ondemand/raid_room_banner/raid_room_banner_{0}.png", ImageNumber());
}

std::string RaidBossMaster::GetRoomBannerDropStockPath() const {
  return Format("ondemand/raid_room_banner_drop/raid_room_banner_drop_{0}.png", ImageNumber());
}

std::string RaidBossMaster::GetNameTexturePath() const {
  return Format("ondemand/event/raid_boss/Event_Raid_Result_BossName_{0}.png", ImageNumber());
}

std::string RaidBossMaster::GetResultTexturePath() const {
  return Format("ondemand/event/raid_boss/raid_boss_result_{0}.png", ImageNumber());
}

std::string EventRaidResourceOverwriteMaster::GetTexturePath() const {
  return Format("ondemand/raid_resources/{0}.png", OverwriteFileName);
}

}  // namespace Game
