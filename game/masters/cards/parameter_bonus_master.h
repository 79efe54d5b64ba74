#pragma once

#include "game/masters/master.h"

namespace Game {

/// A percent bonus to one card parameter or to all.
struct ParameterBonusMaster : MasterBase<int, ParameterBonusMaster> {
  int Id = 0;
  int TargetId = 0;  ///< 1 to 3 for one parameter, 0 for all.
  int Value = 0;
  MASTER(ParameterBonusMaster, (Id), Id, TargetId, Value);

  void AddBonus(Array<int>& result) const;
};

/// A row that strengthens the cards it favours: an event, a set list, a raid boss or a tower.
struct IParameterBonusMaster {
  /// Overwrites `result`, which has one element per card parameter, with the card's bonus in percent.
  virtual void GetParameterBonusPercents(const Ref<CardMaster>& card, Array<int>& result) const = 0;

 protected:
  ~IParameterBonusMaster() = default;
};

/// Whether a row of a set list, a raid boss or the like favours any card: by its character or as one of its cards.
template <class Row>
bool FavoursAnyCard(const Row& row) {
  return row.CharacterMatchParameterBonus()->Value > 0 || row.CardMatchParameterBonuses().Any();
}

/// The bonus of the bonus card at `index`. Cards beyond the end of the list share its last entry.
Ref<ParameterBonusMaster> GetBonusByPosition(const Array<Ref<ParameterBonusMaster>>& bonuses, int index);

/// Adds the bonus of `cardId` to `result` if it is among the row's `BonusCardIds`.
template <class Row>
void AddCardMatchBonus(const Row& row, int cardId, Array<int>& result) {
  const int index = row.BonusCardIds.IndexOf(cardId);
  if (index >= 0) row.GetCardMatchParameterBonus(index)->AddBonus(result);
}

}  // namespace Game
