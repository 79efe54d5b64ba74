/*
 * Fills the placeholders of a gacha's text with its names, pick-up cards, stocks and event. Each
 * replacement works on the result of the one before, so a placeholder inside an inserted value is
 * still filled if its turn comes later. Where the data for a placeholder is missing, such as
 * pick-ups, a draw or an event, its `fill` is skipped and the placeholder stays in the text.
 */
#include "engine/core/format.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_master.h"
#include "game/masters/gacha/gacha_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

namespace {

using Cards = Array<Ref<CardMaster>>;

/// "A", "AとB", "A、B、C".
std::string JoinNames(const Array<std::string>& names) {
  // Only exactly two names take the word for "and"; a single name comes out without a separator.
  return Join((names.Count() == 2 ? GameText::And : GameText::CommaSymbol).ToString(), names);
}

Array<std::string> FirstNames(const Cards& cards) {
  return cards.Select([](const auto& card) { return std::string(card->Character()->FirstName); });
}

/// Cuts out everything from the first opening bracket to the last closing one.
std::string WithoutBrackets(std::string name) {
  // The bracket takes several bytes in UTF-8, so the cut below adds its size rather than 1.
  constexpr std::string_view Closing = "】";
  const size_t open = name.find("【");
  const size_t close = name.rfind(Closing);
  // `npos` is the largest value, so a missing opening bracket fails the first test, but a missing
  // closing one needs the second. "【A】B【C】D" becomes "D".
  if (open < close && close != std::string::npos) name.erase(open, close + Closing.size() - open);
  return name;
}

std::string PickUpLines(const Cards& cards, int indent) {
  // Each line brings its own line break, hence the empty separator.
  return Join("", cards.Select([&](const auto& card) {
    return Format("{0}[{1}]<indent={2}%>{3}</indent>\n", card->Rarity()->RarityName, card->CardName, indent,
                  card->Character()->FullName);
  }));
}

}  // namespace

std::string GachaMaster::ConvertGachaWording(std::string text) const {
  const auto fill = [&](std::string_view placeholder, std::string_view value) {
    text = Replace(text, placeholder, value);
  };
  const Cards pickUps = PickUpCards();

  fill("{GachaName}", Name);
  fill("{GachaType}", GachaTypeName);
  fill("{SubBonusValue}", std::to_string(SubBonus()->MaxValue));
  fill("{GachaName2}", WithoutBrackets(Name));
  // The cards of a group share their rarity, so the first can supply its name. The doubled braces
  // are escapes: rarity id 4 fills "{Rarity4Char}".
  for (const auto& [rarityId, cards] : pickUps.GroupBy([](const auto& card) { return card->RarityPrimaryKey; })) {
    fill(Format("{{Rarity{0}Char}}", rarityId), cards[0]->Rarity()->RarityName + JoinNames(FirstNames(cards)));
  }
  // Only the first draw supplies the stock names.
  if (const auto draw = GetDraws().FirstOrDefault()) {
    if (!draw->BonusStockIds.IsEmpty()) fill("{GetStock}", StockMaster::Get(draw->BonusStockIds[0])->Name);
    if (draw->ShareCashBackStockId != 0) fill("{ShareStock}", StockMaster::Get(draw->ShareCashBackStockId)->Name);
  }
  if (!pickUps.IsEmpty()) {
    for (const int indent : {35, 45, 55, 60})
      fill("{Pickups" + std::to_string(indent) + "}", PickUpLines(pickUps, indent));
  }
  // The event is the first one running when the gacha starts, but its title is the one for the
  // present moment.
  if (const auto event = EventMaster::FirstOrDefault([&](const auto& row) { return row->IsValidTerm(StartDate); })) {
    fill("{EventName}", event->GetOverwriteEventTitle(DateTimeHelper::Now()));
  }
  if (!pickUps.IsEmpty()) {
    // A character with two pick-up cards is named once. That can leave a single name even for
    // several cards, so the count is tested before `names[1]` is read.
    const auto names = FirstNames(pickUps).Distinct();
    const auto units =
        pickUps.Select([](const auto& card) { return std::string(card->Character()->LatestUnit()->Name); }).Distinct();
    fill("{RelationChars}",
         names.Count() == 1 ? names[0] : GameText::RelationGachaTemplate.Format(names[0], names[1]));
    fill("{PickupNames}", JoinNames(names));
    fill("{UnitName}", JoinNames(units));
  }
  return text;
}

}  // namespace Game
