#pragma once

#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/master.h"
#include "shared/enums/event_enums.h"

namespace Game {

/// The cards that an event favours. All bonuses are whole percents.
struct EventSpecificBonusMaster : MasterBase<int, EventSpecificBonusMaster>, IParameterBonusMaster {
  MASTER_REFERENCE(EventMaster, Event);
  Array<int> CharacterIds;
  int AttributeId = 0;
  int CharacterMatchPointBonusValue = 0;
  int AttributeMatchPointBonusValue = 0;
  int AllMatchPointBonusValue = 0;  ///< On top of both others.
  MASTER_REFERENCE(ParameterBonusMaster, CharacterMatchParameterBonus);
  MASTER_REFERENCE(ParameterBonusMaster, AttributeMatchParameterBonus);
  MASTER_REFERENCE(ParameterBonusMaster, AllMatchParameterBonus);
  int EventPointParameterBonusId = 0;  ///< The `CardParameter` that must be a card's highest.
  /// Each this many above the base value earn a further percent; 0 for none.
  int EventPointParameterBonusRate = 0;
  int EventPointParameterBonusValue = 0;
  int EventPointParameterBaseValue = 0;
  MASTER(EventSpecificBonusMaster, (EventPrimaryKey), EventPrimaryKey, CharacterIds, AttributeId,
         CharacterMatchPointBonusValue, AttributeMatchPointBonusValue, AllMatchPointBonusValue,
         CharacterMatchParameterBonusPrimaryKey, AttributeMatchParameterBonusPrimaryKey,
         AllMatchParameterBonusPrimaryKey, EventPointParameterBonusId, EventPointParameterBonusRate,
         EventPointParameterBonusValue, EventPointParameterBaseValue);

  using MatchType = SpecificBonusMatchType;

  /// The row of the event that is open for play, or empty.
  static Ref<EventSpecificBonusMaster> GetCurrentBonusMaster();

  MatchType GetMatchType(const Ref<CardMaster>& card) const;
  int GetPointBonusPercent(const Ref<CardMaster>& card) const;
  /// The event-point bonus that a card earns by its highest parameter.
  int GetEventPointParameterBonusPercent(const Ref<Card>& card, const Array<int>& parameterLevels) const;
  void GetParameterBonusPercents(const Ref<CardMaster>& card, Array<int>& result) const override;
  bool HasAnyParameterBonus() const;
};

/// One set list of a medley event.
struct EventMedleySetlistMaster : MasterBase<int, EventMedleySetlistMaster>,
                                  ITermMaster<EventMedleySetlistMaster>,
                                  IParameterBonusMaster {
  MASTER_REFERENCE(EventAggregationBaseMaster, Aggregation);
  NullableString Name;
  Array<int> MusicIds;
  int RequiredPoint = 0;  ///< The event points that unlock it.
  DateTime StartDate;
  DateTime EndDate;
  int Order = 0;
  Array<int> SpecificBonusCharacterIds;
  MASTER_REFERENCE(ParameterBonusMaster, CharacterMatchParameterBonus);
  Array<int> BonusCardIds;
  MASTER_REFERENCES(ParameterBonusMaster, CardMatchParameterBonuses);
  MASTER(EventMedleySetlistMaster, (AggregationPrimaryKey), AggregationPrimaryKey, Name, MusicIds, RequiredPoint,
         StartDate, EndDate, Order, SpecificBonusCharacterIds, CharacterMatchParameterBonusPrimaryKey, BonusCardIds,
         CardMatchParameterBonusesPrimaryKey);

  void GetParameterBonusPercents(const Ref<CardMaster>& card, Array<int>& result) const override;
  Ref<ParameterBonusMaster> GetCardMatchParameterBonus(int index) const {
    return GetBonusByPosition(CardMatchParameterBonuses(), index);
  }
};

}  // namespace Game
