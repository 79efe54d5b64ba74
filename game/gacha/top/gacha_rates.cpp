/*
 * Works out draw chances in two passes: Compute first turns the slots' weights into one flat list
 * of cards with rates, then groups that list by rarity band and by rarity. Both groupings divide
 * by the same sum of rates, so the table's rates need not add up to any fixed total. The results
 * are rounded last, through Percentage, and FormatBand is a separate step that turns a band's
 * figure into text. With no drawable card both lists stay empty and nothing is divided by zero.
 */
#include "game/gacha/top/gacha_rates.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "game/masters/cards/rarity_master.h"

namespace Game {

// With 1 of 3 at 1 decimal, the share 33.333 becomes 333.33, rounds to 333 and returns as 33.3.
float GachaRateSheet::Percentage(float amount, float total, int decimals) {
  const float share = amount / total * 100.0f;
  const double scale = std::pow(10.0, decimals);
  return static_cast<float>(std::round(static_cast<double>(share) * scale) / scale);
}

std::string GachaRateSheet::FormatBand(float percent) {
  std::string text = Format("{0:0.0}", percent);
  // A whole number loses its decimal before the sign is added: 3 goes from "3.0" to "3%", while
  // 3.5 stays "3.5%".
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text + "%";
}

GachaRateSheet GachaRateSheet::Compute(const Ref<GachaMaster>& gacha, const Ref<GachaTableRateMaster>& tableRate,
                                       const Array<int>& tableIds, const Array<Ref<GachaRouletteMaster>>& roulettes,
                                       bool isGuaranteed, const Array<Ref<CardMaster>>& ownedCards) {
  struct Entry {
    Ref<CardMaster> Card;
    float Rate = 0;
  };
  const auto rates = tableRate->GetModifiedRates(roulettes);
  Array<Entry> entries;
  // The three arrays are matched by position, so slots past the end of the shortest are left out.
  const int slots = std::min({rates.Count(), tableRate->RarityIds.Count(), tableIds.Count()});
  for (int slot = 0; slot < slots; ++slot) {
    const int rarity = tableRate->RarityIds[slot];
    // The roulettes change the weights only in a slot that is not guaranteed, but they have
    // entered the rates in both cases.
    const auto table = isGuaranteed
                           ? gacha->GetTable(tableIds[slot], rarity, ownedCards)
                           : gacha->GetTable(tableIds[slot], rarity, GachaMaster::GetPickUpMultiplier(roulettes, slot));
    float total = 0;
    for (const auto& entry : table) total += static_cast<float>(entry.Weight);
    // A slot whose cards weigh nothing is skipped, which also keeps the division below from
    // meeting zero.
    if (total <= 0) continue;
    for (const auto& entry : table) {
      // The same product as the server's draw, in 64 bits.
      const auto product = static_cast<std::int64_t>(rates[slot]) * entry.Weight;
      // The slot's rate is shared out by weight: a rate of 300 over weights 10 and 30 gives 75 and
      // 225.
      const float rate = static_cast<float>(product) / total;
      if (rate > 0) entries.Add({entry.Card, rate});
    }
  }
  // Sorting here, before the grouping, is what puts the likeliest card first in each member list.
  entries = entries.OrderBy([](const Entry& entry) { return -entry.Rate; });
  float sum = 0;
  for (const auto& entry : entries) sum += entry.Rate;

  GachaRateSheet sheet;
  Array<int> bandIds;
  for (const auto& entry : entries) {
    if (!bandIds.Contains(entry.Card->Rarity()->GachaTableId())) bandIds.Add(entry.Card->Rarity()->GachaTableId());
  }
  for (const int bandId : bandIds.OrderDescending()) {
    // Rarities that share a table id fall into one band, so a band can name several of them.
    const auto inBand =
        entries.Where([&](const Entry& entry) { return entry.Card->Rarity()->GachaTableId() == bandId; });
    float bandRate = 0;
    Array<Ref<RarityMaster>> rarities;
    for (const auto& entry : inBand) {
      bandRate += entry.Rate;
      if (!rarities.Any([&](const auto& rarity) { return rarity->Id == entry.Card->Rarity()->Id; }))
        rarities.Add(entry.Card->Rarity());
    }
    sheet.Bands.Add(
        {.Stars =
             Join("+", rarities.OrderBy([](const auto& rarity) { return rarity->Id; }).Select([](const auto& rarity) {
               return rarity->GetContinuousStarsText();
             })),
         .Percent = Percentage(bandRate, sum, 1)});
  }

  Array<Members> lists;
  for (const auto& entry : entries) {
    const auto rarity = entry.Card->Rarity();
    auto found = lists.FindIndex([&](const Members& list) { return list.Rarity->Id == rarity->Id; });
    if (found < 0) {
      lists.Add({.Rarity = rarity});
      found = lists.Count() - 1;
    }
    lists[found].Cards.Add({.Card = entry.Card, .Percent = Percentage(entry.Rate, sum, 3)});
  }
  // The latest start date among a list's cards, which decides between rarities of the same band.
  const auto newest = [](const Members& list) {
    DateTime latest;
    for (const auto& member : list.Cards) latest = std::max(latest, member.Card->StartDate);
    return latest;
  };
  sheet.MemberLists = lists.OrderBy([&](const Members& list) {
    return std::tuple(Descending(list.Rarity->GachaTableId()), Descending(newest(list)));
  });
  return sheet;
}

}  // namespace Game
