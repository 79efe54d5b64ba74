/*
 * Turns draw table rows into weighted cards and answers questions about what a gacha offers. A row
 * either names a pick-up card or, with CardId 0, stands for the other cards, which GetOtherCards
 * finds in the card table. The GetTable overloads combine the two through Weigh, and
 * IsCardAvailable searches their result. Weights count only relative to each other within one
 * returned table.
 */
#include "game/masters/gacha/gacha_master.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/masters/common/common_value_master.h"

namespace Game {

namespace {

using TableRows = Array<Ref<GachaTableMaster>>;

bool IsPickUp(const Ref<GachaTableMaster>& row) { return row->CardId > 0; }

// Empty when the table names all its cards; both GetTable overloads branch on that.
Ref<GachaTableMaster> FindOtherCardsRow(const TableRows& rows) {
  return rows.FirstOrDefault([](const auto& row) { return row->CardId == 0; });
}

int SumOfRates(const TableRows& rows) {
  return rows.Sum([](const auto& row) { return row->Rate; });
}

Array<WeightedCard> Weigh(const TableRows& rows, int factor) {
  return rows.Select([&](const auto& row) { return WeightedCard{CardMaster::Get(row->CardId), row->Rate * factor}; });
}

/// The other cards share one rate. Scaling the pick-ups by their number keeps every weight whole.
Array<WeightedCard> Weigh(const TableRows& pickUps, int multiplier, const Array<Ref<CardMaster>>& others,
                          int sharedRate) {
  // Two pick-ups rated 10 and 20, multiplier 2, four others and a shared rate of 40 give weights
  // 80 and 160 against 4 × 40 = 160, which is 60 to 40. The floor of 1 keeps pick-ups from
  // dropping to zero when there are no others.
  return Weigh(pickUps, multiplier * std::max(1, others.Count())).Concat(others.Select([&](const auto& card) {
    return WeightedCard{card, std::max(0, sharedRate)};
  }));
}

}  // namespace

const Ref<GachaBonusMaster>& GachaMaster::EmptyBonus() {
  static const auto bonus = New<GachaBonusMaster>();
  return bonus;
}

Array<Ref<GachaDrawMaster>> GachaMaster::GetDraws() const {
  return GachaDrawMaster::Where([&](const auto& draw) { return draw->Gacha()->Id == Id; });
}

TableRows GachaMaster::GetTables(int tableId) {
  return GachaTableMaster::Where([&](const auto& row) { return row->TableId == tableId; });
}

Array<Ref<CardMaster>> GachaMaster::GetOtherCards(const TableRows& rows, int rarityId) const {
  // A year below 100 marks the date as unset.
  const DateTime cutOff = OtherCardDate.Year() >= 100 ? OtherCardDate : StartDate;
  const auto listed = rows.Select([](const auto& row) { return row->CardId; }).ToSet();
  return CardMaster::Where([&](const auto& card) {
    // Every bit of the gacha's mask must be set on the card: mask 6 accepts 7 but not 4, and mask
    // 0 accepts any card.
    return (card->GachaCardAttribute & GachaCardAttribute) == GachaCardAttribute && card->StartDate <= cutOff &&
           card->Rarity()->GachaTableId() == rarityId && !listed.Contains(card->Id);
  });
}

Array<WeightedCard> GachaMaster::GetTable(int tableId, int rarityId, int pickUpMultiplier) const {
  const TableRows rows = GetTables(tableId);
  const auto otherCardsRow = FindOtherCardsRow(rows);
  // Without a row for the other cards there is nothing to take rate from, so the multiplier is not
  // applied.
  if (!otherCardsRow) return Weigh(rows, 1);

  const TableRows pickUps = rows.Where(IsPickUp);
  // With 70 for the others, 30 for the pick-ups and multiplier 2, this leaves 70 - 30 = 40, and 60
  // + 40 still makes 100. Weigh raises a negative result to 0.
  const int sharedRate = otherCardsRow->Rate - SumOfRates(pickUps) * (pickUpMultiplier - 1);
  return Weigh(pickUps, pickUpMultiplier, GetOtherCards(rows, rarityId), sharedRate);
}

Array<WeightedCard> GachaMaster::GetTable(int tableId, int rarityId, const Array<Ref<CardMaster>>& ownedCards) const {
  if (Type != GachaType::Guaranteed) throw InvalidOperationError("GachaType Not Match");

  const auto owned = ownedCards.Where([&](const auto& card) { return card->Rarity()->GachaTableId() == rarityId; })
                         .Select([](const auto& card) { return card->Id; })
                         .ToSet();
  const TableRows rows = GetTables(tableId);
  const TableRows pickUps = rows.Where(IsPickUp);
  const TableRows newPickUps = pickUps.Where([&](const auto& row) { return !owned.Contains(row->CardId); });
  const auto otherCardsRow = FindOtherCardsRow(rows);
  // Owned pick-ups drop out, unless that would leave no card at all.
  if (!otherCardsRow) return Weigh(newPickUps.IsEmpty() ? rows : newPickUps, 1);

  const auto newOthers =
      GetOtherCards(rows, rarityId).Where([&](const auto& card) { return !owned.Contains(card->Id); });
  if (newPickUps.IsEmpty() && newOthers.IsEmpty()) return GetTable(tableId, rarityId);
  return Weigh(newPickUps, 1, newOthers, otherCardsRow->Rate + SumOfRates(newPickUps) - SumOfRates(pickUps));
}

int GachaMaster::GetPickUpMultiplier(const Array<Ref<GachaRouletteMaster>>& roulettes, int slotIndex) {
  constexpr int EverySlot = -1;

  int multiplier = 1;
  for (const auto& prize : roulettes) {
    if (prize->Type == GachaRouletteType::PickUpUp && (prize->TargetId == slotIndex || prize->TargetId == EverySlot)) {
      // Prizes multiply, so 2 and 3 on the same slot give 6.
      multiplier *= prize->EffectValue;
    }
  }
  return multiplier;
}

bool GachaMaster::IsCardAvailable(const Ref<CardMaster>& card) const {
  const int rarityId = card->Rarity()->GachaTableId();
  for (const auto& table : TableRates()) {
    for (int slot = 0; slot < table->Rates.Count(); ++slot) {
      // Skips slots that cannot yield the card before GetTable scans the card table for them.
      if (table->Rates[slot] == 0 || table->RarityIds[slot] != rarityId) continue;
      if (GetTable(TableIds[slot], rarityId).Any([&](const auto& entry) { return entry.Card->Id == card->Id; }))
        return true;
    }
  }
  return false;
}

Array<Ref<CardMaster>> GachaMaster::GetRandomMaxRarityOtherCards() const {
  const int topRarityId = TableRates().SelectMany([](const auto& table) { return table->RarityIds; }).Max();
  // The rows of all slots are joined first, so a pick-up of any slot is excluded.
  const auto candidates = GetOtherCards(TableIds.SelectMany(GetTables), topRarityId).Where([](const auto& card) {
    return card->IsPermanent;
  });
  if (candidates.IsEmpty()) return {};

  // Cards with the same GachaTableId can still differ in rarity key, so a second pass keeps only
  // the highest.
  const int best = candidates.Max([](const auto& card) { return card->RarityPrimaryKey; });
  // Shuffling comes before Take, so the limit does not favour the first cards.
  return Random::Shuffled(candidates.Where([&](const auto& card) { return card->RarityPrimaryKey == best; }))
      .Take(GetValue(CommonValueType::GachaTopRandomPickupMemberMaxCount));
}

// Pads the id to five digits, so 42 gives 00042.png; the two paths below insert it unpadded.
std::string GachaMaster::GachaBannerUrl(int id) { return Format("ondemand/gacha/top/banner/{0:00000}.png", id); }

std::string GachaMaster::FesRouletteBannerUrl(int id) {
  return Format("ondemand/gacha/fesGachaRoulette/banner_{0}.png", id);
}

std::string GachaMaster::GetCampaignImagePath() const { return Format("ondemand/gacha/campaign/campaign_{0}.jpg", Id); }

}  // namespace Game
