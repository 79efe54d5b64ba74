/*
 * Judges how items suit a card, turns experience into levels and works out the cost of the next
 * limit break. LimitBreakCost splits that cost once, on construction, and Accepts then tests
 * single items against the part payable by value.
 */
#include "game/masters/cards/growth_rules.h"

#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/items/stock_master.h"

namespace Game {

UpgradeItemType MatchUpgradeItem(const StockMaster& item, const CardMaster& card) {
  using enum UpgradeItemType;
  // Rarity decides alone when it is set: an item of another rarity does not match, even if its
  // character does.
  if (item.Rarity >= 1) return item.Rarity == card.RarityPrimaryKey ? SameRarity : NotMatched;
  if (item.BuffCharacterId < 1) return Normal;
  return card.Character()->IdHistories.Contains(item.BuffCharacterId) ? SameCharacter : NotMatched;
}

int UpgradeItemExp(const StockMaster& item, const CardMaster& card, int buffMultiplier) {
  // Relies on the enum's order, in which both matching kinds come before Normal. An unmatched item
  // still yields its plain experience.
  const bool isMadeForCard = MatchUpgradeItem(item, card) < UpgradeItemType::Normal;
  return (item.Exp + item.RecoveryAmount) * (isMadeForCard ? buffMultiplier : 1);
}

int MaxCardExp(const Card& card) { return CardExpMaster::Get(card.MaxLevel())->TotalExp; }

int CardLevelAt(int exp) {
  // Rows must be in ascending order, and one must have a total within exp. With totals of 0, 100
  // and 250, an exp of 180 gives level 2. No card's level cap is applied.
  return CardExpMaster::Where([exp](const auto& row) { return row->TotalExp <= exp; }).Last()->Level;
}

int SkillLevelAt(const CardMaster& card, int exp) {
  const auto isReached = [&](const auto& row) {
    return row->RarityId == card.RarityPrimaryKey && row->TotalExp <= exp;
  };
  return SkillExpMaster::Where(isReached).Last()->Level;
}

LimitBreakCost::LimitBreakCost(const Card& card) : _card(card.Master()) {
  // Rows are keyed by the count that a break reaches, hence the 1. Without rows, both parts of the
  // cost stay empty.
  const auto rows = _card->GetLimitBreakItemMasters(card.LimitBreakCount + 1);
  const auto isValue = [](const auto& row) { return row->Stock()->Category == StockCategory::LimitBreak; };
  FixedItems = rows.Where([&](const auto& row) { return !isValue(row); });
  if (const auto row = rows.FirstOrDefault(isValue)) {
    BaseItemValue = row->Stock()->Exp;
    // Three items worth 10 each make a need of 30.
    NeededValue = row->Amount * BaseItemValue;
  }
}

bool LimitBreakCost::Accepts(const StockMaster& item) const {
  // Testing NeededValue first also keeps a default-constructed cost from reaching its null _card.
  return NeededValue > 0 && item.Category == StockCategory::LimitBreak &&
         (item.BuffCharacterId == 0 || _card->Character()->IdHistories.Contains(item.BuffCharacterId)) &&
         (item.Rarity == 0 || item.Rarity == _card->RarityPrimaryKey);
}

}  // namespace Game
