#pragma once

#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

class EventKind;

/// Builds a whole deck from the player's cards, for the event that is open when it is made.
class DeckRecommender {
 public:
  NESTED_ENUM(SortOrder, int, Unit, Attribute, Parameter, EventBonus);

  /// What the player would like. An id of 0 asks for nothing.
  struct Wishes {
    /// The wish that counts double.
    SortOrder Priority = SortOrder::Unit;
    int UnitId = 0;
    int AttributeId = 0;
    std::optional<CardParameterType> Parameter;
  };

  DeckRecommender();

  /// What the event calls its bonus; none for the ordinary name.
  std::optional<std::string> BonusName() const;
  bool HasEventBonus() const;
  /// The leader, the other main members, then the support members; no character twice.
  Array<int> Recommend(const Wishes& wishes) const;

 private:
  const EventKind& Kind() const;
  int GetEventBonus(const Ref<Card>& card) const;
  int WeightedByBonus(const Ref<Card>& card, CardParameterType type) const;
  int MatchScore(const Ref<Card>& card, const Wishes& wishes) const;

  Ref<EventMaster> _event;
  Ref<EventSpecificBonusMaster> _bonus;
};

}  // namespace Game
