/*
 * Raises the rates of some slots of a draw table and takes the increase out of other slots, so the
 * sum holds as long as those slots can cover it. Both rate methods return `Rates` unchanged when
 * nothing lifts them. Otherwise they build a raised copy, put the paying slots in order and leave
 * the subtraction to `Deduct`.
 */
#include "game/masters/gacha/gacha_table_masters.h"

#include <algorithm>

#include "game/masters/gacha/fes_gacha_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

namespace {

/// Takes `amount` out of the rates of `slots`, emptying each before it goes on to the next.
void Deduct(Array<int>& rates, const Array<int>& slots, int amount) {
  for (const int slot : slots) {
    // The cap keeps a rate from falling below 0. Taking 25 from slots of 10 and 30 empties the
    // first and leaves 15 in the second.
    const int taken = std::min(rates[slot], amount);
    rates[slot] -= taken;
    amount -= taken;
  }
}

}  // namespace

Array<int> GachaTableRateMaster::GetModifiedRates(const Array<Ref<GachaRouletteMaster>>& roulettes) const {
  int multiplier = 1;
  int target = 0;
  for (const auto& prize : roulettes) {
    if (prize->Type != GachaRouletteType::RarityUp) continue;
    // Several prizes compound, so 2 and 3 give 6, and the last one decides the slot.
    multiplier *= prize->EffectValue;
    target = prize->TargetId;
  }
  // An empty table must leave here, because the code below indexes its first slot.
  if (multiplier == 1 || Rates.IsEmpty()) return Rates;
  // A lift that names no slot of the table goes to its top rarity's, which the server's draw lifts.
  if (target < 0 || target >= Rates.Count()) {
    target = 0;
    for (int slot = 1; slot < std::min(Rates.Count(), RarityIds.Count()); ++slot) {
      // The strict comparison keeps the first slot among equal rarities.
      if (RarityIds[slot] > RarityIds[target]) target = slot;
    }
  }

  Array<int> rates = Rates;
  rates[target] *= multiplier;
  // With rates 70, 25, 5 and slot 2 doubled, slot 0 pays 5 and the result is 65, 25, 10.
  const auto payers = Range(0, Rates.Count()).Except({target}).OrderByDescending([&](int slot) { return Rates[slot]; });
  Deduct(rates, payers, rates[target] - Rates[target]);
  return rates;
}

Array<int> GachaTableRateMaster::GetFesBuffedRates(const Array<Ref<FesGachaBuffEffectMaster>>& effects) const {
  Map<int, int> percents;
  for (const auto& effect : effects) {
    if (effect->EffectType != FesGachaBuffEffectType::RarityUp) continue;
    // `TryAdd` keeps the first amount for a rarity that several effects name.
    for (int i = 0; i < effect->Targets.Count(); ++i) percents.TryAdd(effect->Targets[i], effect->EffectAmounts[i]);
  }
  if (percents.IsEmpty()) return Rates;

  // The 64-bit rate keeps the product from overflowing, and the division rounds down: 333 at 150
  // percent becomes 499.
  auto rates = Rates.SelectIndexed([&](int64_t rate, int slot) {
    return static_cast<int>(rate * percents.GetValueOrDefault(RarityIds[slot], 100) / 100);
  });
  const auto payers = Range(0, Rates.Count())
                          .Where([&](int slot) { return !percents.ContainsKey(RarityIds[slot]); })
                          .OrderBy([&](int slot) { return RarityIds[slot]; });
  // Measured after rounding, so the payers are charged just what was really added.
  Deduct(rates, payers, rates.Sum() - Rates.Sum());
  return rates;
}

std::string GachaRouletteMaster::GetName() const {
  switch (Type) {
    case GachaRouletteType::PickUpUp: return GameText::GachaRoulettePickUpUpItemName.Format(EffectValue);
    case GachaRouletteType::RarityUp: return GameText::GachaRouletteRarityUpItemName.Format(EffectValue);
    case GachaRouletteType::StockPresent: return StockMaster::Get(TargetId)->Name;
  }
  return "";
}

std::string GachaRouletteMaster::GetDescription(int totalSteps) const {
  if (IsStock()) return StockMaster::Get(TargetId)->Summary;
  return GameText::GachaRouletteItemDescription.Format(totalSteps);
}

}  // namespace Game
