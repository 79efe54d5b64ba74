#pragma once

#include "game/prelude.h"

namespace Game {

struct CardMaster;
struct ExchangeItemMaster;

/// One offer of an exchange shop as the player stands: how often it has been taken this period and what is left.
class ExchangeItemModel : public RefCounted {
 public:
  ExchangeItemModel(Ref<ExchangeItemMaster> master, int exchangedCount);

  const Ref<ExchangeItemMaster> Master;
  /// The tab that files it.
  const std::string Category;
  int ExchangedCount = 0;

  /// Within the period's limit and, for a card, the room left in its stack.
  int RemainingCount() const;
  void UpdateCount(int exchangedCount) { ExchangedCount += exchangedCount; }
  /// Something is left and the player holds every cost once.
  bool CanExchange() const;
  /// The card that must be owned first, while it is not.
  Ref<CardMaster> GetConditionCard() const;
  /// How many the player may take at once: what is left, and what the costs allow.
  int MaxExchangeableCount() const;

  static std::string GetCategory(const ExchangeItemMaster& master);
};

}  // namespace Game
